#pragma once
// Sound through SDL_mixer: effects are decoded once and played on mixer
// channels, the background music is streamed. Preloaded effects are decoded
// by a worker thread, so a launch that preloads every sound does not wait
// for them; playing one waits only for its own decoding.

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
  bool preloadEffect(const std::string& path, std::string* error) override;
  bool playEffect(unsigned id, const std::string& path, bool loop, float pan, float gain) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  EffectState effectState(unsigned id) const override;
  float effectOutputVolume(unsigned id) const override;

  bool loadMusic(const std::string& path, std::string* error) override;
  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  bool isSilent() const override { return false; }

 private:
  MixerAudioBackend() = default;
  /// The channel playing (or paused on) id, -1 when there is none.
  int channelOf(unsigned id) const;
  int startOnFreeChannel(Mix_Chunk* chunk, bool loop);
  void decodeQueued();
  void stopDecoding();

  // Decoding off the main thread: paths queued, and what became of them.
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };
  std::mutex decodeMutex_;
  std::condition_variable decodeDone_;
  std::condition_variable decodeWanted_;
  std::deque<std::string> toDecode_;
  std::map<std::string, Decoded> decoded_;  // finished, not yet taken by loadEffect
  std::map<std::string, bool> decoding_;    // queued or being decoded
  bool stopping_ = false;
  std::thread decoder_;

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
