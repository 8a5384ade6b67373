#pragma once
// Plays nothing but keeps the state a listener would hear: which effects are
// playing or paused at what level, and the music. Used by tests and whenever
// no sound device can be opened.

#include <map>

#include "engine/io/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  bool loadEffect(const std::string& path, std::string* error) override;
  bool playEffect(unsigned id, const std::string& path, bool loop, float pan, float gain) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopEffect(unsigned id) override { effects_.erase(id); }
  void stopAllEffects() override { effects_.clear(); }
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
  EffectState effectState(unsigned id) const override;
  float effectOutputVolume(unsigned id) const override;

  bool loadMusic(const std::string& path, std::string* error) override;
  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override { musicState_ = EffectState::None; }
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return musicState_ == EffectState::Playing; }
  void setMusicVolume(float) override {}

  void finishMusicForTests() override { musicState_ = EffectState::None; }
  bool isSilent() const override { return true; }

 private:
  struct Effect {
    float gain;
    bool loop;
    EffectState state;
  };
  // Silent one-shot effects never end by themselves; the oldest are let go
  // past this many so that a long run without sound stays small.
  static constexpr size_t kMaxKept = 1024;
  std::map<unsigned, Effect> effects_;
  float effectsVolume_ = 1.f;
  EffectState musicState_ = EffectState::None;
};

}  // namespace engine
