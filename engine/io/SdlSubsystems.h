#pragma once
// SDL's subsystems started and stopped one at a time. SDL_InitSubSystem and
// SDL_QuitSubSystem are not safe to run at once: the sound device is opened
// on a thread of its own while the window may be closing, and both share the
// event queue's start-up and shut-down.

#include <SDL.h>

namespace engine::SdlSubsystems {

/// SDL_InitSubSystem under the shared lock.
int init(Uint32 flags);
/// SDL_QuitSubSystem under the shared lock.
void quit(Uint32 flags);

}  // namespace engine::SdlSubsystems
