#pragma once
// Writes XML property lists: nested dictionaries and arrays built in order.

#include <string>

namespace packgen {

class PlistWriter {
 public:
  PlistWriter();
  void beginDict(const std::string& key = "");
  void endDict();
  void beginArray(const std::string& key = "");
  void endArray();
  void string(const std::string& key, const std::string& value);
  void real(const std::string& key, double value);
  void integer(const std::string& key, long value);
  void boolean(const std::string& key, bool value);
  /// The finished document.
  std::string text() const { return out_ + "</plist>\n"; }

 private:
  void open(const std::string& key);
  std::string indent() const { return std::string(static_cast<std::size_t>(depth_) * 2, ' '); }

  std::string out_;
  int depth_ = 0;
};

std::string escapeXml(const std::string& s);

}  // namespace packgen
