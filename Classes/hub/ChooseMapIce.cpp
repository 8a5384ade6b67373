/*
 * Builds a falling, fading sprite whose remaining life decides both its opacity and its height on
 * each step.
 */
#include "hub/ChooseMapIce.h"

#include <algorithm>
#include <new>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr float kStartY = 300.f;
}  // namespace

ChooseMapIce* ChooseMapIce::createMapIce(const char* file, int life, int fall, int x) {
  engine::Texture* texture = engine::TextureCache::getInstance()->addImage(file);
  if (texture == nullptr || texture->isPlaceholder()) return nullptr;
  auto* ice = new (std::nothrow) ChooseMapIce();
  if (ice == nullptr) return nullptr;
  if (!ice->initWithTexture(texture)) {
    ice->release();
    return nullptr;
  }
  ice->autorelease();
  ice->iceLife = ice->iceLifeTotal = static_cast<float>(life);
  ice->iceFallDistance = static_cast<float>(fall);
  ice->setPosition(static_cast<float>(x), kStartY);
  return ice;
}

bool ChooseMapIce::iceRun(float dt) {
  // The step that brings the life to 0 still draws and returns false; true comes on the next call.
  if (iceLife <= 0.f) return true;
  iceLife = std::max(0.f, iceLife - dt);
  int opacity = 255;
  // With 5 seconds of life, 4.5 left gives opacity 127 on the way in and 0.5 left gives 127 on the
  // way out. A life of 1 second goes straight to fading out.
  if (iceLife < 1.f) {
    opacity = static_cast<int>(iceLife * 255.f);
  } else if (iceLife > iceLifeTotal - 1.f) {
    opacity = static_cast<int>((iceLifeTotal - iceLife) * 255.f);
  }
  setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
  const float fallen = iceLifeTotal > 0.f ? (iceLifeTotal - iceLife) / iceLifeTotal : 1.f;
  setPositionY(kStartY - iceFallDistance * fallen);
  return false;
}
