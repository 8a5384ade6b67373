#include "engine/io/DeferredAudioBackend.h"

#include <chrono>

#include "engine/io/SilentAudioBackend.h"

namespace engine {

DeferredAudioBackend::DeferredAudioBackend(Opener open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

DeferredAudioBackend::~DeferredAudioBackend() {
  if (opening_.valid()) opening_.wait();  // the output is closed here, not on its thread
}

AudioBackend* DeferredAudioBackend::openedIfReady() const {
  if (backend_) return backend_.get();
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  return &opened();
}

AudioBackend& DeferredAudioBackend::opened() const {
  if (!backend_) {
    backend_ = opening_.get();
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>();
    std::string ignored;  // a file it cannot use is reported when it is played
    for (const Preload& p : noted_) {
      if (p.music) {
        backend_->preloadMusic(p.path, &ignored);
      } else {
        backend_->preloadEffect(p.path, &ignored);
      }
    }
    noted_.clear();
  }
  return *backend_;
}

bool DeferredAudioBackend::preloadEffect(const std::string& path, std::string* error) {
  if (AudioBackend* out = openedIfReady()) return out->preloadEffect(path, error);
  noted_.push_back({false, path});
  return true;
}

bool DeferredAudioBackend::preloadMusic(const std::string& path, std::string* error) {
  if (AudioBackend* out = openedIfReady()) return out->preloadMusic(path, error);
  noted_.push_back({true, path});
  return true;
}

}  // namespace engine
