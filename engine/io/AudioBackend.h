#pragma once
// What the simple audio engine needs from a sound output. Paths given here
// are already resolved; effect ids are chosen by the engine.

#include <string>

namespace engine {

enum class EffectState { None, Playing, Paused };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Decodes and keeps an effect; false with *error when the file cannot be used.
  virtual bool loadEffect(const std::string& path, std::string* error) = 0;
  /// Starts decoding an effect to be played soon; loadEffect then finishes
  /// the work. False with *error only for a file already known to be
  /// unusable. By default it decodes at once.
  virtual bool preloadEffect(const std::string& path, std::string* error) {
    return loadEffect(path, error);
  }
  /// Starts a loaded effect under id; false when it cannot start.
  virtual bool playEffect(unsigned id, const std::string& path, bool loop, float pan,
                          float gain) = 0;
  virtual void pauseEffect(unsigned id) = 0;
  virtual void resumeEffect(unsigned id) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  /// Engine-wide: applies to playing effects too (each at volume × its gain).
  virtual void setEffectsVolume(float volume) = 0;
  virtual EffectState effectState(unsigned id) const = 0;
  /// The level an effect is heard at (0..1); 0 when it is not playing.
  virtual float effectOutputVolume(unsigned id) const = 0;

  virtual bool loadMusic(const std::string& path, std::string* error) = 0;
  /// A track to be played soon; as preloadEffect. By default it is loaded at once.
  virtual bool preloadMusic(const std::string& path, std::string* error) {
    return loadMusic(path, error);
  }
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  /// Started, not paused, not finished.
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  /// A silent backend ends its track here (tests of "the track has ended").
  virtual void finishMusicForTests() {}
  virtual bool isSilent() const = 0;
};

}  // namespace engine
