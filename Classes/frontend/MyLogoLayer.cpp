/*
 * Builds the logo screen and times its own end. init() places a backdrop stretched by separate x
 * and y factors and two pictures scaled evenly by the smaller one, then an action on the backdrop
 * calls logoFinished() once, which passes on to startStory(). startStory() is static and touches
 * no layer state, so it can be called without a logo layer.
 */
#include "frontend/MyLogoLayer.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Transition.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/Sprite.h"
#include "frontend/FrontScene.h"
#include "frontend/OpenFlashScene.h"
#include "state/GameInfo.h"
#include "state/MySoundHander.h"
#include "state/qvAdsManagerCC.h"

namespace {}  // namespace

MyLogoLayer* MyLogoLayer::create() { return FrontScene::setUp(new MyLogoLayer()); }

engine::Scene* MyLogoLayer::MyLogoLayerCreate() { return FrontScene::wrap(create()); }

bool MyLogoLayer::init() {
  if (!engine::Layer::init()) return false;

  // Wakes the ads manager early; the answers do not matter here.
  qvAdsManagerCC* ads = qvAdsManagerCC::getInstance();
  ads->isInterstitialAdsReady();
  ads->isVideoReady();

  engine::Sprite* background = engine::Sprite::create("img/myLogo.png");
  background->setPosition(FrontScene::designPoint(320, 480));
  background->setScale(GameInfo::get_xScale(), GameInfo::get_yScale());
  addChild(background);

  engine::Sprite* logo = engine::Sprite::create("myLogo0.png");
  logo->setPosition(FrontScene::designPoint(320, 480));
  logo->setScale(GameInfo::get_minScale());
  addChild(logo);

  engine::Sprite* maker = engine::Sprite::create("myLogo1.png");
  maker->setPosition(FrontScene::designPoint(320, 100));
  maker->setScale(GameInfo::get_minScale());
  addChild(maker);

  // The callback keeps a bare this, so the action must not outlive the layer; running it on a
  // child of the layer ties the two together.
  background->runAction(
      engine::Sequence::create(engine::DelayTime::create(kLogoSeconds),
                               engine::CallFunc::create([this] { logoFinished(); })));
  return true;
}

void MyLogoLayer::logoFinished() { startStory(); }

void MyLogoLayer::startStory() {
  engine::Director::getInstance()->replaceScene(
      engine::TransitionCrossFade::create(kCrossFadeSeconds, OpenFlashScene::myCreate()));
  // end() must come before playMusic(), or it would shut down the engine just given the new track.
  engine::SimpleAudioEngine::end();
  MySoundHander::playMusic("sound/gameback0.mp3", 0.5f, true);
}
