/*
 * Loads SDL_mixer at run time and fills one table of its functions, which get() hands to its
 * callers.
 */
#include "engine/io/MixerLibrary.h"

#include "engine/io/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
  MixerLibrary functions;
  std::string error;  // empty when every function was found
};

Loaded load() {
  Loaded out;
  // Static, so the library object outlives load() and the function pointers stay usable.
  static SharedLibrary library({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
  if (!library.isOpen()) {
    out.error = "cannot load SDL_mixer: " + library.error();
    return out;
  }
// Keeps the first missing name as the error.
#define CANDY_MIXER_FIND(name)                                                \
  if (!library.find("Mix_" #name, out.functions.name) && out.error.empty()) { \
    out.error = "SDL_mixer lacks Mix_" #name;                                 \
  }
  CANDY_MIXER_FUNCTIONS(CANDY_MIXER_FIND)
#undef CANDY_MIXER_FIND
  return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string* error) {
  // A failure is remembered too, so later calls do not try again.
  static const Loaded loaded = load();  // thread-safe: the first caller loads it
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace engine
