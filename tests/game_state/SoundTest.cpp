/*
 * Checks how MySoundHander turns the sound and music switches of MyGameData into engine volumes. A
 * recording backend stands in for real audio, so the tests set a switch slot, play something, and
 * then read the volume or go through the recorded calls. A switched-off sound is still started,
 * with the engine volume at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/io/SimpleAudioEngine.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

using engine::AudioCall;
using engine::SimpleAudioEngine;

class Sound : public GameStateFixture {
 protected:
  void SetUp() override {
    GameStateFixture::SetUp();
    SimpleAudioEngine::useRecordingBackendForTests(true);
    MyGameData::reSetData();
    // Comes last, so that calls made during the set-up don't count as part of a test.
    SimpleAudioEngine::clearRecordedCalls();
  }
  void TearDown() override {
    SimpleAudioEngine::useRecordingBackendForTests(false);
    GameStateFixture::TearDown();
  }
  static float effectsVolume() { return SimpleAudioEngine::getInstance()->getEffectsVolume(); }
  static float musicVolume() {
    return SimpleAudioEngine::getInstance()->getBackgroundMusicVolume();
  }
};

TEST_F(Sound, EffectVolumeIsEngineWideAndFollowsTheSwitch) {
  struct Case {
    float soundSwitch;
    float volume;
    float expected;
  };
  // Only 1 mutes in these rows; a switch value of 2 plays at the given volume just as 0 does.
  const Case cases[] = {{0, 0.5f, 0.5f}, {0, 1, 1}, {1, 1, 0}, {2, 0.75f, 0.75f}};
  for (const Case& c : cases) {
    MyGameData::MyDate_otherData[MyGameData::kSlotSoundOff] = c.soundSwitch;
    MySoundHander::playSound("sound/ouchsuccess.mp3", c.volume, false);
    EXPECT_FLOAT_EQ(effectsVolume(), c.expected) << c.soundSwitch << "/" << c.volume;
  }
}

TEST_F(Sound, LoopedEffectStartsEvenWhenSoundIsOff) {
  MyGameData::MyDate_otherData[MyGameData::kSlotSoundOff] = 1;
  MySoundHander::playSound("sound/water.mp3", 1, true);
  std::vector<AudioCall> plays;
  for (const AudioCall& c : SimpleAudioEngine::recordedCalls()) {
    if (c.op == "playEffect") plays.push_back(c);
  }
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].pitch, 1);
  EXPECT_EQ(plays[0].pan, 0);
  // The effect itself keeps full gain, and the silence comes from the engine-wide volume alone.
  // The loop is therefore already running if that volume is raised later.
  EXPECT_EQ(plays[0].gain, 1);
  EXPECT_EQ(effectsVolume(), 0);
}

TEST_F(Sound, MusicPlaysSilentlyWhileSwitchedOff) {
  MyGameData::MyDate_otherData[MyGameData::kSlotMusicOff] = 1;
  MySoundHander::playMusic("sound/gameback1.mp3", 0.5f, false);
  EXPECT_EQ(musicVolume(), 0);
  MyGameData::MyDate_otherData[MyGameData::kSlotMusicOff] = 0;
  MySoundHander::playMusic("sound/gameback0.mp3", 0.5f, true);
  EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
  int tracks = 0;
  // The comparison adds 0 or 1. Both calls have to start a track, the silent one included.
  for (const AudioCall& c : SimpleAudioEngine::recordedCalls())
    tracks += c.op == "playBackgroundMusic";
  EXPECT_EQ(tracks, 2);
}
