/*
 * Passes SDL's subsystem start and stop calls through one mutex, created on first use, so that
 * calls made here cannot overlap.
 */
#include "engine/io/SdlSubsystems.h"

#include <mutex>

namespace engine::SdlSubsystems {

namespace {
std::mutex& lock() {
  static std::mutex shared;
  return shared;
}
}  // namespace

int init(Uint32 flags) {
  const std::lock_guard<std::mutex> hold(lock());
  return SDL_InitSubSystem(flags);
}

void quit(Uint32 flags) {
  const std::lock_guard<std::mutex> hold(lock());
  SDL_QuitSubSystem(flags);
}

}  // namespace engine::SdlSubsystems
