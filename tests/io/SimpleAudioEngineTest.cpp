/*
 * Runs the audio engine on WAV files generated on the spot, mostly twice: with the silent backend
 * and with SDL_mixer. The engine is a single instance made on first use and dropped by end(), and
 * the backend choice, driver variable and silent flag must be set before that first use. Checks
 * read the engine's state, the recorded list of calls and the captured log. Since these settings
 * outlive a test, each test ends the engine when done, and the fixture also puts the backend
 * choice and file search back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"

using engine::AudioCall;
using engine::EffectState;
using engine::FileUtils;
using engine::Log;
using engine::SimpleAudioEngine;
using iotest::TempDir;

namespace {

// A mono 16-bit PCM WAV of silence lasting `seconds`.
std::string silentWav(double seconds) {
  const uint32_t rate = 22050;
  // Fractions are cut off: 0.5 s gives 11025 samples, so 22050 bytes.
  const auto samples = static_cast<uint32_t>(rate * seconds);
  const uint32_t dataBytes = samples * 2;
  std::string wav;
  const auto u32 = [&wav](uint32_t v) {
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's order.
    for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto u16 = [&wav](uint16_t v) {
    wav += static_cast<char>(v & 0xFF);
    wav += static_cast<char>(v >> 8);
  };
  wav += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  u32(36 + dataBytes);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second: 22050 frames of 2 bytes each. The next two fields are the bytes per frame
  // and the bits per sample.
  u32(rate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(dataBytes);
  // Zero is the midpoint of signed 16-bit samples, hence silence.
  wav.append(dataBytes, '\0');
  return wav;
}

// Each test runs against the silent backend and against SDL_mixer (on the
// dummy driver when no other is set).
class AudioTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that is already set in the environment. This must come before
    // getInstance, which starts the search for a device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::setQuiet(true);
    FileUtils::getInstance()->reset();
    // Together with the "sound" entry below, this lets "water.wav" resolve to sound/water.wav in
    // the temporary directory.
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    FileUtils::getInstance()->addSearchResolutionsOrder("sound");  // bare names
    dir.write("sound/water.wav", silentWav(0.5));
    dir.write("sound/click.wav", silentWav(0.05));
    dir.write("sound/music.wav", silentWav(0.5));
    // Chosen before the engine is made below, so that the new engine starts on the wanted backend.
    SimpleAudioEngine::useRecordingBackendForTests(silent());
    SimpleAudioEngine::setRecordingCalls(true);
    SimpleAudioEngine::clearRecordedCalls();
    audio = SimpleAudioEngine::getInstance();
    // The engine falls back to silence when no device opens. Without this check the mixer runs
    // could pass without having touched SDL_mixer.
    ASSERT_EQ(audio->isSilent(), silent()) << "the dummy sound driver did not open";
  }
  void TearDown() override {
    // Ends the engine while the temporary files still exist; the directory goes later, with the
    // fixture object.
    SimpleAudioEngine::end();
    SimpleAudioEngine::useRecordingBackendForTests(false);
    FileUtils::getInstance()->reset();
    Log::setQuiet(false);
  }

  bool silent() const { return GetParam(); }

  TempDir dir;
  SimpleAudioEngine* audio = nullptr;
};

// Names the two runs of a test in gtest's output, in place of bare indices.
std::string backendName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Silent" : "Mixer";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backends, AudioTest, ::testing::Bool(), backendName);

TEST_P(AudioTest, RecordsEveryCallWithItsArgumentsAndTheVolumeInForce) {
  const unsigned first = audio->playEffect("sound/click.wav");
  audio->setEffectsVolume(0.5f);
  const unsigned water = audio->playEffect("water.wav", true, 1.5f, -0.5f, 0.8f);
  audio->pauseEffect(water);
  EXPECT_NE(first, 0u);
  EXPECT_NE(water, 0u);
  EXPECT_NE(first, water);

  // The list is in call order: play, volume change, play, pause. Paths are recorded as given, not
  // as resolved.
  const std::vector<AudioCall> calls = SimpleAudioEngine::recordedCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].op, "playEffect");
  EXPECT_EQ(calls[0].path, "sound/click.wav");
  EXPECT_EQ(calls[0].id, first);
  EXPECT_FLOAT_EQ(calls[0].volume, 1.f);
  EXPECT_EQ(calls[1].op, "setEffectsVolume");
  EXPECT_FLOAT_EQ(calls[1].volume, 0.5f);
  EXPECT_EQ(calls[2].path, "water.wav");
  EXPECT_TRUE(calls[2].loop);
  EXPECT_FLOAT_EQ(calls[2].pitch, 1.5f);
  EXPECT_FLOAT_EQ(calls[2].pan, -0.5f);
  EXPECT_FLOAT_EQ(calls[2].gain, 0.8f);
  // The volume is the engine-wide one at the moment of the call, kept apart from the effect's own
  // gain of 0.8. The first play, made before the change, still shows 1.
  EXPECT_FLOAT_EQ(calls[2].volume, 0.5f);
  EXPECT_EQ(calls[3].op, "pauseEffect");
  EXPECT_EQ(calls[3].id, water);
}

TEST_P(AudioTest, EffectsVolumeIsEngineWideAndReachesPlayingEffects) {
  const unsigned quiet = audio->playEffect("sound/water.wav", true, 1.f, 0.f, 0.5f);
  // Output is gain times engine volume. The tolerance is for SDL_mixer, which holds volume in
  // steps of 1/128: 0.2 becomes 25/128, about 0.195.
  EXPECT_NEAR(audio->getEffectOutputVolume(quiet), 0.5f, 0.01f);
  audio->setEffectsVolume(0.4f);
  EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.4f);
  EXPECT_NEAR(audio->getEffectOutputVolume(quiet), 0.2f, 0.01f);
  const unsigned full = audio->playEffect("sound/water.wav", true);
  EXPECT_NEAR(audio->getEffectOutputVolume(full), 0.4f, 0.01f);
  audio->setEffectsVolume(1.f);
  // Back at 1 the effect returns to its own 0.5, so changing the engine volume must not overwrite
  // the gain.
  EXPECT_NEAR(audio->getEffectOutputVolume(quiet), 0.5f, 0.01f);
  EXPECT_NEAR(audio->getEffectOutputVolume(full), 1.f, 0.01f);
}

TEST_P(AudioTest, PausesResumesAndStopsOneEffectOrAll) {
  // Looped, so that the half-second file cannot run out by itself during the checks.
  const unsigned a = audio->playEffect("sound/water.wav", true);
  const unsigned b = audio->playEffect("sound/water.wav", true);
  audio->pauseEffect(a);
  EXPECT_EQ(audio->getEffectState(a), EffectState::Paused);
  EXPECT_EQ(audio->getEffectState(b), EffectState::Playing);
  audio->resumeEffect(a);
  EXPECT_EQ(audio->getEffectState(a), EffectState::Playing);
  audio->stopEffect(b);
  // A stopped effect reports None, the same as an id that was never given.
  EXPECT_EQ(audio->getEffectState(b), EffectState::None);
  EXPECT_EQ(audio->getEffectState(a), EffectState::Playing);
  audio->stopAllEffects();
  EXPECT_EQ(audio->getEffectState(a), EffectState::None);
  // Ids that were never given do nothing.
  audio->pauseEffect(0);
  audio->stopEffect(12345);
}

TEST_P(AudioTest, MusicPlaysPausesResumesStopsAndIsReplaced) {
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->preloadBackgroundMusic("sound/music.wav");
  audio->playBackgroundMusic("sound/music.wav", true);
  audio->setBackgroundMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  // Starting a track replaces the current one without a stop in between.
  audio->playBackgroundMusic("sound/water.wav", false);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // A track that cannot be found replaces the old one with silence.
  audio->playBackgroundMusic("sound/music.wav", true);
  // The old track must not go on playing when its replacement cannot be loaded.
  audio->playBackgroundMusic("sound/none.mp3", true);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_P(AudioTest, AMissingOrUnplayableFileLogsOnceAndPlaysNothing) {
  dir.write("sound/empty.mp3", "");
  dir.write("sound/corrupt.mp3", std::string(4096, 'x'));
  Log::startCapture();
  audio->preloadEffect("sound/gone.mp3");
  // The preload and three plays of the same missing file share a single log line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(audio->playEffect("sound/gone.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("sound/empty.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("sound/empty.mp3"), 0u);
  audio->preloadBackgroundMusic("sound/gone2.mp3");
  audio->playBackgroundMusic("sound/gone2.mp3");
  // The silent backend does not decode, so it cannot notice that this file is corrupt.
  if (!silent()) {
    EXPECT_EQ(audio->playEffect("sound/corrupt.mp3"), 0u);
  }
  const auto lines = Log::stopCapture();
  // One line each for gone, empty and gone2, plus corrupt when SDL_mixer decodes it.
  EXPECT_EQ(lines.size(), silent() ? 3u : 4u);
  EXPECT_EQ(audio->getEffectState(0), EffectState::None);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // Playable files still play afterwards.
  EXPECT_NE(audio->playEffect("sound/click.wav"), 0u);
}

// Preloading hands the decoding to the background: a preloaded effect plays at
// once when asked, a broken one is reported once (at its first play on a
// sound device), and ending the engine while effects decode neither hangs nor leaks.
TEST_P(AudioTest, PreloadedEffectsPlayWhenAskedAndABrokenOneIsReportedOnce) {
  dir.write("sound/corrupt.wav", "RIFF" + std::string(4096, 'x'));
  for (int i = 0; i < 8; ++i) dir.write("sound/e" + std::to_string(i) + ".wav", silentWav(0.2));
  Log::startCapture();
  for (int i = 0; i < 8; ++i) audio->preloadEffect("sound/e" + std::to_string(i) + ".wav");
  audio->preloadEffect("sound/corrupt.wav");
  for (int i = 0; i < 8; ++i) {
    // Played right after the preload, when decoding may still be running; the play must still give
    // a valid id and a playing effect.
    const unsigned id = audio->playEffect("sound/e" + std::to_string(i) + ".wav", true);
    EXPECT_NE(id, 0u) << i;
    EXPECT_EQ(audio->getEffectState(id), EffectState::Playing) << i;
  }
  if (!silent()) {  // the silent backend does not decode
    EXPECT_EQ(audio->playEffect("sound/corrupt.wav"), 0u);
    EXPECT_EQ(audio->playEffect("sound/corrupt.wav"), 0u);
  }
  // The preload of the broken file and its two plays add up to one line.
  EXPECT_EQ(Log::stopCapture().size(), silent() ? 0u : 1u);

  // Longer, unused files make it likely that decoding is still under way when end() is called.
  for (int i = 0; i < 8; ++i) dir.write("sound/f" + std::to_string(i) + ".wav", silentWav(1.0));
  for (int i = 0; i < 8; ++i) audio->preloadEffect("sound/f" + std::to_string(i) + ".wav");
  SimpleAudioEngine::end();
  // The last file queued before the end must still play on the new engine, so nothing half-decoded
  // may carry over.
  EXPECT_NE(SimpleAudioEngine::getInstance()->playEffect("sound/f7.wav"), 0u);
}

TEST_P(AudioTest, EndStopsEverythingAndTheNextUseMakesANewEngine) {
  const unsigned water = audio->playEffect("sound/water.wav", true);
  audio->playBackgroundMusic("sound/music.wav", true);
  audio->setEffectsVolume(0.3f);
  SimpleAudioEngine::end();
  // The fixture's own pointer belongs to the ended engine and must not be used from here on.
  SimpleAudioEngine* again = SimpleAudioEngine::getInstance();
  EXPECT_FALSE(again->isBackgroundMusicPlaying());
  EXPECT_EQ(again->getEffectState(water), EffectState::None);
  // Volume is engine state and starts at 1 again; the 0.3 is gone.
  EXPECT_FLOAT_EQ(again->getEffectsVolume(), 1.f);
  // The record survives the engine. Reading state adds no entries, so "end" is still the last one;
  // it has to be checked before the next play.
  EXPECT_EQ(SimpleAudioEngine::recordedCalls().back().op, "end");
  EXPECT_NE(again->playEffect("sound/water.wav"), 0u);
}

TEST(AudioMixer, AFinishedEffectsIdNoLongerReachesTheChannelsNextEffect) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempDir dir;
  dir.write("short.wav", silentWav(0.02));
  dir.write("long.wav", silentWav(0.5));
  SimpleAudioEngine::useRecordingBackendForTests(false);
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
  ASSERT_FALSE(audio->isSilent());
  const unsigned shortId = audio->playEffect(dir.path() + "short.wav");
  // Waits for a 0.02 s sound in steps of 10 ms, giving up after about a second.
  for (int i = 0; i < 100 && audio->getEffectState(shortId) != EffectState::None; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(audio->getEffectState(shortId), EffectState::None);
  const unsigned longId = audio->playEffect(dir.path() + "long.wav", true);
  // The long effect may now occupy the channel the short one used, so the old id must not be
  // mapped to that channel any more.
  audio->pauseEffect(shortId);
  audio->stopEffect(shortId);
  EXPECT_EQ(audio->getEffectState(longId), EffectState::Playing);
  SimpleAudioEngine::end();
}

TEST(AudioFallback, NoSoundDevicePlaysSilentlyInsteadOfFailing) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, since the pointer from getenv may not stay valid after setenv.
  const std::string previous = saved ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SimpleAudioEngine::useRecordingBackendForTests(false);
  Log::setQuiet(true);
  Log::startCapture();
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
  EXPECT_TRUE(audio->isSilent());  // the device is looked for beside the launch: this waits
  // Asked before stopCapture, while the capture is still running.
  EXPECT_TRUE(Log::capturedContains("no sound device"));
  Log::stopCapture();
  TempDir dir;
  const unsigned id = audio->playEffect(dir.write("a.wav", silentWav(0.1)), true);
  // The silent backend hands out real ids and states, so callers need no special path.
  EXPECT_NE(id, 0u);
  EXPECT_EQ(audio->getEffectState(id), EffectState::Playing);
  SimpleAudioEngine::end();
  // Unset and empty are different, hence the two branches. Left in place, the bogus driver would
  // also defeat later tests, whose setenv does not overwrite.
  if (saved) {
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  Log::setQuiet(false);
}

// A run nobody listens to (headless) plays silently even where a sound
// device would open, and does not go looking for one.
TEST(AudioFallback, ARunThatPlaysSilentlyLooksForNoDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that opens
  SimpleAudioEngine::useRecordingBackendForTests(false);
  Log::setQuiet(true);
  Log::startCapture();
  // Has to be set before the engine is made.
  SimpleAudioEngine::playSilently(true);
  SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
  EXPECT_TRUE(audio->isSilent());
  SimpleAudioEngine::end();
  // Turned off only after end(), so the next getInstance makes a new engine that does open the
  // dummy device.
  SimpleAudioEngine::playSilently(false);
  EXPECT_FALSE(SimpleAudioEngine::getInstance()->isSilent())
      << "the dummy sound driver did not open";
  SimpleAudioEngine::end();
  // Covers both engines: the silent one did not search, and the second one found its device.
  EXPECT_FALSE(Log::capturedContains("no sound device"));
  Log::stopCapture();
  Log::setQuiet(false);
}
