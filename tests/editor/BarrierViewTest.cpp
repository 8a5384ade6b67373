// Barrier placement. On a 960 x 640 frame bar item n stands at (100 + 140n, 0)
// and takes touches in the 100 x 100 box above its foot; the buttons are at
// y 580: back x 80, bin x 480, save x 880.

#include "EditorFixture.h"
#include "engine/extra/TileMap.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

/// A map of 1920 x 1280 pixels with tower places; Tiled measures y from the top.
std::string mapWithTowers(const std::vector<int>& towers, const char* group = "Objects") {
  std::string objects;
  for (const int k : towers) {
    objects += "  <object id=\"" + std::to_string(k + 1) + "\" name=\"tower" + std::to_string(k) +
               "\" x=\"" + std::to_string(100 * (k + 1)) +
               "\" y=\"1216\" width=\"64\" height=\"64\"/>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"30\" "
         "height=\"20\" tilewidth=\"64\" tileheight=\"64\" infinite=\"0\">\n"
         " <objectgroup id=\"1\" name=\"" +
         std::string(group) + "\">\n" + objects + " </objectgroup>\n</map>\n";
}

}  // namespace

class BarrierViewTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    shipText("map40.tmx", mapWithTowers({0, 1, 2}));
  }
  /// Drags bar item `item` out and lets go at (x, y) right after it left the bar.
  static void dragOut(int item, float x, float y, float scale = 1) {
    down((100 + 140.f * static_cast<float>(item)) * scale, 20 * scale);
    move(x, y);
    up(x, y);
  }
  static engine::ValueMap barrier(const char* id, const char* x, const char* y) {
    return engine::ValueMap{{"id", text(id)}, {"pos_x", text(x)}, {"pos_y", text(y)}};
  }
};

TEST_F(BarrierViewTest, TowerPlacesStopAtTheFirstMissingNumber) {
  shipText("map40.tmx", mapWithTowers({0, 1, 3}));
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  ASSERT_NE(e->tile_map, nullptr);
  ASSERT_EQ(e->tower_place_dict.size(), 2u);
  // x from the left, y from the bottom of the map: 1280 - 1216 - 64 = 0.
  EXPECT_EQ(e->tower_place_dict.at("tower1").asValueVector(),
            (engine::ValueVector{text("tower1"), text("200"), text("0")}));
}

TEST_F(BarrierViewTest, AMissingMapOrObjectGroupStillBuildsTheView) {
  const struct {
    const char* map;
    bool hasMap;
  } cases[] = {{nullptr, false}, {"Scenery", true}};
  for (const auto& c : cases) {
    std::filesystem::remove(shipped() + "map40.tmx");
    if (c.map) shipText("map40.tmx", mapWithTowers({0}, c.map));
    engine::Log::startCapture();
    Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
    EXPECT_TRUE(engine::Log::capturedContains("GameLayer::loadTowerPlace - 错误的对象层"));
    engine::Log::stopCapture();
    EXPECT_EQ(e->tile_map != nullptr, c.hasMap);
    EXPECT_TRUE(e->tower_place_dict.empty());
    EXPECT_EQ(e->bar_item_array.size(), 67u);
    dragOut(3, 500, 300);  // the view works without a map
    EXPECT_EQ(e->placed_barrier_array.size(), 1u);
  }
}

TEST_F(BarrierViewTest, ABarrierLetGoRightAfterTheDragOutStaysAtTheFingerAndIsSaved) {
  useFrame(1920, 1280);
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  dragOut(2, 600, 400, 2);
  ASSERT_EQ(e->placed_barrier_array.size(), 1u);
  EXPECT_EQ(e->placed_barrier_array[0]->getPosition(), engine::Vec2(600, 400));
  EXPECT_EQ(e->file_barrier_array[0].asValueMap(), barrier("2", "600.000000", "400.000000"));
  EXPECT_EQ(e->drag_barrier->getPosition(), engine::Vec2(-1000, -1000));
  EXPECT_FALSE(e->scene_ui_shown);
  frame(10);
  EXPECT_FLOAT_EQ(e->barrier_bar->getPositionY(), -200);  // off the bottom edge
  EXPECT_FLOAT_EQ(e->bin_button->getPositionY(), 1360);   // above the top edge

  tap(1760, 1160);  // the save button is away: a tap on the map
  EXPECT_FALSE(std::filesystem::exists(writtenFile()));
  down(1000, 600);
  up(1000, 700);  // a swipe of 50 design units brings the bar and buttons back
  frame(10);
  EXPECT_TRUE(e->scene_ui_shown);
  tap(1760, 1160);
  EXPECT_EQ(e->scene_save_button->getOpacity(), 255);
  EXPECT_EQ(listOf(written(), "barrier")[0].asValueMap(), barrier("2", "600.000000", "400.000000"));

  Editor_Enter_Layer* reopened = open(Editor_Enter_Layer::kBarriers);
  ASSERT_EQ(reopened->placed_barrier_array.size(), 1u);
  EXPECT_EQ(reopened->placed_barrier_array[0]->getPosition(), engine::Vec2(600, 400));
}

TEST_F(BarrierViewTest, OnlyTheItemTouchedAtTouchDownIsDraggedOut) {
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  down(130, 20);  // item 0
  move(400, 20);  // the strip scrolls by 270: item 2 is under the finger now
  EXPECT_FLOAT_EQ(e->bar_strip->getPositionX(), 480 + 270);
  move(400, 300);
  up(400, 300);
  ASSERT_EQ(e->file_barrier_array.size(), 1u);
  EXPECT_EQ(e->file_barrier_array[0].asValueMap().at("id"), text("0"));

  // Where no item stands, sliding up out of the bar does nothing at all.
  const float gap = 100 + 140 * 0 + 270 + 70;  // between two items
  down(gap, 20);
  move(gap, 300);
  EXPECT_EQ(e->gamekey[0], -1);
  up(gap, 300);
  EXPECT_EQ(e->file_barrier_array.size(), 1u);
}

TEST_F(BarrierViewTest, SmallSwipesAndBinTapsChangeNothing) {
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  down(500, 300);
  up(500, 349);
  tap(480, 580);  // the bin is only a drop target
  frame(10);
  EXPECT_TRUE(e->scene_ui_shown);
  EXPECT_FLOAT_EQ(e->barrier_bar->getPositionY(), 0);
  down(500, 300);
  up(500, 250);
  frame(10);
  EXPECT_FALSE(e->scene_ui_shown);
  EXPECT_FLOAT_EQ(e->scene_back_button->getPositionY(), 680);
}

TEST_F(BarrierViewTest, PlacedBarriersMoveAndDropIntoTheBin) {
  shipLevel({{"barrier",
              engine::Value(engine::ValueVector{engine::Value(barrier("5", "200", "400")),
                                                engine::Value(barrier("6", "600", "400")),
                                                engine::Value(barrier("7", "1000", "400"))})}});
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  ASSERT_EQ(e->placed_barrier_array.size(), 3u);
  EXPECT_EQ(e->placed_barrier_array[1]->getPosition(), engine::Vec2(300, 200));

  down(300, 220);  // above barrier 1's foot
  move(320, 260);
  up(320, 260);
  EXPECT_EQ(e->file_barrier_array[1].asValueMap(), barrier("6", "640.000000", "520.000000"));

  engine::Sprite* last = e->placed_barrier_array[2];
  down(100, 220);  // barrier 0, released with the finger in the bin
  move(480, 560);
  up(480, 560);
  ASSERT_EQ(e->placed_barrier_array.size(), 2u);
  EXPECT_EQ(e->placed_barrier_array[1], last);
  EXPECT_EQ(e->file_barrier_array[0].asValueMap().at("id"), text("6"));
  EXPECT_EQ(e->file_barrier_array[1].asValueMap().at("id"), text("7"));
  EXPECT_FALSE(std::filesystem::exists(writtenFile()));  // the file changes only on save

  tap(80, 580);  // back: nothing saved
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  EXPECT_EQ(open(Editor_Enter_Layer::kBarriers)->placed_barrier_array.size(), 3u);
}

TEST_F(BarrierViewTest, EntriesLackingKeysReadAsZero) {
  shipLevel(
      {{"barrier", engine::Value(engine::ValueVector{
                       engine::Value(engine::ValueMap{{"pos_x", text("300")}}),
                       engine::Value(engine::ValueMap{{"id", text("4")}, {"pos_y", text("600")}}),
                       text("not a dictionary")})}});
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBarriers);
  ASSERT_EQ(e->placed_barrier_array.size(), 3u);
  EXPECT_EQ(e->placed_barrier_array[0]->getPosition(), engine::Vec2(150, 0));
  EXPECT_EQ(e->placed_barrier_array[1]->getPosition(), engine::Vec2(0, 300));
  EXPECT_EQ(e->placed_barrier_array[2]->getPosition(), engine::Vec2(0, 0));
  // Moving the broken entry gives it a position of its own; the bar slides
  // away first, since the entry stands under it.
  down(500, 300);
  up(500, 200);
  frame(10);
  down(0, 10);
  move(200, 200);
  up(200, 200);
  EXPECT_EQ(e->file_barrier_array[2].asValueMap(),
            (engine::ValueMap{{"pos_x", text("400.000000")}, {"pos_y", text("400.000000")}}));
}

TEST_F(BarrierViewTest, ALevelWithoutBarriersSavesAnEmptyList) {
  open(Editor_Enter_Layer::kBarriers);
  tap(880, 580);
  const engine::ValueMap file = written();
  EXPECT_TRUE(listOf(file, "barrier").empty());
  EXPECT_EQ(file.count("map"), 1u);
}
