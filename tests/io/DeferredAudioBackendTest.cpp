#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/io/DeferredAudioBackend.h"
#include "engine/io/SilentAudioBackend.h"

using engine::AudioBackend;
using engine::DeferredAudioBackend;
using engine::EffectState;
using engine::Log;
using engine::SilentAudioBackend;
using iotest::TempDir;

namespace {

// An output that cannot decode anything: what a real device says of a
// corrupt file the stand-in could not tell from a good one.
class RefusingOutput : public SilentAudioBackend {
 public:
  bool loadMusic(const std::string&, std::string* error) override {
    *error = "not a sound file";
    return false;
  }
};

// An output whose opening is held until the test lets it go; a call that
// waited for it would hold the test until the time-out, which is recorded.
template <typename Output = SilentAudioBackend>
struct HeldOpening {
  std::promise<void> letGo;
  std::shared_future<void> gate = letGo.get_future().share();
  std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);

  DeferredAudioBackend::Opener opener() const {
    return [gate = gate, timedOut = timedOut]() -> std::unique_ptr<AudioBackend> {
      if (gate.wait_for(std::chrono::seconds(5)) != std::future_status::ready) *timedOut = true;
      return std::make_unique<Output>();
    };
  }
};

}  // namespace

// A level starts by stopping every effect and starting its music before its
// first frame: none of it may wait for the sound device to be found, and
// what plays reads the same before and after the device opens.
TEST(DeferredAudio, NothingWaitsForTheOutputAndItsStateCarriesOver) {
  TempDir dir;
  const std::string music = dir.write("music.wav", "RIFF....");
  const std::string click = dir.write("click.wav", "RIFF....");
  HeldOpening<> held;
  DeferredAudioBackend audio(held.opener());
  audio.stopAllEffects();
  audio.stopMusic();
  audio.setEffectsVolume(0.25f);
  std::string error;
  ASSERT_TRUE(audio.loadMusic(music, &error));
  ASSERT_TRUE(audio.playMusic(music, true));
  ASSERT_TRUE(audio.loadEffect(click, &error));
  ASSERT_TRUE(audio.playEffect(1, click, true, 0.f, 0.5f));
  ASSERT_TRUE(audio.playEffect(2, click, true, 0.f, 1.f));
  audio.pauseEffect(2);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.effectState(1), EffectState::Playing);
  EXPECT_EQ(audio.effectState(2), EffectState::Paused);
  EXPECT_FLOAT_EQ(audio.effectOutputVolume(1), 0.125f);
  held.letGo.set_value();

  EXPECT_TRUE(audio.isSilent());  // waits for the output: the calls are handed over
  EXPECT_FALSE(*held.timedOut) << "a call waited for the output to open";
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.effectState(1), EffectState::Playing);
  EXPECT_EQ(audio.effectState(2), EffectState::Paused);
  EXPECT_FLOAT_EQ(audio.effectOutputVolume(1), 0.125f);
}

// A missing file is refused at once, as the output would; a file only the
// output finds unusable is logged when the call reaches it.
TEST(DeferredAudio, FilesAreCheckedAtOnceAndTheOutputsRefusalIsLogged) {
  TempDir dir;
  const std::string corrupt = dir.write("corrupt.ogg", "not a sound");
  HeldOpening<RefusingOutput> held;
  DeferredAudioBackend audio(held.opener());
  std::string error;
  EXPECT_FALSE(audio.loadEffect(dir.path() + "missing.wav", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(audio.loadMusic(corrupt, &error));
  Log::setQuiet(true);
  Log::startCapture();
  held.letGo.set_value();
  EXPECT_TRUE(audio.isSilent());
  EXPECT_TRUE(Log::capturedContains("cannot play " + corrupt + ": not a sound file"));
  Log::stopCapture();
  Log::setQuiet(false);
}
