/*
 * Checks the plist reader and writer against each other and the reader alone against hand-written
 * text. A tree covering the value kinds goes through toXml and parse and must come back equal; the
 * same text is then cut short to check that partial files are refused. Failure is reported as a
 * null Value plus a reason in the optional error string, so tests look at both. Limits on nesting
 * and size are tested through the constants Plist exposes, so they follow a change of those
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Plist.h"

using engine::ByteVector;
using engine::Plist;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The writer's output must begin with exactly this text. Its DOCTYPE only names an external DTD,
// which the reader accepts; one with an internal subset is refused further down.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string document(const std::string& body) {
  return kHeader + "<plist version=\"1.0\">" + body + "</plist>";
}

// Holds values that are easy to lose on the way through XML: a lone space, a carriage return that
// XML line-end handling would fold into a newline, a control character XML 1.0 does not allow,
// markup characters in a key, and empty containers that must keep their kind.
Value sampleTree() {
  ByteVector allBytes;
  // Covers each byte value, zero included. 256 is 85 x 3 + 1, so the base64 form also ends in
  // padding.
  for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<uint8_t>(i));
  ValueMap nested{{"empty map", Value(ValueMap{})}, {"empty list", Value(ValueVector{})}};
  return Value(ValueMap{
      {"escaped", Value("a<b>&c \"q\" 's'")},
      {"spaces", Value(" ")},
      {"newlines", Value("\r\n\t")},
      {"control", Value("bell\x07")},
      {"empty", Value("")},
      {"chinese", Value("文件写入成功")},
      {"int", Value(-42)},
      {"real", Value(0.1)},
      {"yes", Value(true)},
      {"no", Value(false)},
      {"bytes", Value::fromData(allBytes)},
      {"nested", Value(nested)},
      {"list", Value(ValueVector{Value("5000.000000"), Value("-1"), Value(ValueVector{})})},
      {"<key&>", Value(1)},
  });
}

}  // namespace

TEST(Plist, WrittenTreeReadsBackEqual) {
  const Value tree = sampleTree();
  std::string error;
  const Value back = Plist::parse(Plist::toXml(tree), &error);
  EXPECT_EQ(error, "");
  // Compares the whole tree, so 0.1 must be written with enough digits to read back as the same
  // double.
  EXPECT_EQ(back, tree);
}

TEST(Plist, WriterEscapesAndIsDeterministic) {
  const std::string xml = Plist::toXml(sampleTree());
  EXPECT_NE(xml.find("<string>a&lt;b&gt;&amp;c"), std::string::npos);
  EXPECT_NE(xml.find("<key>&lt;key&amp;&gt;</key>"), std::string::npos);
  // The second tree is built afresh, so the text must depend on the contents alone.
  EXPECT_EQ(xml, Plist::toXml(sampleTree()));
  // rfind with position 0 can match only at the start, which makes this a "begins with" test.
  EXPECT_EQ(xml.rfind(kHeader, 0), 0u);
}

TEST(Plist, KeepsWhitespaceOnlyStringsAndReadsEveryKind) {
  // Whitespace between elements is ignored and numbers are trimmed, but whitespace inside a string
  // is content and must stay.
  const std::string xml = document(
      "\n<dict>\n"
      "  <key>space</key><string> </string>\n"
      "  <key>tabs</key><string>\n\t</string>\n"
      "  <key>empty</key><string/>\n"
      "  <key>n</key><integer> 12 </integer>\n"
      "  <key>r</key><real>2.5</real>\n"
      "  <key>t</key><true/>\n"
      "  <key>when</key><date>2015-03-25T10:00:00Z</date>\n"
      "  <key>blob</key><data>\n  aGVs\n  bG8=\n</data>\n"
      "  <key>cdata</key><string><![CDATA[<raw>]]></string>\n"
      "  <key>list</key><array>\n  </array>\n"
      "</dict>\n");
  std::string error;
  const Value root = Plist::parse(xml, &error);
  // Asserted rather than expected, because the lookups below need a map.
  ASSERT_EQ(root.getType(), Value::Type::Map) << error;
  const ValueMap& m = root.asValueMap();
  EXPECT_EQ(m.at("space").asString(), " ");
  EXPECT_EQ(m.at("tabs").asString(), "\n\t");
  EXPECT_EQ(m.at("empty").asString(), "");
  EXPECT_EQ(m.at("n").getType(), Value::Type::Int);
  EXPECT_EQ(m.at("n").asInt(), 12);
  EXPECT_EQ(m.at("r").asDouble(), 2.5);
  EXPECT_TRUE(m.at("t").asBool());
  // Dates have no kind of their own here; they come back as their text.
  EXPECT_EQ(m.at("when").asString(), "2015-03-25T10:00:00Z");
  // The line break and indentation inside the data are skipped, leaving "aGVsbG8=", which decodes
  // to "hello".
  EXPECT_EQ(m.at("blob").asString(), "hello");
  EXPECT_EQ(m.at("cdata").asString(), "<raw>");
  EXPECT_EQ(m.at("list").getType(), Value::Type::Vector);
  EXPECT_TRUE(m.at("list").asValueVector().empty());
}

TEST(Plist, MalformedInputGivesNullAndAReason) {
  const struct {
    const char* what;
    // A std::string with an explicit length lets the binary case start with a zero byte, where a
    // plain C string would end.
    std::string text;
  } cases[] = {
      {"empty input", ""},
      {"binary garbage", std::string("\x00\xff\xfe<\x01", 5)},
      {"not xml", "hello"},
      {"root not plist", "<dict><key>a</key><string>b</string></dict>"},
      {"empty plist", document("")},
      {"two roots", document("<dict/><array/>")},
      {"key without value", document("<dict><key>a</key></dict>")},
      {"value without key", document("<dict><string>b</string></dict>")},
      {"two keys", document("<dict><key>a</key><key>b</key><string>c</string></dict>")},
      {"unknown element", document("<dict><key>a</key><float>1</float></dict>")},
      {"text in dict", document("<dict>stray<key>a</key><true/></dict>")},
      {"text in array", document("<array>stray</array>")},
      {"element in string", document("<array><string>a<b/>c</string></array>")},
      {"content in true", document("<array><true>yes</true></array>")},
      {"bad base64", document("<array><data>@@@@</data></array>")},
      {"unclosed tag", document("<array><string>a</array>")},
      {"internal DTD subset",
       "<!DOCTYPE plist [<!ENTITY a \"b\">]><plist><string>&a;</string></plist>"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_TRUE(Plist::parse(c.text, &error).isNull()) << c.what;
    // The error must be filled in as well, so a caller can tell why it got null.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(Plist, EveryTruncationOfAValidFileIsRefused) {
  const std::string xml = Plist::toXml(sampleTree());
  // Cuts stop before the closing tag, so the root is still open in each tested prefix. Later cuts
  // could drop mere trailing whitespace and leave a valid file.
  const size_t end = xml.rfind("</plist>");
  // Steps of 7 keep the run short while still landing inside tags, text and base64.
  for (size_t cut = 0; cut < end; cut += 7)
    EXPECT_TRUE(Plist::parse(xml.substr(0, cut)).isNull()) << "cut at " << cut;
}

TEST(Plist, NestingIsBoundedAtTheLimit) {
  // nested(2) gives two arrays, one inside the other; the plist element itself is not counted in
  // the depth.
  const auto nested = [](int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += "<array>";
      close += "</array>";
    }
    return document(open + close);
  };
  // The limit is inclusive: exactly kMaxDepth arrays parse, one more is refused.
  EXPECT_FALSE(Plist::parse(nested(Plist::kMaxDepth)).isNull());
  std::string error;
  EXPECT_TRUE(Plist::parse(nested(Plist::kMaxDepth + 1), &error).isNull());
  EXPECT_NE(error.find("nested"), std::string::npos);
  // Far deeper than any stack would take if the walk were unbounded.
  EXPECT_TRUE(Plist::parse(nested(200000)).isNull());
}

TEST(Plist, SizeIsBounded) {
  // The text alone fills kMaxBytes, so the header and tags around it push the document over the
  // limit.
  const std::string big = document("<string>" + std::string(Plist::kMaxBytes, 'x') + "</string>");
  std::string error;
  EXPECT_TRUE(Plist::parse(big, &error).isNull());
  // Ensures it was refused for its size and not for some other reason.
  EXPECT_NE(error.find("size"), std::string::npos);
}

TEST(Plist, DuplicateKeysKeepTheLastValue) {
  const Value root = Plist::parse(
      document("<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>"));
  // The first value, 1, is silently replaced; a repeated key is no parse error.
  EXPECT_EQ(root.asValueMap().at("a").asInt(), 2);
}
