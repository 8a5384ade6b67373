// The level file: names, reading with its defaults, writing every key, and
// the conversions of typed numbers and enemy lists.

#include <climits>

#include "EditorFixture.h"

namespace {

// Turns a braced list into a map, so a whole level can be written nested in one expression: each
// inner map is built by its own call and wrapped in engine::Value before it becomes an entry of
// the outer one.
engine::ValueMap dict(std::initializer_list<std::pair<const std::string, engine::Value>> items) {
  return engine::ValueMap(items);
}

}  // namespace

// The number is scene * 5 + level, so different pairs can share a file: scene 1 level 7 and scene
// 2 level 2 both give 12. The last row gives 5 * INT_MAX + INT_MAX = 12884901882, which an int
// cannot hold, so the sum has to be made in a wider type. A negative level passes straight into
// the name.
TEST_F(EditorTest, FileNumberIsSceneTimesFivePlusLevelAndNeverOverflows) {
  const struct {
    int scene, level;
    long long number;
    const char* name;
  } cases[] = {
      {0, 0, 0, "levelData0.plist"},
      {1, 2, 7, "levelData7.plist"},
      {1, 7, 12, "levelData12.plist"},
      {2, 2, 12, "levelData12.plist"},
      {0, -3, -3, "levelData-3.plist"},
      {INT_MAX, INT_MAX, 6LL * INT_MAX, "levelData12884901882.plist"},
  };
  // The three name functions are static and take no arguments. They work from the SceneNumber and
  // LevelNumber set here, so both must be assigned before the first call.
  for (const auto& c : cases) {
    SceneNumber = c.scene;
    LevelNumber = c.level;
    EXPECT_EQ(Editor_Enter_Layer::fileNumber(), c.number) << c.scene << "/" << c.level;
    EXPECT_EQ(Editor_Enter_Layer::shippedFileName(), c.name);
    // The written copy has the same file name as the shipped one and differs only in its folder.
    // That lets one stand in for the other when a level is read.
    EXPECT_EQ(Editor_Enter_Layer::writtenFileName(), writable() + c.name);
  }
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so "7abc"
// gives 7. A number outside the int range gives 0 and is not clamped: 2147483647 is kept, while
// 2147483648, one more, becomes 0.
TEST(EditorTypedNumber, IsTheLeadingIntegerAndZeroWhenItDoesNotFit) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12", 12},
      {"7abc", 7},
      {"-3", -3},
      {" 5", 5},
      {"2147483647", INT_MAX},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Editor_Enter_Layer::parseTypedNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

// The delimiter is matched as a whole string, so "ab" cuts "1ab2ab3" into 1, 2 and 3. Blanks are
// part of a piece and stay. An empty delimiter cuts nowhere and gives the whole text as a single
// piece.
TEST(EditorSplitString, DropsEmptyPiecesAndAppends) {
  const struct {
    const char* text;
    const char* delimiter;
    std::vector<std::string> pieces;
  } cases[] = {
      {"3,3,7", ",", {"3", "3", "7"}},
      {"3,,7,", ",", {"3", "7"}},
      {",,2,,5,", ",", {"2", "5"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {" a, b", ",", {" a", " b"}},
      {"1ab2ab3", "ab", {"1", "2", "3"}},
      {"12", "", {"12"}},
  };
  // A fresh vector for each row is needed because splitString adds to what it is given; a shared
  // one would carry the pieces of earlier rows along.
  for (const auto& c : cases) {
    std::vector<std::string> out;
    Editor_Enter_Layer::splitString(c.text, c.delimiter, out);
    EXPECT_EQ(out, c.pieces) << '"' << c.text << '"';
  }
  std::vector<std::string> out{"kept"};
  Editor_Enter_Layer::splitString("9", ",", out);
  EXPECT_EQ(out, (std::vector<std::string>{"kept", "9"}));
}

// With neither a written nor a shipped file, the editor fills in its own starting values: hp 10,
// gold 500 and both barrier scales 1. The first save must store these as text with six decimals,
// next to three empty lists.
TEST_F(EditorTest, ANewLevelStartsFromTheDefaultsAndItsFirstSaveStoresThem) {
  // Capture has to start before open(), since the two messages are logged while the level is being
  // looked for: first in the writable folder, then among the shipped files.
  engine::Log::startCapture();
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kWaves);
  EXPECT_TRUE(engine::Log::capturedContains("写入目录 文件不存在"));
  EXPECT_TRUE(engine::Log::capturedContains("本地目录 文件也不存在  levelData40.plist"));
  engine::Log::stopCapture();
  EXPECT_EQ(e->map_hp, 10);
  EXPECT_EQ(e->map_gold, 500);
  EXPECT_EQ(e->map_barrier_gold_scale, 1);
  EXPECT_EQ(e->map_barrier_hp_scale, 1);
  EXPECT_TRUE(e->wave_enemy_id_array.empty());

  e->writeFile();
  const engine::ValueMap file = written();
  // The values the editor showed, not an empty "map" that would read back as 0.
  EXPECT_EQ(dictOf(file, "map"), dict({{"hp", text("10.000000")},
                                       {"gold", text("500.000000")},
                                       {"barrier_gold_scale", text("1.000000")},
                                       {"barrier_hp_scale", text("1.000000")}}));
  EXPECT_TRUE(listOf(file, "wave").empty());
  EXPECT_TRUE(listOf(file, "barrier").empty());
  EXPECT_TRUE(listOf(file, "tower").empty());
}

// What survives a save depends on the place of the key. Unknown keys inside "map" and inside a
// barrier are kept, here "note" and "tag". Unknown keys of a wave ("extra") and of the root
// ("other") are dropped, and "tower" is written as an empty list whatever it held.
TEST_F(EditorTest, EveryKeyRoundTripsAndOnlyTheKnownKeysOfRootAndWavesStay) {
  shipLevel(dict({
      {"map", engine::Value(dict({{"hp", text("25")},
                                  {"gold", text("700.5")},
                                  {"barrier_gold_scale", text("2")},
                                  {"barrier_hp_scale", text("0.5")},
                                  {"note", text("kept")}}))},
      {"wave", engine::Value(engine::ValueVector{engine::Value(dict({{"enemys", text("3,3,7")},
                                                                     {"duration", text("2.5")},
                                                                     {"scale", text("1.2")},
                                                                     {"goldscale", text("0.8")},
                                                                     {"wayindex", text("<a & b>")},
                                                                     {"extra", text("dropped")}})),
                                                 engine::Value(dict({{"enemys", text("")}}))})},
      {"barrier",
       engine::Value(engine::ValueVector{engine::Value(dict({{"id", text("12")},
                                                             {"pos_x", text("600.000000")},
                                                             {"pos_y", text("400.000000")},
                                                             {"tag", text("kept")}}))})},
      {"tower", engine::Value(engine::ValueVector{text("ignored")})},
      {"other", text("dropped")},
  }));
  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBaseValues);
  EXPECT_FLOAT_EQ(e->map_gold, 700.5f);
  ASSERT_EQ(e->wave_enemy_id_array.size(), 2u);
  EXPECT_EQ(e->wave_enemy_id_array[0], (std::vector<std::string>{"3", "3", "7"}));
  // An empty "enemys" text gives a wave with no enemies, not one enemy with an empty id. The wave
  // itself still counts, so its index matches the other wave arrays.
  EXPECT_TRUE(e->wave_enemy_id_array[1].empty());
  e->writeFile();

  const engine::ValueMap file = written();
  EXPECT_EQ(dictOf(file, "map").at("note"), text("kept"));
  EXPECT_EQ(dictOf(file, "map").at("hp"), text("25"));  // saved as read: view 4 did not save
  const engine::ValueVector& waves = listOf(file, "wave");
  ASSERT_EQ(waves.size(), 2u);
  EXPECT_EQ(waves[0].asValueMap(), dict({{"enemys", text("3,3,7")},
                                         {"duration", text("2.5")},
                                         {"scale", text("1.2")},
                                         {"goldscale", text("0.8")},
                                         {"wayindex", text("<a & b>")}}));
  // The second wave had only "enemys" in the file. The defaults taken on reading are written out,
  // so a saved wave holds five keys even when the one read did not.
  EXPECT_EQ(waves[1].asValueMap(), dict({{"enemys", text("")},
                                         {"duration", text("1")},
                                         {"scale", text("1")},
                                         {"goldscale", text("1")},
                                         {"wayindex", text("0")}}));
  EXPECT_EQ(listOf(file, "barrier")[0].asValueMap().at("tag"), text("kept"));
  EXPECT_TRUE(listOf(file, "tower").empty());
  EXPECT_EQ(file.count("other"), 0u);
}

// A "map" that exists but lacks a key reads that key as 0, unlike a level with no file, where gold
// starts at 500. Missing wave keys become the texts "1", "1", "1" and "0", and a missing "enemys"
// becomes an empty list, so the wave arrays keep equal lengths.
TEST_F(EditorTest, MissingKeysReadAsTheirDefaults) {
  shipLevel(dict({{"map", engine::Value(dict({{"hp", text("25")}}))},
                  {"wave", engine::Value(engine::ValueVector{
                               engine::Value(dict({{"enemys", text("2,,5,")}})),
                               engine::Value(dict({{"duration", text("3")}}))})}}));
  Editor_Enter_Layer* e = open(0);
  EXPECT_EQ(e->map_hp, 25);
  EXPECT_EQ(e->map_gold, 0);
  EXPECT_EQ(e->map_barrier_gold_scale, 0);
  EXPECT_EQ(e->map_barrier_hp_scale, 0);
  EXPECT_EQ(e->wave_duration_array, (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(e->wave_scale_array, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(e->wave_goldscale_array, (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(e->wave_wayindex_array, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(e->wave_enemy_id_array, (std::vector<std::vector<std::string>>{{"2", "5"}, {}}));
  EXPECT_TRUE(e->file_barrier_array.empty());

  // The empty pieces of "2,,5," were dropped on reading, so the list is joined again from 2 and 5
  // alone and the stray commas are gone from the file.
  e->writeFile();
  EXPECT_EQ(listOf(written(), "wave")[0].asValueMap().at("enemys"), text("2,5"));
}

TEST_F(EditorTest, TheShippedCopyIsReadUntilTheWrittenOneExistsAndIsNeverWritten) {
  shipLevel(dict({{"map", engine::Value(dict({{"hp", text("42")}}))}}));
  const std::string shippedPath = shipped() + Editor_Enter_Layer::shippedFileName();
  // Taken before the editor opens, so that a write during opening would show as well as one during
  // the save.
  const auto before = std::filesystem::last_write_time(shippedPath);

  Editor_Enter_Layer* e = open(Editor_Enter_Layer::kBaseValues);
  EXPECT_EQ(e->map_hp, 42);
  e->map_hp = 7;
  // The number and its text are set together. The round trip above shows that hp is saved as the
  // text that was read ("25", not "25.000000"), so changing map_hp alone is not enough to change
  // the file.
  e->file_map_dict["hp"] = text("7.000000");
  e->writeFile();
  EXPECT_EQ(std::filesystem::last_write_time(shippedPath), before);
  // The content is compared as well as the time, because a rewrite within one step of the file
  // system's clock could leave the time unchanged.
  EXPECT_EQ(engine::FileUtils::getInstance()->getValueMapFromFile(shippedPath).at("map"),
            engine::Value(dict({{"hp", text("42")}})));

  // Opening the same level again now finds the written copy first and reads 7, although the
  // shipped file still says 42.
  EXPECT_EQ(open(Editor_Enter_Layer::kBaseValues)->map_hp, 7);
}

TEST_F(EditorTest, AFailedWriteShowsNoBanner) {
  Editor_Enter_Layer* e = open(0);
  std::filesystem::remove_all(root_ / "writable");  // the folder is gone: the write fails
  // A plain file under the folder's name also keeps the folder from being created again, so the
  // write cannot succeed by making its own directory.
  std::ofstream(root_ / "writable") << "a file where the folder was";
  engine::Log::startCapture();
  // The save banner is added as a child of the layer, so the child count tells whether one was
  // shown. It must be read before the write.
  const std::size_t children = e->getChildrenCount();
  e->writeFile();
  EXPECT_TRUE(engine::Log::capturedContains("文件写入失败"));
  engine::Log::stopCapture();
  EXPECT_EQ(e->getChildrenCount(), children);

  // Once the folder is back, the same layer saves normally: a failed write leaves nothing behind
  // that blocks the next one.
  std::filesystem::remove(root_ / "writable");
  std::filesystem::create_directories(root_ / "writable");
  e->writeFile();
  EXPECT_EQ(e->getChildrenCount(), children + 1);  // the save banner
}

TEST_F(EditorTest, AWrittenCopyThatCannotBeReadIsNeverReplacedByTheEmptyModel) {
  // Cut off mid-way (a crash of another tool, a bad hand edit): the waves and
  // barriers it held are still in it for whoever mends it by hand.
  const std::string damaged =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>wave</key>\n\t<array>\n\t\t<dict>\n\t\t\t<key>enemys</key>\n"
      "\t\t\t<string>3,3,7</string>\n";
  // Two ways for a file to have content but give no level: XML that ends before its tags are
  // closed, and a complete plist whose root is an array instead of a dictionary.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"cut off", damaged}, {"an array", "<plist><array/></plist>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before open() reads it.
    std::ofstream(writtenFile(), std::ios::trunc) << c.text;
    for (const int view : {Editor_Enter_Layer::kBaseValues, Editor_Enter_Layer::kWaves,
                           Editor_Enter_Layer::kBarriers}) {
      Editor_Enter_Layer* e = open(view);
      const std::size_t children = e->getChildrenCount();
      // Capture starts only after open(), so the failure message found below comes from the write
      // and not from reading the damaged file.
      engine::Log::startCapture();
      e->writeFile();
      EXPECT_TRUE(engine::Log::capturedContains("文件写入失败"));
      engine::Log::stopCapture();
      EXPECT_EQ(e->getChildrenCount(), children);  // no save banner
      EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(writtenFile()), c.text);
    }
  }

  // A damaged shipped copy is never written, so saving from it loses nothing.
  std::filesystem::remove(writtenFile());
  // With the written copy removed, this damaged text is what the editor reads. It yields no base
  // values, so the save creates a written file with the default hp of 10.
  shipText(Editor_Enter_Layer::shippedFileName(), damaged);
  open(Editor_Enter_Layer::kBaseValues)->writeFile();
  EXPECT_EQ(dictOf(written(), "map").at("hp"), text("10.000000"));

  // An empty dictionary or an empty file holds nothing to lose: saved as a new level.
  for (const char* nothing : {"<plist><dict/></plist>", ""}) {
    std::ofstream(writtenFile(), std::ios::trunc) << nothing;
    open(Editor_Enter_Layer::kBaseValues)->writeFile();
    EXPECT_EQ(dictOf(written(), "map").at("hp"), text("10.000000")) << nothing;
  }
}
