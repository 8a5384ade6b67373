#pragma once
// Sound through SDL_mixer: effects are decoded once and played on mixer
// channels, the background music is streamed.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  /// Null with *error when there is no usable sound device.
  static std::unique_ptr<MixerAudioBackend> open(std::string* error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  bool loadEffect(const std::string& path, std::string* error) override;
  bool playEffect(unsigned id, const std::string& path, bool loop, float pan, float gain) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void setEffectsVolume(float volume) override;
  EffectState effectState(unsigned id) const override;
  float effectOutputVolume(unsigned id) const override;

  bool loadMusic(const std::string& path, std::string* error) override;
  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override { Mix_HaltMusic(); }
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  bool isSilent() const override { return false; }

 private:
  MixerAudioBackend() = default;
  /// The channel playing (or paused on) id, -1 when there is none.
  int channelOf(unsigned id) const;
  int startOnFreeChannel(Mix_Chunk* chunk, bool loop);

  struct Channel {
    unsigned id = 0;
    float gain = 1.f;
  };
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> music_;
  std::vector<Channel> channels_;
  float effectsVolume_ = 1.f;
};

}  // namespace engine
