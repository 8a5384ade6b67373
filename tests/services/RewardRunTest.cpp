// A player's view of the rewards: the runner plays with a scripted Java side
// whose offer wall, finished video and share each report once; the credits
// land in the saved game and a banner shows at the bottom of the screen.

#include <gtest/gtest.h>

#include "e2e/RunCandy.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace {

const char* const kRewardScript = R"({
  "com/Quendrix/Plimberry/AppActivity.handleJiangLi()I": {"pending": 30},
  "com/Quendrix/Plimberry/AppActivity.getHeyzapAdd_value()I": {"pending": 1},
  "com/Quendrix/Plimberry/AppActivity.getWxShareIndex()I": {"pending": 2},
  "com/Quendrix/Plimberry/AppActivity.setWxShareIndex()V": null
})";

struct PlayedRun {
  Json::Value dump;
  engine::RefPtr<engine::Image> screen;
};

PlayedRun play(const std::string& name, const char* script) {
  const std::string dir = e2e::freshFolder(name);
  std::string args = "--headless --frames 60 --start play:0 --clock '2026-04-10 09:00:00'" +
                     std::string(" --writable ") + e2e::quote(dir) + " --dump " +
                     e2e::quote(dir + "dump.json") + " --screenshot " +
                     e2e::quote(dir + "shot.png");
  if (script) {
    e2e::writeFile(dir + "java.json", script);
    args += " --java " + e2e::quote(dir + "java.json");
  }
  const e2e::RunResult r = e2e::runCandy(args);
  EXPECT_EQ(r.status, 0) << r.output;
  PlayedRun run;
  run.dump = e2e::readJson(dir + "dump.json");
  engine::RefPtr<engine::Image> image(new engine::Image());
  image->release();
  if (image->initWithImageFile(dir + "shot.png")) run.screen = image;
  return run;
}

bool polled(const Json::Value& dump) {
  for (const Json::Value& call : dump["javaCalls"]) {
    if (call["method"].asString() == "handleJiangLi") return true;
  }
  return false;
}

// Mean brightness of the bottom rows of the screen.
double bottomBrightness(const engine::Image& image, int rows) {
  double sum = 0;
  const int w = image.getWidth();
  const int h = image.getHeight();
  for (int y = h - rows; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = image.getData() + (static_cast<std::size_t>(y) * w + x) * 4;
      sum += (p[0] + p[1] + p[2]) / 3.0;
    }
  }
  return sum / (static_cast<double>(w) * rows);
}

float diamonds(const Json::Value& dump) { return dump["myOtherData"][1].asFloat(); }

}  // namespace

TEST(RewardRun, OfferWallVideoAndShareAreCreditedOnceWithABanner) {
  const PlayedRun rewarded = play("rewards", kRewardScript);
  ASSERT_TRUE(polled(rewarded.dump)) << "the play scene's frame runs the reward poller";
  const PlayedRun plain = play("no-rewards", nullptr);
  EXPECT_EQ(diamonds(rewarded.dump), diamonds(plain.dump) + 30 + 5 + 25);
  EXPECT_EQ(rewarded.dump["myOtherData"][39].asFloat(), 1.0f);  // first share given

  ASSERT_TRUE(rewarded.screen && plain.screen);
  const int stripRows = rewarded.screen->getHeight() / 16;  // 60 of 960 design units
  EXPECT_LT(bottomBrightness(*rewarded.screen, stripRows),
            bottomBrightness(*plain.screen, stripRows) * 0.6 + 1);
}
