/*
 * Converts between property-list XML and Value trees. Parsing checks size and DOCTYPE before
 * pugixml sees the text, then Reader walks the parsed tree recursively and builds Values from the
 * leaves up. A failure travels back as nullopt through every level, so no partial tree gets out,
 * and the reason is kept in the Reader. Writing is the opposite walk: Writer appends each value to
 * one string, which writeFile hands to AtomicFile.
 */
#include "engine/io/Plist.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <pugixml.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/Base64.h"

namespace engine {

namespace {

// ---- reading ----

class Reader {
 public:
  // `depth` counts the containers already open around the node, so the root dict is read at depth
  // 1 and the 65th nested container is refused. Containers and booleans are handled before textOf,
  // which would fail on their child elements or ignore the rule that booleans are empty.
  std::optional<Value> read(const pugi::xml_node& node, int depth) {
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDict(node, depth + 1);
    if (std::strcmp(name, "array") == 0) return readArray(node, depth + 1);
    if (std::strcmp(name, "true") == 0) return leaf(node, Value(true));
    if (std::strcmp(name, "false") == 0) return leaf(node, Value(false));
    const std::optional<std::string> text = textOf(node);
    // textOf has already recorded the reason.
    if (!text) return std::nullopt;
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) return Value(*text);
    // The detour through a text Value reuses its number conversion, so the result is stored as a
    // number, not as a string.
    if (std::strcmp(name, "integer") == 0) return Value(Value(*text).asInt());
    if (std::strcmp(name, "real") == 0) return Value(Value(*text).asDouble());
    if (std::strcmp(name, "data") == 0) return readData(*text);
    return fail(std::string("unknown element <") + name + ">");
  }

  // Keeps the first reason only. It returns an empty result so that callers can fail and return in
  // one statement.
  std::optional<Value> fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return std::nullopt;
  }

  const std::string& error() const { return error_; }

 private:
  std::optional<Value> readDict(const pugi::xml_node& node, int depth) {
    // Tested before any child is visited, which bounds the recursion between read, readDict and
    // readArray.
    if (depth > Plist::kMaxDepth) return fail("nested deeper than the limit");
    ValueMap map;
    // Says what the next element must be: empty means a <key>, set means the value for it.
    std::optional<std::string> key;
    for (const pugi::xml_node& child : node.children()) {
      if (!isElement(child)) {
        if (!isIgnorable(child)) return fail("text directly inside <dict>");
        continue;
      }
      if (!key) {
        if (std::strcmp(child.name(), "key") != 0) return fail("<dict> entry without a <key>");
        // An empty <key/> still counts, because the optional then holds an empty string.
        key = textOf(child);
        if (!key) return std::nullopt;
        continue;
      }
      std::optional<Value> value = read(child, depth);
      if (!value) return std::nullopt;
      // A key that occurs twice keeps its last value.
      map.insert_or_assign(std::move(*key), std::move(*value));
      // Moving the string out leaves the optional set, so without the reset the next <key> would
      // be read as a value and fail as an unknown element.
      key.reset();
    }
    if (key) return fail("<key> \"" + *key + "\" without a value");
    return Value(std::move(map));
  }

  std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
    if (depth > Plist::kMaxDepth) return fail("nested deeper than the limit");
    ValueVector items;
    for (const pugi::xml_node& child : node.children()) {
      if (!isElement(child)) {
        if (!isIgnorable(child)) return fail("text directly inside <array>");
        continue;
      }
      // Passed on unchanged, since read adds the level itself.
      std::optional<Value> value = read(child, depth);
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
    }
    return Value(std::move(items));
  }

  std::optional<Value> readData(const std::string& text) {
    std::optional<ByteVector> bytes = Base64::decode(text);
    if (!bytes) return fail("<data> is not base64");
    return Value::fromData(std::move(*bytes));
  }

  // Lets <true/> hold whitespace or a comment, while <true>yes</true> fails.
  std::optional<Value> leaf(const pugi::xml_node& node, Value value) {
    for (const pugi::xml_node& child : node.children())
      if (!isIgnorable(child)) return fail(std::string("content inside <") + node.name() + ">");
    return value;
  }

  // The text of a leaf element; whitespace-only text is kept as it is.
  std::optional<std::string> textOf(const pugi::xml_node& node) {
    // The text may come in several nodes: a<![CDATA[b]]>c is read as "abc".
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        text += child.value();
      } else if (isElement(child)) {
        return failText(std::string("element inside <") + node.name() + ">");
      }
    }
    return text;
  }

  // fail returns an optional Value, which does not convert to the optional string that textOf
  // returns.
  std::optional<std::string> failText(std::string why) {
    fail(std::move(why));
    return std::nullopt;
  }

  static bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

  // Whitespace between elements survives parse_ws_pcdata_single when it is an
  // element's only child (an empty <dict> written over two lines).
  static bool isIgnorable(const pugi::xml_node& n) {
    // Comments and processing instructions may be skipped. CDATA may not, even when it holds only
    // spaces.
    if (n.type() != pugi::node_pcdata) return !isElement(n) && n.type() != pugi::node_cdata;
    for (const char* p = n.value(); *p; ++p)
      if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
    return true;
  }

  std::string error_;
};

// The internal subset of a DOCTYPE is the one part of XML that the parser
// handles recursively; property lists never have one, so it is refused.
bool hasInternalSubset(std::string_view xml) {
  size_t i = 0;
  // Looks at each DOCTYPE in turn, resuming where the last scan stopped; start + 1 guarantees
  // progress. An unclosed declaration runs to the end of the text and ends the search.
  for (size_t start = xml.find("<!DOCTYPE"); start != std::string_view::npos;
       start = xml.find("<!DOCTYPE", std::max(start + 1, i))) {
    char quote = 0;
    for (i = start; i < xml.size(); ++i) {
      const char c = xml[i];
      // Inside quotes a '[' or '>' is part of an identifier and must not end or condemn the
      // declaration.
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        return true;
      } else if (c == '>') {
        break;
      }
    }
  }
  return false;
}

Value failWith(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return Value();
}

// ---- writing ----

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "&#13;";
        break;  // a raw CR would come back as LF
      case '\0':
        break;  // XML has no way to carry NUL
      default:
        // The cast is needed where char is signed: the UTF-8 byte 0xC3 would be -61, pass as below
        // 0x20 and come out as "&#-61;". With it, only real control characters such as 1 become
        // "&#1;".
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
          out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        } else {
          out += c;
        }
    }
  }
}

// Nesting is not counted here, so a tree that parse must read back has to stay within kMaxDepth.
class Writer {
 public:
  std::string document(const Value& root) {
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(root, 0);
    out_ += "</plist>\n";
    // Gives the buffer away, so a Writer serves for one document; toXml makes a new one each time.
    return std::move(out_);
  }

 private:
  void write(const Value& value, int indent) {
    switch (value.getType()) {
      case Value::Type::Map:
        return writeMap(value.asValueMap(), indent);
      case Value::Type::Vector:
        return writeVector(value.asValueVector(), indent);
      case Value::Type::Bool:
        return line(indent, value.asBool() ? "<true/>" : "<false/>");
      case Value::Type::Int:
        return element(indent, "integer", value.asString());
      case Value::Type::Float:
      // Both are written as <real>, so a Float reads back as a Double.
      case Value::Type::Double:
        return element(indent, "real", value.asString());
      case Value::Type::Data:
        return element(indent, "data", Base64::encode(value.asData()));
      case Value::Type::String:
      // Property lists have no null, so one is written as a <string> and comes back as a string.
      case Value::Type::Null:
        return element(indent, "string", value.asString());
    }
  }

  void writeMap(const ValueMap& map, int indent) {
    if (map.empty()) return line(indent, "<dict/>");
    line(indent, "<dict>");
    for (const auto& [key, item] : map) {
      element(indent + 1, "key", key);
      write(item, indent + 1);
    }
    line(indent, "</dict>");
  }

  void writeVector(const ValueVector& items, int indent) {
    if (items.empty()) return line(indent, "<array/>");
    line(indent, "<array>");
    for (const Value& item : items) write(item, indent + 1);
    line(indent, "</array>");
  }

  // The text touches its tags because the reader keeps whitespace as content. Only the text is
  // escaped, so `tag` must be a plain element name.
  void element(int indent, const char* tag, std::string_view text) {
    out_.append(static_cast<size_t>(indent), '\t');
    out_ += '<';
    out_ += tag;
    out_ += '>';
    appendEscaped(out_, text);
    out_ += "</";
    out_ += tag;
    out_ += ">\n";
  }

  void line(int indent, const char* text) {
    out_.append(static_cast<size_t>(indent), '\t');
    out_ += text;
    out_ += '\n';
  }

  std::string out_;
};

}  // namespace

Value Plist::parse(std::string_view xml, std::string* error) {
  // The order matters: the cap bounds the work of the scan, and the scan has to refuse an internal
  // subset before the parser meets it.
  if (xml.size() > kMaxBytes) return failWith(error, "larger than the size limit");
  if (hasInternalSubset(xml)) return failWith(error, "DOCTYPE with an internal subset");
  pugi::xml_document doc;
  // The default flags alone would drop whitespace-only text, turning a <string> of two spaces into
  // an empty one.
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                      pugi::encoding_utf8);
  if (!parsed) {
    return failWith(error, std::string("not well-formed XML (") + parsed.description() +
                               " at byte " + std::to_string(parsed.offset) + ")");
  }
  // For a document without a root element pugixml gives an empty node whose name is "", so the
  // comparison still works and fails.
  const pugi::xml_node top = doc.document_element();
  if (std::strcmp(top.name(), "plist") != 0) return failWith(error, "the root is not <plist>");
  pugi::xml_node root;
  for (const pugi::xml_node& child : top.children()) {
    if (child.type() != pugi::node_element) continue;
    if (root) return failWith(error, "more than one value inside <plist>");
    root = child;
  }
  if (!root) return failWith(error, "empty <plist>");
  Reader reader;
  std::optional<Value> value = reader.read(root, 0);
  if (!value) return failWith(error, reader.error());
  return std::move(*value);
}

std::string Plist::toXml(const Value& root) { return Writer().document(root); }

bool Plist::writeFile(const Value& root, const std::string& path) {
  return AtomicFile::write(path, toXml(root));
}

}  // namespace engine
