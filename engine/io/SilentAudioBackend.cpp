/*
 * Keeps the state of an audio backend without making a sound. Loading only checks that a regular
 * file with bytes in it is there. playEffect records an entry under the caller's id, which
 * pausing, resuming and the queries look up; an unknown id is ignored, or reads as None with
 * volume 0.
 */
#include "engine/io/SilentAudioBackend.h"

#include <sys/stat.h>

namespace engine {

namespace {

// Without a decoder the best check is that there are bytes to decode.
bool isPlayableFile(const std::string& path, std::string* error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "cannot open the file";
    return false;
  }
  if (info.st_size == 0) {
    *error = "the file is empty";
    return false;
  }
  return true;
}

}  // namespace

bool SilentAudioBackend::loadEffect(const std::string& path, std::string* error) {
  return isPlayableFile(path, error);
}

bool SilentAudioBackend::playEffect(unsigned id, const std::string&, bool loop, float, float gain) {
  // Bounds the entries kept: at the limit the first non-looping one found is dropped, and its id
  // then reads as None. If all of them loop, none is dropped and the map still grows.
  if (effects_.size() >= kMaxKept) {
    for (auto it = effects_.begin(); it != effects_.end(); ++it) {
      if (!it->second.loop) {
        effects_.erase(it);
        break;
      }
    }
  }
  effects_[id] = Effect{gain, loop, EffectState::Playing};
  return true;
}

void SilentAudioBackend::pauseEffect(unsigned id) {
  const auto it = effects_.find(id);
  if (it != effects_.end()) it->second.state = EffectState::Paused;
}

void SilentAudioBackend::resumeEffect(unsigned id) {
  const auto it = effects_.find(id);
  if (it != effects_.end()) it->second.state = EffectState::Playing;
}

EffectState SilentAudioBackend::effectState(unsigned id) const {
  const auto it = effects_.find(id);
  return it == effects_.end() ? EffectState::None : it->second.state;
}

float SilentAudioBackend::effectOutputVolume(unsigned id) const {
  const auto it = effects_.find(id);
  return it == effects_.end() ? 0.f : effectsVolume_ * it->second.gain;
}

bool SilentAudioBackend::loadMusic(const std::string& path, std::string* error) {
  return isPlayableFile(path, error);
}

bool SilentAudioBackend::playMusic(const std::string&, bool) {
  musicState_ = EffectState::Playing;
  return true;
}

void SilentAudioBackend::pauseMusic() {
  // Pausing needs Playing and resuming needs Paused, so resumeMusic cannot start music that was
  // not playing before.
  if (musicState_ == EffectState::Playing) musicState_ = EffectState::Paused;
}

void SilentAudioBackend::resumeMusic() {
  if (musicState_ == EffectState::Paused) musicState_ = EffectState::Playing;
}

}  // namespace engine
