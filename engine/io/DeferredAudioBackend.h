#pragma once
// A sound output opened on a thread of its own. Until it is open, preloads
// are only noted (and handed over, in order, once it is); anything else waits
// for it. The opened output is used from the calling thread only.

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/AudioBackend.h"

namespace engine {

class DeferredAudioBackend : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;
  /// Starts `open` at once on its own thread; it must not return null.
  explicit DeferredAudioBackend(Opener open);
  ~DeferredAudioBackend() override;

  bool preloadEffect(const std::string& path, std::string* error) override;
  bool preloadMusic(const std::string& path, std::string* error) override;
  bool loadEffect(const std::string& path, std::string* error) override {
    return opened().loadEffect(path, error);
  }
  bool playEffect(unsigned id, const std::string& path, bool loop, float pan, float gain) override {
    return opened().playEffect(id, path, loop, pan, gain);
  }
  void pauseEffect(unsigned id) override { opened().pauseEffect(id); }
  void resumeEffect(unsigned id) override { opened().resumeEffect(id); }
  void stopEffect(unsigned id) override { opened().stopEffect(id); }
  void stopAllEffects() override { opened().stopAllEffects(); }
  void setEffectsVolume(float volume) override { opened().setEffectsVolume(volume); }
  EffectState effectState(unsigned id) const override { return opened().effectState(id); }
  float effectOutputVolume(unsigned id) const override { return opened().effectOutputVolume(id); }

  bool loadMusic(const std::string& path, std::string* error) override {
    return opened().loadMusic(path, error);
  }
  bool playMusic(const std::string& path, bool loop) override {
    return opened().playMusic(path, loop);
  }
  void stopMusic() override { opened().stopMusic(); }
  void pauseMusic() override { opened().pauseMusic(); }
  void resumeMusic() override { opened().resumeMusic(); }
  bool isMusicPlaying() const override { return opened().isMusicPlaying(); }
  void setMusicVolume(float volume) override { opened().setMusicVolume(volume); }
  void finishMusicForTests() override { opened().finishMusicForTests(); }
  bool isSilent() const override { return opened().isSilent(); }

 private:
  struct Preload {
    bool music = false;
    std::string path;
  };
  /// The output once it is open (waiting for it), with the noted preloads handed over.
  AudioBackend& opened() const;
  /// The output when it is open already, else null.
  AudioBackend* openedIfReady() const;

  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> backend_;
  mutable std::vector<Preload> noted_;
};

}  // namespace engine
