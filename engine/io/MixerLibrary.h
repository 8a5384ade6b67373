#pragma once
// SDL_mixer's functions, the library loaded when the sound device is first
// opened (on the sound thread, beside the launch) rather than at start-up.

#include <SDL_mixer.h>

#include <string>

namespace engine {

// clang-format off
#define CANDY_MIXER_FUNCTIONS(X)                               \
  X(Init) X(Quit) X(OpenAudio) X(CloseAudio)                   \
  X(AllocateChannels) X(LoadWAV_RW) X(LoadMUS) X(FreeChunk)    \
  X(FreeMusic) X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) \
  X(HaltMusic) X(Volume) X(VolumeMusic) X(SetPanning)          \
  X(Pause) X(Resume) X(Paused) X(Playing)                      \
  X(PauseMusic) X(ResumeMusic) X(PausedMusic) X(PlayingMusic)
// clang-format on

struct MixerLibrary {
#define CANDY_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
  CANDY_MIXER_FUNCTIONS(CANDY_MIXER_POINTER)
#undef CANDY_MIXER_POINTER

  /// The loaded library, loaded once; null (with the reason) when it cannot be.
  static const MixerLibrary* get(std::string* error);
};

}  // namespace engine
