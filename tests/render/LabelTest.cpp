// Labels: measured content size, Chinese and Latin wrapping, alignment in a
// box, font fallback and the rasterisation cache.

#include "engine/render/FontTable.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// Checks how text is measured, wrapped, aligned, tinted and cached, through Label and through the
// TextRenderer and FontTable beneath it. Which font gets opened depends on the machine, so line
// heights and wrap widths are mostly taken from the opened font instead of being written down as
// numbers. Pixel checks draw the label into the fixture's frame and look for ink.
class LabelTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Skipping here keeps the test body from running. The base SetUp comes first, so the fixture
    // is complete even for a skipped test.
    if (engine::FontTable::fallbackFile().empty()) GTEST_SKIP() << "no CJK font installed";
  }
  static int lineHeight(int size) {
    // Opens the font by the same name the labels below use, so both get the same metrics whatever
    // the name resolves to.
    return TTF_FontLineSkip(engine::FontTable::open("Arail", size));
  }
};

TEST_F(LabelTest, ChineseTextMeasuresOneEmPerCharacterAndWrapsBetweenCharacters) {
  Label* label = Label::createWithSystemFont("你好你好", "Arail", 20);
  // Four characters of 20 each make 80, on one line.
  EXPECT_EQ(label->getContentSize(), Size(80, static_cast<float>(lineHeight(20))));
  EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

  // A line of 45 holds two characters (40) but not three (60), so five wrap as 2 + 2 + 1. Height 0
  // lets the box grow with its lines, while the width stays 45.
  Label* boxed = Label::createWithTTF("你好你好你", "Arail", 20, Size(45, 0));
  EXPECT_EQ(boxed->getContentSize(), Size(45, static_cast<float>(3 * lineHeight(20))));
}

TEST_F(LabelTest, LatinTextWrapsAtSpacesAndLongWordsBreak) {
  TTF_Font* font = engine::FontTable::open("Arial", 20);
  ASSERT_NE(font, nullptr);
  using engine::TextRenderer;
  int width = 0;
  int height = 0;
  // The limit is the measured width of two words plus one, so the third cannot fit. The space at
  // the break belongs to neither line.
  TTF_SizeUTF8(font, "Take your", &width, &height);
  EXPECT_EQ(TextRenderer::wrapLines(font, "Take your time", static_cast<float>(width) + 1.f),
            (std::vector<std::string>{"Take your", "time"}));
  // A width of 0 sets no limit; only the newline breaks.
  EXPECT_EQ(TextRenderer::wrapLines(font, "a\nb", 0.f), (std::vector<std::string>{"a", "b"}));
  const std::vector<std::string> broken = TextRenderer::wrapLines(font, "abcdefghij", 30.f);
  EXPECT_GT(broken.size(), 1u);
  std::string joined;
  // Joining the parts shows that a break inside a word neither drops nor adds a letter.
  for (const std::string& part : broken) joined += part;
  EXPECT_EQ(joined, "abcdefghij");
  EXPECT_EQ(TextRenderer::wrapLines(font, "目标 goals", 200.f),
            (std::vector<std::string>{"目标 goals"}));
}

TEST_F(LabelTest, EveryFontNameTheGameUsesFallsBackToAFont) {
  for (const char* name : {"Arail", "Arial", "Arial ", "Helvetica", "Helvetica ", "Helvetica Bold",
                           "Marker Felt", "No Such Font"}) {
    EXPECT_NE(engine::FontTable::open(name, 25), nullptr) << name;
    EXPECT_GT(Label::createWithSystemFont("+ 1", name, 25)->getContentSize().width, 0.f) << name;
  }
  // The style is read out of the name, even though the font itself may be a fallback.
  EXPECT_TRUE(engine::FontTable::resolve("Helvetica Bold").bold);
}

struct AlignCase {
  TextHAlignment h;
  TextVAlignment v;
  int expectLeft;  // where the ink starts: 0 left edge, 1 middle, 2 right part
  int expectTop;
};

TEST_F(LabelTest, TextSitsInItsBoxByAlignment) {
  const AlignCase cases[] = {{TextHAlignment::Left, TextVAlignment::Top, 0, 0},
                             {TextHAlignment::Center, TextVAlignment::Center, 1, 1},
                             {TextHAlignment::Right, TextVAlignment::Bottom, 2, 2}};
  for (const AlignCase& c : cases) {
    Label* label = Label::createWithSystemFont("口", "Arail", 12, Size(60, 60), c.h, c.v);
    // With a zero anchor, (2, 2) is the bottom left corner of the box, which is why 2 is
    // subtracted below.
    label->setAnchorPoint(engine::Vec2());
    label->setPosition(2, 2);
    const engine::PixelBuffer frame = drawFrame(label);
    // A frame without ink leaves 99, and (99 - 2) / 20 = 4 matches no case.
    int minX = 99, minY = 99;
    for (int y = 0; y < kFrame; ++y) {
      for (int x = 0; x < kFrame; ++x) {
        if (frame.at(x, y).r > 128) {
          minX = std::min(minX, x);
          minY = std::min(minY, kFrame - 1 - y);  // from the top
        }
      }
    }
    // Dividing by 20 gives the third of the 60 wide box. A 12 wide glyph starts near 0, 24 or 48,
    // which gives 0, 1 or 2.
    EXPECT_EQ((minX - 2) / 20, c.expectLeft) << int(c.h);
    EXPECT_EQ((minY - 2) / 20, c.expectTop) << int(c.v);
  }
}

TEST_F(LabelTest, TextIsRasterisedOnlyWhenItChanges) {
  Label* label = Label::createWithSystemFont("12", "Arial", 20);
  const unsigned first = label->getRenderCount();
  // Setting equal values costs nothing, and a new colour does not touch the rasterised glyphs
  // either.
  label->setString("12");
  label->setFontSize(20);
  label->setTextColor(engine::Color4B(104, 76, 64, 255));
  EXPECT_EQ(label->getRenderCount(), first);
  label->setString("123");
  EXPECT_EQ(label->getRenderCount(), first + 1);
  EXPECT_GT(label->getContentSize().width, 0.f);
  label->setString("");
  EXPECT_EQ(label->getContentSize(), Size());
  label->setPosition(32, 32);
  drawFrame(label);  // nothing to draw, no crash
}

TEST_F(LabelTest, TextColourAndNodeColourTintTheGlyphs) {
  // Takes the maximum of each channel on its own, so the result may mix several pixels. A channel
  // at 0 means that no pixel has any of it.
  const auto brightest = [](const engine::PixelBuffer& frame) {
    engine::Color4B most{0, 0, 0, 0};
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const engine::Color4B c = frame.at(x, y);
        most = {std::max(most.r, c.r), std::max(most.g, c.g), std::max(most.b, c.b), 255};
      }
    }
    return most;
  };
  Label* label = Label::createWithSystemFont("口", "Arial", 40);
  label->setPosition(32, 32);
  label->setTextColor(engine::Color4B(0, 255, 0, 255));
  engine::Color4B seen = brightest(drawFrame(label));
  EXPECT_EQ(seen.r, 0);
  EXPECT_GT(seen.g, 200);
  // The two colours multiply: green (0, 255, 0) times red (255, 0, 0) is black, so no channel is
  // left.
  label->setColor(engine::Color3B(255, 0, 0));
  seen = brightest(drawFrame(label));
  EXPECT_EQ(seen.g, 0);
  EXPECT_EQ(seen.r, 0);
}

}  // namespace
}  // namespace rendertest
