// The pack's sample levels for the editor: every map opens with its tower
// places, and every level file reads as the editor reads it.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/extra/TileMap.h"
#include "engine/io/FileUtils.h"

namespace {

// The folder of the built assets, ending in a slash so that names can be appended directly.
// CANDY_BINARY_DIR must be defined by the build as a string literal.
const std::string kPack = std::string(CANDY_BINARY_DIR) + "/assets/";

}  // namespace

TEST(SampleLevels, MapsAre1920By1280WithTowerPlacesOnTheMap) {
  engine::Log::setQuiet(true);
  // The instance is shared by the whole test program, so it is reset before the first map is
  // loaded.
  engine::FileUtils::getInstance()->reset();
  for (int n = 0; n < 5; ++n) {
    const std::string name = kPack + "img/map" + std::to_string(n) + ".tmx";
    engine::TileMap* map = engine::TileMap::create(name);
    ASSERT_NE(map, nullptr) << name;
    EXPECT_EQ(map->getContentSize(), engine::Size(1920, 1280)) << name;
    ASSERT_NE(map->getLayer("ground"), nullptr) << name;
    const engine::TileMapObjectGroup* group = map->getObjectGroup("Objects");
    ASSERT_NE(group, nullptr) << name;
    int towers = 0;
    // An unknown name gives an empty map, which ends the loop. The names must therefore run from
    // tower0 without a gap.
    while (!group->getObject("tower" + std::to_string(towers)).empty()) {
      const engine::ValueMap tower = group->getObject("tower" + std::to_string(towers));
      EXPECT_GE(tower.at("x").asFloat(), 0) << name;
      EXPECT_LT(tower.at("y").asFloat(), 1280) << name;
      ++towers;
    }
    EXPECT_GE(towers, 4) << name;
    // Catches gaps and foreign objects: with tower0, tower1 and tower3 the loop stops at 2 while
    // the group holds 3.
    EXPECT_EQ(static_cast<int>(group->getObjects().size()), towers) << name;
  }
  // Drained after the loop, when no map or group pointer is in use any more.
  engine::AutoreleasePool::drain();
}

TEST(SampleLevels, LevelFilesHoldEveryKeyAsText) {
  for (int n = 0; n < 3; ++n) {
    const std::string name = kPack + "levelData" + std::to_string(n) + ".plist";
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(name);
    ASSERT_EQ(root.count("map"), 1u) << name;
    for (const char* key : {"hp", "gold", "barrier_gold_scale", "barrier_hp_scale"}) {
      // Numbers are stored as strings, the form in which the editor itself writes them.
      EXPECT_EQ(root.at("map").asValueMap().at(key).getType(), engine::Value::Type::String)
          << name << " " << key;
    }
    // Without this check an empty list would skip the loop below and pass unnoticed.
    ASSERT_FALSE(root.at("wave").asValueVector().empty()) << name;
    for (const engine::Value& wave : root.at("wave").asValueVector()) {
      // The five are enemys, duration, scale, goldscale and wayindex.
      EXPECT_EQ(wave.asValueMap().size(), 5u) << name;
    }
    for (const engine::Value& barrier : root.at("barrier").asValueVector()) {
      const engine::ValueMap& b = barrier.asValueMap();
      EXPECT_LE(b.at("id").asInt(), 66) << name;
      EXPECT_LE(b.at("pos_x").asFloat(), 1920) << name;
      EXPECT_LE(b.at("pos_y").asFloat(), 1280) << name;
    }
  }
}
