// The editor's level file "levelData%d.plist": reading it into the layer's
// model at every set-up, writing it from the model, the enemy-list splitting
// and the save banner.

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/extra/TextField.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "engine/render/LayerColor.h"

namespace {

// The four base values: their keys in "map" and the defaults of a level
// whose file has no "map".
struct BaseValue {
  // The fallback applies only when the file has no "map" dictionary at all, not when a single key
  // is missing from it.
  const char* key;
  float Editor_Enter_Layer::*member;
  float fallback;
};
constexpr BaseValue kBaseValueTable[] = {
    {"hp", &Editor_Enter_Layer::map_hp, 10},
    {"gold", &Editor_Enter_Layer::map_gold, 500},
    {"barrier_gold_scale", &Editor_Enter_Layer::map_barrier_gold_scale, 1},
    {"barrier_hp_scale", &Editor_Enter_Layer::map_barrier_hp_scale, 1},
};

// The value texts of a wave and what a missing key reads as.
struct WaveValue {
  // Each list holds one text per wave, so the same index in all of them belongs to the same wave.
  const char* key;
  std::vector<std::string> Editor_Enter_Layer::*list;
  const char* fallback;
};
constexpr WaveValue kWaveValues[] = {
    {"duration", &Editor_Enter_Layer::wave_duration_array, "1"},
    {"scale", &Editor_Enter_Layer::wave_scale_array, "1"},
    {"goldscale", &Editor_Enter_Layer::wave_goldscale_array, "1"},
    {"wayindex", &Editor_Enter_Layer::wave_wayindex_array, "0"},
};

/// A leaf as text whatever its kind; containers and absent values read as "".
std::string leafText(const engine::ValueMap& dict, const std::string& key) {
  const auto it = dict.find(key);
  if (it == dict.end()) return "";
  const engine::Value::Type type = it->second.getType();
  if (type == engine::Value::Type::Map || type == engine::Value::Type::Vector ||
      type == engine::Value::Type::Null) {
    return "";
  }
  return it->second.asString();
}

float textToFloat(const std::string& text) { return engine::Value(text).asFloat(); }

/// Whether a level file that read as no dictionary really holds nothing: an
/// empty file or an empty dictionary, as opposed to a damaged one.
bool holdsNothing(const std::string& text) {
  // Asked only after the file gave an empty dictionary, so text that still parses as a dictionary
  // is taken to be an empty one.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return true;
  return engine::Plist::parse(text).getType() == engine::Value::Type::Map;
}

}  // namespace

// Scene 2, level 3 is file 13. Numbers stay distinct for levels 0 to 4 only: scene 0 level 5 and
// scene 1 level 0 both give 5. Widening before the multiplication keeps a large typed scene number
// from overflowing int.
long long Editor_Enter_Layer::fileNumber() {
  return static_cast<long long>(SceneNumber) * 5 + LevelNumber;
}

// Full path in the writable directory. readFile tries it first, and it is the only place writeFile
// writes to.
std::string Editor_Enter_Layer::writtenFileName() {
  return editor::format("%slevelData%lld%s",
                        engine::FileUtils::getInstance()->getWritablePath().c_str(), fileNumber(),
                        ".plist");
}

// A bare name without a directory, left to FileUtils to find; used only when the level has no
// written file yet.
std::string Editor_Enter_Layer::shippedFileName() {
  return editor::format("levelData%lld%s", fileNumber(), ".plist");
}

// Reads the leading number and ignores what follows: "12abc" gives 12 and "-3" gives -3, while
// empty text gives 0.
int Editor_Enter_Layer::parseTypedNumber(const std::string& text) {
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would make a
  // good number look too large.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return 0;  // not a number
  // Where long is wider than int, a value can fit long and still not fit the result; where they
  // are equally wide, only ERANGE reveals the overflow.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN) {
    engine::log("输入的数字太大: %s", text.c_str());
    return 0;
  }
  return static_cast<int>(value);
}

// Appends to out without clearing it and yields no empty pieces: "1,,2," split at "," adds "1" and
// "2".
void Editor_Enter_Layer::splitString(const std::string& text, const char* delimiter,
                                     std::vector<std::string>& out) {
  const std::string delim = delimiter ? delimiter : "";
  // An empty delimiter would match at every position and the loop below would never advance, so
  // the whole text becomes one piece.
  if (delim.empty()) {
    if (!text.empty()) out.push_back(text);
    return;
  }
  std::size_t start = text.find_first_not_of(delim);
  while (start != std::string::npos) {
    const std::size_t end = text.find(delim, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return;
    start = text.find_first_not_of(delim, end);
  }
}

void Editor_Enter_Layer::readFile() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  engine::log("文件写入路径: %s", files->getWritablePath().c_str());
  std::string name = writtenFileName();
  bool found = files->isFileExist(name);
  if (!found) {
    engine::log("写入目录 文件不存在  %s ", name.c_str());
    name = shippedFileName();
    found = files->isFileExist(name);
    if (!found) engine::log("本地目录 文件也不存在  %s", name.c_str());
  }
  // A level without a file starts from the empty model.
  file_root_dict = found ? files->getValueMapFromFile(name) : engine::ValueMap();
  // Concerns only the written file, as that is the one a save would replace. A missing file, or an
  // empty shipped one, leaves the flag false and the level can be saved.
  file_unreadable = file_root_dict.empty() && name == writtenFileName() &&
                    !holdsNothing(files->getStringFromFile(name));

  const auto barriers = file_root_dict.find("barrier");
  file_barrier_array =
      barriers != file_root_dict.end() ? barriers->second.asValueVector() : engine::ValueVector();

  const auto map = file_root_dict.find("map");
  // A "map" entry that is not a dictionary is treated like a missing one and gets the defaults.
  if (map != file_root_dict.end() && map->second.getType() == engine::Value::Type::Map) {
    file_map_dict = map->second.asValueMap();
    for (const BaseValue& v : kBaseValueTable)
      this->*v.member = textToFloat(leafText(file_map_dict, v.key));
  } else {
    file_map_dict.clear();
    for (const BaseValue& v : kBaseValueTable) this->*v.member = v.fallback;
  }

  // Must come before the early return, or a level without "wave" would keep the waves of the one
  // read before.
  for (const WaveValue& v : kWaveValues) (this->*v.list).clear();
  wave_enemy_id_array.clear();
  const auto waves = file_root_dict.find("wave");
  if (waves == file_root_dict.end()) return;
  for (const engine::Value& wave : waves->second.asValueVector()) {
    const engine::ValueMap& dict = wave.asValueMap();
    // Every wave adds one text to each list even when its key is missing, and one enemy list even
    // when "enemys" is missing. writeFile and wavesDump use one index for all of them.
    for (const WaveValue& v : kWaveValues) {
      (this->*v.list).push_back(dict.count(v.key) ? leafText(dict, v.key) : v.fallback);
    }
    std::vector<std::string> enemies;
    if (dict.count("enemys")) {
      splitString(leafText(dict, "enemys"), ",", enemies);
      wave_enemy_id_array.push_back(std::move(enemies));
      engine::log("读取 兵排序数据 多少波 :%d", static_cast<int>(wave_enemy_id_array.size()));
    } else {
      wave_enemy_id_array.push_back(std::move(enemies));
    }
  }
}

void Editor_Enter_Layer::writeFile() {
  // Has to come first, because the loop further down writes the wave lists and not the fields on
  // the screen.
  if (ViewId == kWaves) takeWaveFieldTexts();
  if (file_unreadable) {
    // Whatever the damaged file still holds is worth more than the empty model.
    engine::log("文件写入失败");
    engine::log("文件无法读取, 不覆盖: %s", writtenFileName().c_str());
    return;
  }

  // A level whose base values were never saved stores the values it shows.
  engine::ValueMap map = file_map_dict;
  // Fills in missing keys only; texts already in the dictionary are written back unchanged.
  for (const BaseValue& v : kBaseValueTable) {
    if (!map.count(v.key)) map[v.key] = engine::Value(editor::format("%f", this->*v.member));
  }

  engine::ValueVector waves;
  for (std::size_t i = 0; i < wave_enemy_id_array.size(); ++i) {
    // Joins the ids with commas, the reverse of splitString: 3, 0 and 7 become "3,0,7", and a wave
    // without enemies stores empty text.
    std::string enemies;
    for (const std::string& id : wave_enemy_id_array[i])
      enemies += (enemies.empty() ? "" : ",") + id;
    engine::ValueMap wave;
    wave["enemys"] = engine::Value(enemies);
    for (const WaveValue& v : kWaveValues) wave[v.key] = engine::Value((this->*v.list)[i]);
    waves.emplace_back(std::move(wave));
  }

  // The root is put together from scratch, so a new top-level section reaches the file only if it
  // is added here.
  engine::ValueMap root;
  root["map"] = engine::Value(std::move(map));
  root["wave"] = engine::Value(std::move(waves));
  root["barrier"] = engine::Value(file_barrier_array);
  root["tower"] = engine::Value(engine::ValueVector());
  if (engine::FileUtils::getInstance()->writeValueMapToFile(root, writtenFileName())) {
    addSaveTitle();
  } else {
    engine::log("文件写入失败");
  }
}

void Editor_Enter_Layer::addSaveTitle() { showBanner("保存成功"); }

void Editor_Enter_Layer::addreadTitle() { showBanner("数据读入成功"); }

// The strip starts just below the screen, rises from y -60 to 0, stays two seconds, drops to -200
// and removes itself. The label is its child, so it moves and disappears with it.
void Editor_Enter_Layer::showBanner(const std::string& text) {
  engine::LayerColor* strip =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 210), 960 * at_xScale, 60 * at_yScale);
  strip->setPosition(editor::at(0, -60));
  addChild(strip, 208);
  engine::Label* label = editor::makeLabel(text, 40, editor::kWhite);
  label->setScale(at_minScale);
  label->setPosition(editor::at(480, 30));
  strip->addChild(label);
  strip->runAction(engine::Sequence::create(
      engine::MoveBy::create(0.1f, editor::at(0, 60)), engine::DelayTime::create(2.f),
      engine::MoveBy::create(0.2f, editor::at(0, -200)), engine::RemoveSelf::create()));
}
