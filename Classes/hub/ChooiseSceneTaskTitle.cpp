// The objective banner of the level-start dialog: a dark strip with the
// objective's icon and caption rises from the bottom edge, stays 2 s and
// fades away.

#include <cmath>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "hub/ChooiseScene.h"
#include "level/ObjectiveKinds.h"
#include "state/GameInfo.h"
#include "state/LocalText.h"

using engine::Vec2;

namespace {

constexpr int kBannerZ = 700;
constexpr float kStripHeight = 60.f;

/// The caption of a kind with its target in place of the "%d".
std::string captionWithTarget(int kind, int target) {
  std::string text = LocalText::my_Text[Objective::kFirstCaptionText + kind];
  const std::size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(target));
  return text;
}

engine::Sequence* riseStayFade(float ys) {
  return engine::Sequence::create(engine::MoveBy::create(0.1f, Vec2(0.f, kStripHeight * ys)),
                                  engine::DelayTime::create(2.f), engine::FadeOut::create(0.1f));
}

}  // namespace

void ChooiseScene::chooise_createTaskTitle(int kind) {
  if (kind < 0 || kind >= Objective::kKinds) return;
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();

  engine::LayerColor* strip =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 210), 640.f * xs, kStripHeight * ys);
  strip->setPosition(0.f, -kStripHeight * ys);
  strip->setVisible(true);
  addChild(strip, kBannerZ);

  engine::Sprite* carrier = engine::Sprite::create("test.png");
  carrier->setPosition(0.f, -kStripHeight * ys);
  carrier->setScale(GameInfo::get_minScale());
  addChild(carrier, kBannerZ);

  engine::Sprite* icon = engine::Sprite::create(Objective::iconFile(kind));
  icon->setScale(0.5f);
  carrier->addChild(icon);
  engine::Label* caption =
      engine::Label::createWithSystemFont(captionWithTarget(kind, taskTitle[kind]), "Arail", 30.f,
                                          engine::Size(), engine::TextHAlignment::Center);
  caption->setAnchorPoint({0.5f, 0.5f});
  carrier->addChild(caption);

  // Icon and text make one line centred on x 320, 5 units apart.
  const float h = icon->getContentSize().width * 0.5f;  // drawn width at scale 0.5
  const float w = caption->getContentSize().width;
  const float total = w + h + 5.f;
  icon->setPosition(std::trunc(320.f - total / 2.f + h / 2.f), 30.f);
  caption->setPosition(std::trunc(320.f + total / 2.f - w / 2.f), 30.f);

  strip->runAction(riseStayFade(ys));
  carrier->runAction(
      engine::Sequence::create(riseStayFade(ys), engine::CallFunc::create([carrier, strip] {
                                 strip->removeFromParent();
                                 carrier->removeFromParent();
                               })));
}
