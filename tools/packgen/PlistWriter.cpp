/*
 * Appends XML to one growing string, indented by a depth counter that begin calls raise and end
 * calls lower. Nothing records which container is open, so callers must pair each begin with its
 * matching end, innermost first. An empty key leaves out the key line, which is how array elements
 * and the root dictionary are written.
 */
#include "tools/packgen/PlistWriter.h"

#include <cstdio>

namespace packgen {

// Quotes pass through unchanged, so the result suits element content but not attribute values.
std::string escapeXml(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

PlistWriter::PlistWriter()
    : out_(
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n") {}

void PlistWriter::open(const std::string& key) {
  if (!key.empty()) out_ += indent() + "<key>" + escapeXml(key) + "</key>\n";
}

void PlistWriter::beginDict(const std::string& key) {
  open(key);
  out_ += indent() + "<dict>\n";
  ++depth_;
}

void PlistWriter::endDict() {
  // Lowered before the tag is written, so that it lines up with the opening tag.
  --depth_;
  out_ += indent() + "</dict>\n";
}

void PlistWriter::beginArray(const std::string& key) {
  open(key);
  out_ += indent() + "<array>\n";
  ++depth_;
}

void PlistWriter::endArray() {
  --depth_;
  out_ += indent() + "</array>\n";
}

void PlistWriter::string(const std::string& key, const std::string& value) {
  open(key);
  out_ += indent() + "<string>" + escapeXml(value) + "</string>\n";
}

void PlistWriter::real(const std::string& key, double value) {
  char buf[64];
  // %g keeps six significant digits: 0.1234567 is written as 0.123457.
  std::snprintf(buf, sizeof buf, "%g", value);
  open(key);
  out_ += indent() + "<real>" + buf + "</real>\n";
}

void PlistWriter::integer(const std::string& key, long value) {
  open(key);
  out_ += indent() + "<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::boolean(const std::string& key, bool value) {
  open(key);
  out_ += indent() + (value ? "<true/>\n" : "<false/>\n");
}

}  // namespace packgen
