// Every picture the shop-side views name is in the sample pack, in each
// language: each view is opened in turn and nothing was asked for in vain.

#include "ShopFixture.h"

namespace {
constexpr int kLevelIcon = 777;
}  // namespace

class ShopPictures : public ShopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShopPictures, EveryViewFindsItsPictures) {
  useLanguage(GetParam());
  setOnline({{"candy_bb", 1}, {"candy_qv", 1}});  // the lives view's and the carousel's ad cards
  other(MyGameData::kSlotDiamonds) = 5000;
  other(4) = 12;  // the player level whose next reward is the item-drop upgrade
  other(8) = other(9) = 2;
  other(13) = 0;
  SceneLevelId = 1;
  ChooiseScene* hub = openHub();
  engine::FileUtils::getInstance()->clearMissingFiles();

  tapCode(250);  // lives view
  wait(0.3f);
  tapCode(0, "livesView");
  wait(0.6f);
  tapCode(251);  // player-level view
  wait(0.4f);
  tapCode(0, "levelView");
  wait(0.3f);
  tapCode(253);  // the shop on its diamonds page
  wait(1.2f);
  for (int tab : {10, 11, 13}) tapCode(tab, "shop");
  tapCode(41, "shop");  // a skin for sale
  tapCode(103, "itemDialog");
  wait(0.3f);
  tapCode(11, "shop");
  tapCode(20, "shop");  // an upgrade
  tapCode(103, "itemDialog");
  wait(0.3f);
  tapCode(10, "shop");
  tapCode(1, "shop");  // a tool
  tapCode(103, "itemDialog");
  wait(0.3f);
  tapCode(700, "shop");
  wait(0.6f);
  ASSERT_EQ(hub->secViewId, -1);

  tapCode(kLevelIcon);  // the level-start dialog and its help
  wait(0.5f);
  tapCode(3, "levelStart");
  wait(0.5f);
  tapCode(1000);
  wait(0.5f);
  tapCode(4, "levelStart");
  wait(0.6f);
  ASSERT_EQ(hub->secViewId, -1);
  hub->addBuyResule(0);
  frames(1);

  const std::vector<std::string> missing = engine::FileUtils::getInstance()->missingFiles();
  std::string list;
  for (const std::string& name : missing) list += name + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPictures, ::testing::Values("en", "zh-Hans", "zh-Hant"));
