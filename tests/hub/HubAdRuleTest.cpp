// The interstitials around levels: each level start counts one; from the
// count "candy_ads_time" on, a start shows one when "candy_pp_a" is 1, and the
// next return to the hub resets the count and shows one when "candy_pp_b" is 1.

#include <map>

#include "hub/HubFixture.h"
#include "play/PlaySceneRunner.h"

namespace {

constexpr const char* kActivity = "com/Quendrix/Plimberry/AppActivity";

int interstitialsShown() {
  int shown = 0;
  for (const platform::JavaCall& call : platform::JavaBridge::calls()) {
    if (call.method == "showHeyzapAdd" && call.found) ++shown;
  }
  return shown;
}

}  // namespace

TEST_F(HubTest, InterstitialsFollowTheLevelStartCount) {
  static const std::map<std::string, int> online = {{"candy_ads_time", 3},
                                                    {"candy_pp_a", 1},
                                                    {"candy_pp_b", 1},
                                                    {"candy_pp", 1},
                                                    {GameInfo::channelSwitchKeys()[2], 1}};
  platform::JavaBridge::setConstant(kActivity, "getOffIndex", "()I", 3);
  platform::JavaBridge::setConstant(kActivity, "showHeyzapAdd", "(I)V", false);
  platform::JavaBridge::registerMethod(
      kActivity, "getUmdevice_onLine", "(Ljava/lang/String;)I",
      [](const std::vector<platform::JavaArg>& args) -> platform::JavaValue {
        const auto found = online.find(std::get<std::string>(args.at(0)));
        return found == online.end() ? 0 : found->second;
      });
  ChooiseScene::setAB(0);
  ChooiseScene::setBa(1);
  // Shown after each start and after each return to the hub.
  const int expected[4][2] = {{0, 0}, {0, 0}, {1, 2}, {2, 2}};
  for (const auto& [afterStart, afterReturn] : expected) {
    ChooiseScene* hub = openHub();
    hub->chooiseLevelIndex = 0;
    hub->isStartGame = true;
    wait(1.1f);
    ASSERT_EQ(RunningHub(), nullptr);
    EXPECT_EQ(interstitialsShown(), afterStart);
    // Leaving the level frees its world, as the play scene's way back does.
    if (PlayScene* play = RunningPlayScene()) play->releasePhysicsWorld();
    ChooiseScene::setAB(0);
    ChooiseScene::setBa(1);
    ChooiseScene::setADD(1);
    openHub();
    EXPECT_EQ(interstitialsShown(), afterReturn);
  }
  EXPECT_EQ(GameInfo::getADStime(), 1);
}
