#include "engine/io/DeferredAudioBackend.h"

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A call handed over after the fact has no caller left to tell.
void reportLate(const std::string& path, const std::string& why) {
  log("audio: cannot play %s: %s", path.c_str(), why.c_str());
}

}  // namespace

DeferredAudioBackend::DeferredAudioBackend(Opener open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

// The future is no longer valid once opened() has taken its result. Calls still noted at this
// point are dropped.
DeferredAudioBackend::~DeferredAudioBackend() {
  if (opening_.valid()) opening_.wait();  // the output is closed here, not on its thread
}

AudioBackend* DeferredAudioBackend::openedIfReady() const {
  // Checked first because the future is spent after opened(), and waiting on it again would be
  // undefined.
  if (backend_) return backend_.get();
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return &opened();
}

AudioBackend& DeferredAudioBackend::opened() const {
  if (!backend_) {
    backend_ = opening_.get();
    // From here on backend_ is not null, so the future is not read a second time.
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
    // The calls run back to back without their original spacing, so a sound asked for earlier
    // starts now. After play a, stop, play b, the output receives all three in that order and ends
    // on b.
    for (const Noted& call : noted_) call(*backend_);
    noted_.clear();
  }
  return *backend_;
}

const AudioBackend& DeferredAudioBackend::current() const {
  if (const AudioBackend* out = openedIfReady()) return *out;
  return standIn_;
}

void DeferredAudioBackend::apply(const Noted& call) {
  if (AudioBackend* out = openedIfReady()) return call(*out);
  call(standIn_);
  noted_.push_back(call);
}

// Preloads only start work, and a file it cannot use is reported when it is played.
bool DeferredAudioBackend::preload(const std::string& path, std::string* error, FileCall call) {
  if (AudioBackend* out = openedIfReady()) return (out->*call)(path, error);
  // The path is captured by value, since the caller's string may be gone when the call is
  // replayed.
  noted_.push_back([path, call](AudioBackend& out) {
    std::string ignored;
    (out.*call)(path, &ignored);
  });
  return true;
}

// Loading answers from the stand-in (which finds missing and empty files)
// until the output is open; what only the output finds wrong is logged when
// the call reaches it.
bool DeferredAudioBackend::load(const std::string& path, std::string* error, FileCall call) {
  if (AudioBackend* out = openedIfReady()) return (out->*call)(path, error);
  if (!(standIn_.*call)(path, error)) return false;
  noted_.push_back([path, call](AudioBackend& out) {
    std::string why;
    if (!(out.*call)(path, &why)) reportLate(path, why);
  });
  return true;
}

bool DeferredAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float pan,
                                      float gain) {
  if (AudioBackend* out = openedIfReady()) return out->playEffect(id, path, loop, pan, gain);
  // Started under the same id on both, so a pause or stop noted afterwards refers to the same
  // effect once replayed.
  if (!standIn_.playEffect(id, path, loop, pan, gain)) return false;
  noted_.push_back([=](AudioBackend& out) {
    if (!out.playEffect(id, path, loop, pan, gain)) reportLate(path, "the effect does not start");
  });
  return true;
}

bool DeferredAudioBackend::playMusic(const std::string& path, bool loop) {
  if (AudioBackend* out = openedIfReady()) return out->playMusic(path, loop);
  if (!standIn_.playMusic(path, loop)) return false;
  noted_.push_back([=](AudioBackend& out) {
    if (!out.playMusic(path, loop)) reportLate(path, "the track does not start");
  });
  return true;
}

void DeferredAudioBackend::pauseEffect(unsigned id) {
  apply([id](AudioBackend& out) { out.pauseEffect(id); });
}

void DeferredAudioBackend::resumeEffect(unsigned id) {
  apply([id](AudioBackend& out) { out.resumeEffect(id); });
}

void DeferredAudioBackend::stopEffect(unsigned id) {
  apply([id](AudioBackend& out) { out.stopEffect(id); });
}

void DeferredAudioBackend::stopAllEffects() {
  apply([](AudioBackend& out) { out.stopAllEffects(); });
}

// A volume set early is replayed at its place among the other calls, so the output ends with the
// last one set.
void DeferredAudioBackend::setEffectsVolume(float volume) {
  apply([volume](AudioBackend& out) { out.setEffectsVolume(volume); });
}

void DeferredAudioBackend::stopMusic() {
  apply([](AudioBackend& out) { out.stopMusic(); });
}

void DeferredAudioBackend::pauseMusic() {
  apply([](AudioBackend& out) { out.pauseMusic(); });
}

void DeferredAudioBackend::resumeMusic() {
  apply([](AudioBackend& out) { out.resumeMusic(); });
}

void DeferredAudioBackend::setMusicVolume(float volume) {
  apply([volume](AudioBackend& out) { out.setMusicVolume(volume); });
}

}  // namespace engine
