/*
 * Opens libcurl at run time, fills a table of function pointers from it and starts it, keeping the
 * outcome for the life of the process. A failure is kept too, so later calls to get report the
 * same reason without trying again.
 */
#include "engine/io/CurlLibrary.h"

#include "engine/io/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
  CurlLibrary functions;
  std::string error;  // empty when the library is ready
};

Loaded load() {
  Loaded out;
  // Static, so the library stays open for as long as the pointers copied from it are used.
  static SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
  if (!library.isOpen()) {
    out.error = "cannot load libcurl: " + library.error();
    return out;
  }
// Only the first missing function is named in the error.
#define CANDY_CURL_FIND(name)                                                  \
  if (!library.find("curl_" #name, out.functions.name) && out.error.empty()) { \
    out.error = "libcurl lacks curl_" #name;                                   \
  }
  CANDY_CURL_FUNCTIONS(CANDY_CURL_FIND)
#undef CANDY_CURL_FIND
  if (out.error.empty() && out.functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    out.error = "libcurl cannot start";
  }
  return out;
}

}  // namespace

const CurlLibrary* CurlLibrary::get(std::string* error) {
  static const Loaded loaded = load();  // thread-safe: the first caller loads it
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace engine
