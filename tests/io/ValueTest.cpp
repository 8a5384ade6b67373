/*
 * Pins down how engine::Value converts between kinds. Table rows and single values are wrapped in
 * a Value and read back through an accessor, so an expectation covers construction and conversion
 * together. The last two tests turn to the map and vector accessors, whose references allow
 * changes in place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/io/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Reading skips leading blanks, takes one sign that must touch the digits, and stops at the first
// other character: "0x10" and "- 5" both give 0. Out-of-range text must clamp, which plain atoi
// does not promise.
TEST(Value, TextToIntFollowsAtoi) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12abc", 12},
      {"", 0},
      {"  -7", -7},
      {"+3", 3},
      {"abc", 0},
      {"-1", -1},
      {"5000.000000", 5000},
      {"\t\n42", 42},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
      {"- 5", 0},
      {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.text).asInt(), c.expected) << '"' << c.text << '"';
}

// "1e" gives 1 because an exponent without digits is left unread.
TEST(Value, TextToFloatFollowsAtof) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"1.5x", 1.5}, {".5", 0.5},   {"-2.25e1", -22.5},      {"", 0.0},
      {"abc", 0.0},  {"  +7", 7.0}, {"5000.000000", 5000.0}, {"1e-400", 0.0},
      {"--1", 0.0},  {"1e", 1.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Value(c.text).asDouble(), c.expected) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(Value("1e400").asDouble()));
  EXPECT_FLOAT_EQ(Value("0.1").asFloat(), 0.1f);
}

TEST(Value, NumbersConvertByTruncationAndClamp) {
  EXPECT_EQ(Value(3.9f).asInt(), 3);
  EXPECT_EQ(Value(-3.9).asInt(), -3);
  // A plain cast of 1e20 or NaN to int is undefined, so the conversion has to handle both itself.
  EXPECT_EQ(Value(1e20).asInt(), INT_MAX);
  EXPECT_EQ(Value(-1e20).asInt(), INT_MIN);
  EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(), 0);
  EXPECT_EQ(Value(true).asInt(), 1);
  EXPECT_EQ(Value(7).asDouble(), 7.0);
  EXPECT_EQ(Value().asInt(), 0);
  EXPECT_EQ(Value(ValueMap{}).asInt(), 0);
}

TEST(Value, AsStringUsesShortestExactText) {
  EXPECT_EQ(Value(-1).asString(), "-1");
  EXPECT_EQ(Value(5000.f).asString(), "5000");
  EXPECT_EQ(Value(0.1).asString(), "0.1");
  // Widened to double, 0.1f is about 0.100000001, so the text has to be formed at float precision.
  EXPECT_EQ(Value(0.1f).asString(), "0.1");
  EXPECT_EQ(Value(true).asString(), "true");
  EXPECT_EQ(Value().asString(), "");
  EXPECT_EQ(Value::fromData({'h', 'i'}).asString(), "hi");
}

TEST(Value, AsBool) {
  for (const char* falseText : {"", "0", "false"}) EXPECT_FALSE(Value(falseText).asBool());
  // "00" is true: the text is not judged by its numeric value.
  for (const char* trueText : {"1", "true", "yes", "00"}) EXPECT_TRUE(Value(trueText).asBool());
  EXPECT_FALSE(Value(0.0).asBool());
  EXPECT_TRUE(Value(-2).asBool());
}

TEST(Value, CopiesAreDeep) {
  ValueMap inner{{"n", Value(1)}};
  Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value("a")})}});
  Value copy = original;
  copy.asValueMap()["inner"].asValueMap()["n"] = Value(2);
  copy.asValueMap()["list"].asValueVector().push_back(Value("b"));
  EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("n").asInt(), 1);
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
  EXPECT_NE(copy, original);
}

TEST(Value, ContainerAccessOnOtherKindsIsEmptyAndHarmless) {
  Value text("keep");
  EXPECT_TRUE(text.asValueMap().empty());
  text.asValueMap()["x"] = Value(1);  // scratch map: not kept
  // A second call has to hand out an empty map again, although "x" was just written through the
  // first.
  EXPECT_TRUE(text.asValueMap().empty());
  EXPECT_TRUE(text.asValueVector().empty());
  EXPECT_EQ(text.getType(), Value::Type::String);
  EXPECT_EQ(text.asString(), "keep");
}
