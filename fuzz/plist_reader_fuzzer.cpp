// Feeds arbitrary bytes to the property-list reader. Anything that is not a
// property list must come back as a null value with a reason; a value that
// does come back must survive a write and a second read unchanged (compared
// as written text, so that a NaN real compares equal to itself).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string error;
  const engine::Value root = engine::Plist::parse(input, &error);
  if (root.isNull()) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string written = engine::Plist::toXml(root);
  const engine::Value again = engine::Plist::parse(written, &error);
  if (again.isNull() || engine::Plist::toXml(again) != written) std::abort();
  return 0;
}
