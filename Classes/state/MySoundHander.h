#pragma once
// The one way the game starts music and sound effects. Both play operations
// honour the saved music and sound switches, so callers never test them.

class MySoundHander {
 public:
  MySoundHander() = default;
  ~MySoundHander() = default;

  /// Preloads the game's effects and background tracks (once, at launch).
  static void initAllMusic_Sound();
  /// Starts `name` as the background music (silent while music is switched off).
  static void playMusic(const char* name, float volume, bool loop);
  /// Starts an effect and sets the engine-wide effects volume; returns the id.
  static unsigned int playSound(const char* name, float volume, bool loop);

  struct PreloadEntry {
    const char* name;
    bool isMusic;
  };
  /// The preload list in load order.
  static const PreloadEntry* preloadList(int* count);
};
