#include "frontend/MyLogoLayer.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"
#include "state/qvAdsManagerCC.h"

namespace {

std::function<engine::Scene*()>& nextSceneFactory() {
  static std::function<engine::Scene*()> factory;
  return factory;
}

engine::Vec2 designPoint(float x, float y) {
  return engine::Vec2(x * GameInfo::get_xScale(), y * GameInfo::get_yScale());
}

}  // namespace

void MyLogoLayer::setNextSceneFactory(std::function<engine::Scene*()> factory) {
  nextSceneFactory() = std::move(factory);
}

MyLogoLayer* MyLogoLayer::create() {
  auto* layer = new MyLogoLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

engine::Scene* MyLogoLayer::MyLogoLayerCreate() {
  engine::Scene* scene = engine::Scene::create();
  if (MyLogoLayer* layer = create()) scene->addChild(layer);
  return scene;
}

bool MyLogoLayer::init() {
  if (!engine::Layer::init()) return false;

  // Wakes the ads manager early; the answers do not matter here.
  qvAdsManagerCC* ads = qvAdsManagerCC::getInstance();
  ads->isInterstitialAdsReady();
  ads->isVideoReady();

  engine::Sprite* background = engine::Sprite::create("img/myLogo.png");
  background->setPosition(designPoint(320, 480));
  background->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  addChild(background);

  engine::Sprite* logo = engine::Sprite::create("myLogo0.png");
  logo->setPosition(designPoint(320, 480));
  logo->setScale(GameInfo::get_minScale());
  addChild(logo);

  engine::Sprite* maker = engine::Sprite::create("myLogo1.png");
  maker->setPosition(designPoint(320, 100));
  maker->setScale(GameInfo::get_minScale());
  addChild(maker);

  background->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLogoSeconds),
                               engine::CallFunc::create([this] { logoFinished(); })));
  return true;
}

void MyLogoLayer::logoFinished() {
  if (const auto& factory = nextSceneFactory()) {
    if (engine::Scene* story = factory()) {
      engine::Director::getInstance()->replaceScene(
          engine::TransitionCrossFade::create(kCrossFadeSeconds, story));
    }
  }
  engine::SimpleAudioEngine::end();
  MySoundHander::playMusic("sound/gameback0.mp3", 0.5f, true);
}
