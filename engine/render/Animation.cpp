/*
 * Collects the frames of an animation and works out how long they play. Both ways of adding end in
 * addSpriteFrameWithTexture(), and Animate reads the list when it runs.
 */
#include "engine/render/Animation.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() {
  auto* animation = new Animation();
  animation->autorelease();
  return animation;
}

Animation* Animation::createWithFiles(const std::vector<std::string>& files, float delayPerUnit,
                                      unsigned loops) {
  Animation* animation = create();
  for (const std::string& file : files) animation->addSpriteFrameWithFile(file);
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  return animation;
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  Texture* texture = TextureCache::getInstance()->addImage(file);
  // The rectangle covers the whole picture.
  addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

// A null texture adds no frame, so it adds no time to getDuration() either.
void Animation::addSpriteFrameWithTexture(Texture* texture, const Rect& rect) {
  if (texture) frames_.push_back({texture, rect});
}

// 4 frames at 0.1 s in 2 loops make 0.8 s; without frames it is 0.
float Animation::getDuration() const {
  return delayPerUnit_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

}  // namespace engine
