#pragma once
// Background music plus any number of sound effects, each effect known by the
// id its start returned. Names are looked up through FileUtils. A file that is
// missing or cannot be decoded is logged once per process and plays nothing
// (id 0).
//
// Output goes to SDL_mixer; when no sound device opens, or when a test asks
// for it, a silent backend keeps the same state without making a sound. The
// calls themselves can be recorded so that tests can check what was played.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/AudioBackend.h"

namespace engine {

/// One call made to the engine, as recorded.
struct AudioCall {
  std::string op;  // the method's name: "playEffect", "setEffectsVolume", "end", ...
  std::string path;
  unsigned id = 0;  // the effect id given or returned (0: nothing played)
  bool loop = false;
  float pitch = 1.f;
  float pan = 0.f;
  float gain = 1.f;
  float volume = 0.f;  // set...Volume: the new volume; playEffect: the effects volume then
};

class SimpleAudioEngine {
 public:
  static SimpleAudioEngine* getInstance();
  /// Stops everything and releases the engine; the next getInstance() makes a new one.
  static void end();

  /// Engines made from now on use the silent backend and record their calls
  /// (the current engine is ended, the once-per-file log is forgotten).
  /// false: back to real sound, no recording.
  static void useRecordingBackendForTests(bool on = true);
  /// Engines made from now on play silently without looking for a sound
  /// device (runs nobody listens to); false: they look for one again.
  static void playSilently(bool on);
  /// Record calls whatever the backend (for a runner's report).
  static void setRecordingCalls(bool on);
  /// Every call recorded since the last clear, ends of the engine included.
  static std::vector<AudioCall> recordedCalls();
  static void clearRecordedCalls();

  void preloadEffect(const std::string& path);
  /// pitch is accepted and recorded but not applied (the mixer has no pitch shift).
  unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.f,
                      float pan = 0.f, float gain = 1.f);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopEffect(unsigned id);
  void stopAllEffects();
  /// 0..1, for every effect, playing ones included.
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  void preloadBackgroundMusic(const std::string& path);
  /// Replaces any track playing.
  void playBackgroundMusic(const std::string& path, bool loop = false);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  /// Started, not paused and not finished.
  bool isBackgroundMusicPlaying() const;
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  /// What a listener would hear now, for tests.
  EffectState getEffectState(unsigned id) const;
  float getEffectOutputVolume(unsigned id) const;
  bool isSilent() const;
  /// With the silent backend: the current track ends as if it had played out.
  void finishBackgroundMusicForTests();

  ~SimpleAudioEngine();
  SimpleAudioEngine(const SimpleAudioEngine&) = delete;
  SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

 private:
  explicit SimpleAudioEngine(std::unique_ptr<AudioBackend> backend);
  /// The full path, or "" (logged once) when there is no such file.
  std::string resolve(const std::string& path);
  bool loadEffect(const std::string& fullPath);
  bool loadMusic(const std::string& fullPath);
  void reportOnce(const std::string& path, const std::string& why);
  static void record(AudioCall call);

  std::unique_ptr<AudioBackend> backend_;
  unsigned nextId_ = 1;
  float effectsVolume_ = 1.f;
  float musicVolume_ = 1.f;
};

}  // namespace engine
