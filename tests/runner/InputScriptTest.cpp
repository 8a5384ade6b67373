/*
 * Checks how parseInputScript turns a text script, one event per line, into a list of InputEvent
 * values, and how it refuses bad lines. Good scripts are parsed in one call and their events
 * compared by index. Bad ones sit in tables that pair a script with a fragment its error message
 * must contain, so wording outside that fragment can change freely.
 */
#include <gtest/gtest.h>

#include "desktop/InputScript.h"

using runner::InputEvent;
using runner::InputKind;
using runner::parseInputScript;

TEST(InputScript, ParsesEveryKindAndSkipsComments) {
  const std::string script =
      "# drag three candies\n"
      "10 down 100 200\n"
      "11 move 110.5 200   # halfway\n"
      "\n"
      "12 up 120 200\n"
      "12 accel 0.1 -0.2 -1\n"
      "30 background\n"
      "40 foreground\n"
      "50 back\n";
  std::vector<InputEvent> ev;
  std::string error;
  ASSERT_TRUE(parseInputScript(script, &ev, &error)) << error;
  // The comment line and the blank line yield no event, so nine script lines give seven events at
  // indexes 0 to 6. Two of them share frame 12, which is allowed.
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[0].frame, 10);
  EXPECT_EQ(ev[0].kind, InputKind::Down);
  EXPECT_DOUBLE_EQ(ev[1].x, 110.5);
  EXPECT_EQ(ev[3].kind, InputKind::Accel);
  EXPECT_DOUBLE_EQ(ev[3].z, -1);
  EXPECT_EQ(ev[6].kind, InputKind::Back);
}

TEST(InputScript, NamesTheBadLine) {
  // Line numbers in messages count from 1. Frames may repeat but not go back: 3 after 5 is
  // refused.
  const struct {
    const char* script;
    const char* mentions;
  } cases[] = {
      {"1 down 1 2\nx down 1 2\n", "input line 2: 'x' is not a frame number"},
      {"1 tap 1 2\n", "input line 1: unknown event 'tap'"},
      {"1 down 1\n", "input line 1: 'down' takes 2 numbers"},
      {"1 background now\n", "'background' takes 0 numbers"},
      {"1 move 1 y\n", "'y' is not a number"},
      {"5 down 1 1\n3 up 1 1\n", "input line 2: frame 3 is before"},
      {"-1 down 1 1\n", "input line 1"},
      {"7\n", "missing event kind"},
  };
  for (const auto& c : cases) {
    std::vector<InputEvent> ev;
    std::string error;
    EXPECT_FALSE(parseInputScript(c.script, &ev, &error)) << c.script;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// A text event takes all that follows one separating space, so a # is typed and only the line
// ending is dropped. A key event still loses its trailing comment.
TEST(InputScript, TextLinesKeepTheRestOfTheLineAndKeysNameTheirKey) {
  const std::string script =
      "3 text 12 & <b> # not a comment\r\n"
      "4 text  场景\n"
      "5 key backspace\n"
      "6 key return   # done\n";
  std::vector<InputEvent> ev;
  std::string error;
  ASSERT_TRUE(parseInputScript(script, &ev, &error)) << error;
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].kind, InputKind::Text);
  EXPECT_EQ(ev[0].text, "12 & <b> # not a comment");
  EXPECT_EQ(ev[1].text, " 场景");  // one space separates, the next is typed
  EXPECT_EQ(ev[2].kind, InputKind::Key);
  EXPECT_EQ(ev[2].text, "backspace");
  EXPECT_EQ(ev[3].text, "return");

  const struct {
    const char* script;
    const char* mentions;
  } bad[] = {
      {"1 text\n", "input line 1: 'text' needs the text to type"},
      {"1 key\n", "'key' takes return or backspace"},
      {"1 key escape\n", "'key' takes return or backspace"},
      {"4 down 1 1\n2 text a\n", "input line 2: frame 2 is before"},
  };
  for (const auto& c : bad) {
    std::vector<InputEvent> out;
    EXPECT_FALSE(parseInputScript(c.script, &out, &error)) << c.script;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}
