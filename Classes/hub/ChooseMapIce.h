#pragma once
// One falling ice piece on the map's ice-palace picture: it fades in, falls
// its distance over its life and fades out.

#include "engine/render/Sprite.h"

class ChooseMapIce : public engine::Sprite {
 public:
  /// A piece showing `file` at (x, 300) in its parent's units with `life`
  /// seconds to live and `fall` design units to fall; null when the picture
  /// cannot be loaded.
  static ChooseMapIce* createMapIce(const char* file, int life, int fall, int x);
  ~ChooseMapIce() override = default;

  /// Advances the piece by dt; true once its life is over.
  bool iceRun(float dt);

  float iceLife = 0.f;
  float iceLifeTotal = 0.f;
  float iceFallDistance = 0.f;

 protected:
  ChooseMapIce() = default;
};
