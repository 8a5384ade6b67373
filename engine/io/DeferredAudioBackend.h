#pragma once
// A sound output opened on a thread of its own, so that looking for a sound
// device never holds up a frame. Until it is open, a silent stand-in answers
// every call (so what is playing reads the same as it will) and the calls are
// noted; once it is open they are handed over to it in order. Only "is there
// a device" waits for the answer. The opened output is used from the calling
// thread only.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AudioBackend.h"
#include "engine/io/SilentAudioBackend.h"

namespace engine {

class DeferredAudioBackend : public AudioBackend {
 public:
  using Opener = std::function<std::unique_ptr<AudioBackend>()>;

  /// Starts `open` at once on its own thread; a null output plays silently.
  explicit DeferredAudioBackend(Opener open);
  ~DeferredAudioBackend() override;

  bool preloadEffect(const std::string& path, std::string* error) override {
    return preload(path, error, &AudioBackend::preloadEffect);
  }
  bool preloadMusic(const std::string& path, std::string* error) override {
    return preload(path, error, &AudioBackend::preloadMusic);
  }
  bool loadEffect(const std::string& path, std::string* error) override {
    return load(path, error, &AudioBackend::loadEffect);
  }
  bool playEffect(unsigned id, const std::string& path, bool loop, float pan, float gain) override;
  void pauseEffect(unsigned id) override;
  void resumeEffect(unsigned id) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  EffectState effectState(unsigned id) const override { return current().effectState(id); }
  float effectOutputVolume(unsigned id) const override { return current().effectOutputVolume(id); }

  bool loadMusic(const std::string& path, std::string* error) override {
    return load(path, error, &AudioBackend::loadMusic);
  }
  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return current().isMusicPlaying(); }
  void setMusicVolume(float volume) override;

  void finishMusicForTests() override { opened().finishMusicForTests(); }
  bool isSilent() const override { return opened().isSilent(); }

 private:
  using Noted = std::function<void(AudioBackend&)>;
  using FileCall = bool (AudioBackend::*)(const std::string& path, std::string* error);

  /// The output once it is open (waiting for it), with the noted calls handed over.
  AudioBackend& opened() const;
  /// The output when it is open already, else null.
  AudioBackend* openedIfReady() const;
  /// The output when it is open, else the stand-in.
  const AudioBackend& current() const;
  /// Runs `call` on the open output, or on the stand-in and notes it for the output.
  void apply(const Noted& call);
  bool preload(const std::string& path, std::string* error, FileCall call);
  bool load(const std::string& path, std::string* error, FileCall call);

  mutable std::future<std::unique_ptr<AudioBackend>> opening_;
  mutable std::unique_ptr<AudioBackend> backend_;
  mutable std::vector<Noted> noted_;
  SilentAudioBackend standIn_;
};

}  // namespace engine
