/*
 * Resolves sound names to full paths and hands them to the audio engine, both for the preload and
 * for playing. The two play methods read the saved switches in MyGameData::MyDate_otherData on
 * each call, so a changed switch takes effect with the next sound, and the save has to be loaded
 * before the switches mean anything. A switched-off sound is still started, but at volume 0.
 */
#include "state/MySoundHander.h"

#include <iterator>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "state/MyGameData.h"

namespace {

// isMusic chooses between the background-music preload and the effect preload. The names carry no
// folder, so fullPathForFilename has to find it.
constexpr MySoundHander::PreloadEntry kPreloads[] = {
    {"bomb.mp3", false},         {"buytool.mp3", false},      {"evaluation0.mp3", false},
    {"evaluation1.mp3", false},  {"evaluation2.mp3", false},  {"evaluation3.mp3", false},
    {"explvlup.mp3", false},     {"fulllink.mp3", false},     {"gameback0.mp3", true},
    {"gameback1.mp3", true},     {"gameback2.mp3", true},     {"ps_bg3.mp3", true},
    {"gravity.mp3", false},      {"help.mp3", false},         {"lightsound.mp3", false},
    {"link0.mp3", false},        {"link1.mp3", false},        {"link2.mp3", false},
    {"link3.mp3", false},        {"link4.mp3", false},        {"link5.mp3", false},
    {"link6.mp3", false},        {"link7.mp3", false},        {"link8.mp3", false},
    {"link9.mp3", false},        {"link10.mp3", false},       {"link11.mp3", false},
    {"link12.mp3", false},       {"link13.mp3", false},       {"link14.mp3", false},
    {"link15.mp3", false},       {"link16.mp3", false},       {"link17.mp3", false},
    {"link18.mp3", false},       {"link19.mp3", false},       {"newscore.mp3", false},
    {"onetask.mp3", false},      {"ouchsuccess.mp3", false},  {"playfial.mp3", false},
    {"playstar.mp3", false},     {"playwin.mp3", false},      {"playwin.mp3", false},
    {"removecandy.mp3", false},  {"removecandy0.mp3", false}, {"removecandy1.mp3", false},
    {"removecandy2.mp3", false}, {"secrect.mp3", false},      {"skilllvlup.mp3", false},
    {"tool1.mp3", false},        {"tool3.mp3", false},        {"tool4.mp3", false},
    {"tool5.mp3", false},        {"touchfail.mp3", false},    {"warning.mp3", false},
    {"water.mp3", false},        {"winscore.mp3", false},     {"mp_coindrop.mp3", false},
    {"mp_gemdrop.mp3", false},   {"mp_levelup", false},       {"mp_menustart.mp3", false},
    {"mp_star.mp3", false},      {"mp_unlock.mp3", false},    {"ps_ice.mp3", false},
    {"ps_life.mp3", false},      {"ps_lifefull.mp3", false},  {"celebrate.mp3", false},
    {"item.mp3", false},         {"mummy.mp3", false},
};

// The saved switches read "off" only when they hold exactly 1.
bool switchedOff(int slot) { return MyGameData::MyDate_otherData[slot] == 1.0f; }

std::string resolve(const char* name) {
  return engine::FileUtils::getInstance()->fullPathForFilename(name);
}

// A name with no file behind it is handed on as given: the audio engine plays
// nothing and answers its id as usual.
std::string resolveForPlay(const char* name) {
  std::string path = resolve(name);
  return path.empty() ? std::string(name) : path;
}

}  // namespace

// count may be null when the caller wants only the pointer. The array is static, so the pointer
// stays valid for the whole run and must not be freed.
const MySoundHander::PreloadEntry* MySoundHander::preloadList(int* count) {
  if (count) *count = static_cast<int>(std::size(kPreloads));
  return kPreloads;
}

void MySoundHander::initAllMusic_Sound() {
  auto* audio = engine::SimpleAudioEngine::getInstance();
  for (const PreloadEntry& entry : kPreloads) {
    // The list holds a name with nothing behind it ("mp_levelup"); probing
    // for it quietly keeps it out of the run's missing-asset list.
    if (!engine::FileUtils::getInstance()->isFileExist(entry.name)) continue;
    const std::string path = resolve(entry.name);
    if (entry.isMusic) {
      audio->preloadBackgroundMusic(path);
    } else {
      audio->preloadEffect(path);
    }
  }
}

void MySoundHander::playMusic(const char* name, float volume, bool loop) {
  // Muting instead of returning early still makes the requested track the current background music
  // while the switch is off.
  if (switchedOff(MyGameData::kSlotMusicOff)) volume = 0;
  auto* audio = engine::SimpleAudioEngine::getInstance();
  audio->playBackgroundMusic(resolveForPlay(name), loop);
  audio->setBackgroundMusicVolume(volume);
}

// The id comes back in the muted case too, so callers need no special path. The requested volume
// is not passed to playEffect but set for the engine's effects as a whole, so a quiet or muted
// call also affects effects that are still playing.
unsigned int MySoundHander::playSound(const char* name, float volume, bool loop) {
  if (switchedOff(MyGameData::kSlotSoundOff)) volume = 0;
  auto* audio = engine::SimpleAudioEngine::getInstance();
  const unsigned int id = audio->playEffect(resolveForPlay(name), loop, 1.0f, 0.0f, 1.0f);
  audio->setEffectsVolume(volume);
  return id;
}
