// The wave editor on a 960 x 640 frame. Screen places there: wave i's row at
// y 510 - 80i, its title at x 50, its enemy j at x 140 + 100j, its fields at
// x 630 (duration), 695 (goldscale), 760 (scale), 825 (way index); palette
// item k at (100k + 60, 40); back (100, 600), save (200, 600), add (760, 610).

#include "EditorFixture.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

float rowY(int wave) { return 510.f - 80.f * static_cast<float>(wave); }
float enemyX(int enemy) { return 140.f + 100.f * static_cast<float>(enemy); }
float paletteX(int item) { return 100.f * static_cast<float>(item) + 60; }

using Ids = std::vector<std::vector<std::string>>;

}  // namespace

class WaveEditorTest : public EditorTest {
 protected:
  /// Three waves with the enemies 1,2,3 / 4 / 5,6,7.
  Editor_Enter_Layer* openThreeWaves() {
    engine::ValueVector waves;
    for (const char* enemies : {"1,2,3", "4", "5,6,7"}) {
      waves.emplace_back(engine::ValueMap{{"enemys", text(enemies)},
                                          {"duration", text("2.5")},
                                          {"scale", text("1.25")},
                                          {"goldscale", text("x")},
                                          {"wayindex", text("3b")}});
    }
    shipLevel({{"wave", engine::Value(waves)}});
    return open(Editor_Enter_Layer::kWaves);
  }
  static void save() { tap(200, 600); }
  static void addWaveButton() { tap(760, 610); }
};

TEST_F(WaveEditorTest, RowsShowTheFileAndAnUneditedSaveStoresWhatTheyShow) {
  Editor_Enter_Layer* e = openThreeWaves();
  ASSERT_EQ(e->wave_title_array.size(), 3u);
  EXPECT_EQ(e->wave_title_array[2]->getString(), "第 3 波:");
  EXPECT_EQ(e->duration_field_array[0]->getString(), "2.50");
  EXPECT_EQ(e->goldscale_field_array[0]->getString(), "0.00");  // not a number
  EXPECT_EQ(e->wayindex_field_array[0]->getString(), "3b");     // shown as it is
  save();
  const engine::ValueMap wave = listOf(written(), "wave")[0].asValueMap();
  EXPECT_EQ(wave.at("duration"), text("2.50"));
  EXPECT_EQ(wave.at("scale"), text("1.25"));
  EXPECT_EQ(wave.at("goldscale"), text("0.00"));
  EXPECT_EQ(wave.at("wayindex"), text("3b"));
  EXPECT_EQ(wave.at("enemys"), text("1,2,3"));
}

TEST_F(WaveEditorTest, TappingATitleRemovesItsWaveAndTheLaterRowsMoveUp) {
  Editor_Enter_Layer* e = openThreeWaves();
  engine::Label* third = e->wave_title_array[2];
  tap(50, rowY(1));
  ASSERT_EQ(e->wave_title_array.size(), 2u);
  EXPECT_EQ(e->wave_title_array[1], third);
  EXPECT_EQ(third->getString(), "第 2 波:");
  EXPECT_EQ(e->wave_enemy_id_array, (Ids{{"1", "2", "3"}, {"5", "6", "7"}}));
  EXPECT_EQ(e->duration_field_array.size(), 2u);
  EXPECT_EQ(e->wave_offset_array.size(), 2u);
  frame(20);  // the 0.2 s move
  EXPECT_FLOAT_EQ(third->getPositionY(), 190 - 80);
  EXPECT_FLOAT_EQ(e->wave_enemy_sprite_array[1][0]->getPositionY(), 190 - 80);
  EXPECT_FLOAT_EQ(e->wayindex_field_array[1]->getPositionY(), 190 - 80);

  save();
  const engine::ValueVector waves = listOf(written(), "wave");
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[1].asValueMap().at("enemys"), text("5,6,7"));
}

TEST_F(WaveEditorTest, TappingAnEnemyRemovesItAndAPaletteTapFillsTheNextPlace) {
  Editor_Enter_Layer* e = openThreeWaves();
  tap(enemyX(0), rowY(2));
  EXPECT_EQ(e->wave_enemy_id_array[2], (std::vector<std::string>{"6", "7"}));
  frame(20);
  EXPECT_FLOAT_EQ(e->wave_enemy_sprite_array[2][0]->getPositionX(), -190);
  EXPECT_FLOAT_EQ(e->wave_enemy_sprite_array[2][1]->getPositionX(), -90);

  tap(paletteX(9), 40);
  EXPECT_EQ(e->wave_enemy_id_array[2], (std::vector<std::string>{"6", "7", "9"}));
  EXPECT_FLOAT_EQ(e->wave_enemy_sprite_array[2][2]->getPositionX(), 10);
  EXPECT_EQ(e->wave_enemy_id_array[0].size(), 3u);  // only the last wave grows

  // A touch on the band that misses every enemy does nothing when lifted in place.
  tap(enemyX(4), rowY(0));
  EXPECT_EQ(e->wave_enemy_id_array[0].size(), 3u);
}

TEST_F(WaveEditorTest, ADragScrollsInsteadOfTappingAndNewEnemiesLineUpWithTheScroll) {
  Editor_Enter_Layer* e = openThreeWaves();
  // A palette drag of more than 5 scrolls the palette and adds nothing.
  down(paletteX(1), 40);
  move(paletteX(1) + 30, 40);
  up(paletteX(1) + 30, 40);
  EXPECT_EQ(e->wave_enemy_id_array[2].size(), 3u);
  EXPECT_FLOAT_EQ(e->palette_array[1]->getPositionX(), paletteX(1) + 30);
  // 5 or less, or straight up within the strip, still adds.
  down(paletteX(2) + 30, 40);
  up(paletteX(2) + 35, 60);
  EXPECT_EQ(e->wave_enemy_id_array[2].back(), "2");

  // Scroll the last row sideways and the list up, then add from the palette.
  down(enemyX(0) + 20, rowY(2));
  move(enemyX(0) + 70, rowY(2));
  up(enemyX(0) + 70, rowY(2));
  EXPECT_EQ(e->wave_enemy_id_array[2].size(), 4u);  // a drag removes nothing
  down(900, 300);
  move(900, 340);
  up(900, 340);
  EXPECT_FLOAT_EQ(e->wave_list_offset_y, 40);
  tap(paletteX(3) + 30, 40);
  const auto& row = e->wave_enemy_sprite_array[2];
  ASSERT_EQ(row.size(), 5u);
  EXPECT_FLOAT_EQ(row[4]->getPositionX() - row[3]->getPositionX(), 100);
  EXPECT_FLOAT_EQ(row[4]->getPositionY(), row[3]->getPositionY());
}

TEST_F(WaveEditorTest, TheListScrollStripStartsAtScreenHeight100) {
  Editor_Enter_Layer* e = openThreeWaves();
  down(900, 90);
  EXPECT_EQ(e->gamekey[0], -1);
  up(900, 90);
  down(900, 100);
  EXPECT_EQ(e->gamekey[0], 1000);
  up(900, 100);
}

TEST_F(WaveEditorTest, ANewLevelTakesEnemiesOnlyOnceAWaveIsAdded) {
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kWaves);
  tap(paletteX(4), 40);
  EXPECT_TRUE(e->wave_enemy_id_array.empty());
  EXPECT_TRUE(e->wave_enemy_sprite_array.empty());

  addWaveButton();
  EXPECT_EQ(e->add_wave_button->getOpacity(), 255);
  tap(paletteX(4), 40);
  EXPECT_EQ(e->wave_enemy_id_array, (Ids{{"4"}}));
  EXPECT_EQ(e->duration_field_array[0]->getString(), "1.00");
  EXPECT_EQ(e->wayindex_field_array[0]->getString(), "0.00");
  EXPECT_EQ(e->wayindex_field_array[0]->getPlaceHolder(), "0");
  save();
  const engine::ValueMap file = written();
  EXPECT_EQ(listOf(file, "wave")[0].asValueMap(), (engine::ValueMap{{"enemys", text("4")},
                                                                    {"duration", text("1.00")},
                                                                    {"scale", text("1.00")},
                                                                    {"goldscale", text("1.00")},
                                                                    {"wayindex", text("0.00")}}));
  EXPECT_EQ(dictOf(file, "map").at("gold"), text("500.000000"));
}

TEST_F(WaveEditorTest, OneFieldTakesTheKeyboardAndItsTextIsSaved) {
  Editor_Enter_Layer* e = openThreeWaves();
  tap(760, rowY(1));  // wave 2's scale field
  EXPECT_EQ(engine::TextField::getAttachedField(), e->scale_field_array[1]);
  EXPECT_EQ(e->touch_marker->getPosition(), engine::Vec2(760, rowY(1)));
  clearField();
  type("3 & <4>");
  save();
  EXPECT_EQ(listOf(written(), "wave")[1].asValueMap().at("scale"), text("3 & <4>"));
}

TEST_F(WaveEditorTest, BackDropsWhatWasNotSaved) {
  Editor_Enter_Layer* e = openThreeWaves();
  addWaveButton();
  EXPECT_EQ(e->wave_title_array.size(), 4u);
  tap(100, 600);
  EXPECT_EQ(ViewId, Editor_Enter_Layer::kMenu);
  EXPECT_FALSE(std::filesystem::exists(writtenFile()));
  EXPECT_EQ(open(Editor_Enter_Layer::kWaves)->wave_title_array.size(), 3u);
}

TEST_F(WaveEditorTest, ACancelledRowTouchLeavesNothingForTheNextTouch) {
  Editor_Enter_Layer* e = openThreeWaves();
  down(enemyX(0), rowY(0));  // on wave 1's first enemy
  touch(engine::TouchPhase::Cancelled, enemyX(0), rowY(0));

  // A tap on the level line, beside where the cancelled touch went down,
  // hits nothing and removes nothing.
  tap(enemyX(0) + 2, 570);
  EXPECT_EQ(e->gamekey[0], -1);
  EXPECT_EQ(e->wave_enemy_id_array[0], (std::vector<std::string>{"1", "2", "3"}));

  // Nor does a tap in the row window below the last row, where no band is.
  down(enemyX(0), rowY(0));
  touch(engine::TouchPhase::Cancelled, enemyX(0), rowY(0));
  down(300, 150);
  EXPECT_EQ(e->gamekey[0], -1);
  move(300, 150);
  up(300, 150);
  EXPECT_EQ(e->wave_enemy_id_array, (Ids{{"1", "2", "3"}, {"4"}, {"5", "6", "7"}}));
}
