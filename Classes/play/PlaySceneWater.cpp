// Water levels' scrolling waves and buoyancy, and the push of a hard device
// shake with the window in which new candies may arrive as bombs.

#include <array>
#include <cmath>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "play/PlayScene.h"

using engine::Vec2;

namespace {

constexpr int kWaterZ = 15;
constexpr float kWaterLine = 480.f;
constexpr float kDeepLine = 200.f;
constexpr float kWaveTravel = 480.f;
constexpr float kWaveTime = 20.f;
// A row wraps when a strip has gone this far; the strips then stand at these x.
constexpr float kBackWrapX = -160.f;
constexpr float kFrontWrapX = 800.f;
constexpr std::array<float, 3> kBackStartX = {160.f, 480.f, 800.f};
constexpr std::array<float, 3> kFrontStartX = {480.f, 160.f, -160.f};

constexpr float kTiltLogged = 1.f;
constexpr float kTiltHard = 2.f;
constexpr float kShakeWindow = 5.f;

float gravityStrength() { return world != nullptr ? std::fabs(world->GetGravity().y) : 0.f; }

void placeStripX(engine::Sprite* strip, float designX) {
  if (strip != nullptr) {
    strip->setPosition(designX * GameInfo::get_xScale(), kWaterLine * GameInfo::get_yScale());
  }
}

bool reachedX(const engine::Sprite* strip, float designX, bool leftwards) {
  if (strip == nullptr) return false;
  const float limit = designX * GameInfo::get_xScale();
  return leftwards ? strip->getPositionX() <= limit : strip->getPositionX() >= limit;
}

void pushCentre(MyCandy* piece, const b2Vec2& force) {
  if (piece->body != nullptr) piece->body->ApplyForceToCenter(force, true);
}

}  // namespace

// ---- Water ----------------------------------------------------------------------

void PlayScene::initWater(engine::Node* parent) {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  const auto makeStrip = [&](const char* file, float widthOver, float pictureWidth, float x) {
    engine::Sprite* strip = engine::Sprite::create(file);
    strip->setScaleX(widthOver * xs / pictureWidth);
    strip->setPosition(x * xs, kWaterLine * ys);
    parent->addChild(strip, kWaterZ);
    return strip;
  };
  for (std::size_t i = 0; i < 3; ++i) {
    waveBackStrips[i] = makeStrip("water1.png", 330.f, 243.f, kBackStartX[i]);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    waveFrontStrips[i] = makeStrip("water0.png", 324.f, 241.f, kFrontStartX[i]);
  }
  engine::Sprite* body = engine::Sprite::create("water2.png");
  body->setScale(xs, ys);
  body->setPosition(320.f * xs, 353.f * ys);
  parent->addChild(body, kWaterZ);
}

void PlayScene::restartWaves() {
  const float travel = kWaveTravel * GameInfo::get_xScale();
  for (engine::Sprite* strip : waveBackStrips) {
    if (strip == nullptr) continue;
    strip->stopAllActions();
    strip->runAction(engine::MoveBy::create(kWaveTime, {-travel, 0.f}));
  }
  for (engine::Sprite* strip : waveFrontStrips) {
    if (strip == nullptr) continue;
    strip->stopAllActions();
    strip->runAction(engine::MoveBy::create(kWaveTime, {travel, 0.f}));
  }
}

void PlayScene::wrapWaves() {
  // Back row drifts left: each strip that has gone off comes back on the right.
  // The three tests run one after another.
  for (int gone : {2, 1, 0}) {
    if (!reachedX(waveBackStrips[gone], kBackWrapX, true)) continue;
    placeStripX(waveBackStrips[gone], 800.f);
    placeStripX(waveBackStrips[(gone + 1) % 3], 480.f);
    placeStripX(waveBackStrips[(gone + 2) % 3], 160.f);
    waveTimer = 0.f;
  }
  // Front row drifts right: only the first strip found off the right side wraps.
  for (int gone : {2, 1, 0}) {
    if (!reachedX(waveFrontStrips[gone], kFrontWrapX, false)) continue;
    placeStripX(waveFrontStrips[gone], -160.f);
    placeStripX(waveFrontStrips[(gone + 1) % 3], 480.f);
    placeStripX(waveFrontStrips[(gone + 2) % 3], 160.f);
    waveTimer = 0.f;
    break;
  }
}

bool PlayScene::floatsInWater(float pieceY) {
  return pieceY - 50.f * GameInfo::get_minScale() <= kWaterLine * GameInfo::get_yScale();
}

float PlayScene::buoyancyFactor(float pieceY) {
  const float k = pieceY >= kDeepLine * GameInfo::get_yScale() ? 15.f : 20.f;
  return k - (GameInfo::get_xScale() - GameInfo::get_minScale()) * 5.f;
}

void PlayScene::runWater(float dt) {
  waveTimer += dt;
  if (waveTimer < 1.f) {
    waveTimer = 1.f;
    restartWaves();
  } else {
    wrapWaves();
  }
  const float g = gravityStrength();
  // The water fills the pool between the walls; a piece that slid out under an
  // open floor is on its way to the exit line and must not be held up there.
  const float poolWidth = engine::Director::getInstance()->getVisibleSize().width;
  for (MyCandy* piece : boardCandies) {
    if (piece->body == nullptr) continue;
    const float x = piece->getPositionX();
    if (x < 0.f || x > poolWidth) continue;
    const float y = piece->getPositionY();
    if (floatsInWater(y)) pushCentre(piece, b2Vec2(0.f, buoyancyFactor(y) * g));
  }
}

// ---- Device shake -------------------------------------------------------------------

void PlayScene::shakeScreenRun(float dt) {
  if (std::fabs(tiltX) >= kTiltLogged || std::fabs(tiltY) >= kTiltLogged) {
    engine::log("重力感应 x:%f    y:%f", tiltX, tiltY);
  }
  const float g = gravityStrength();
  const float vertical = (lowGravityFlag ? 300.f : 25.f) * g;
  const float horizontal = (lowGravityFlag ? 800.f : 100.f) * g;
  const std::array<std::pair<bool, b2Vec2>, 4> pushes = {{
      {tiltY >= kTiltHard, b2Vec2(0.f, vertical)},
      {tiltY <= -kTiltHard, b2Vec2(0.f, -vertical)},
      {tiltX >= kTiltHard, b2Vec2(horizontal, 0.f)},
      {tiltX <= -kTiltHard, b2Vec2(-horizontal, 0.f)},
  }};
  for (const auto& [applies, force] : pushes) {
    if (!applies) continue;
    if (!shakeWindowOpen) {
      shakeWindowOpen = true;
      shakeWindowTime = kShakeWindow;
    }
    for (MyCandy* piece : boardCandies) {
      if (piece->candyType <= CandyType::kLastDiamond) pushCentre(piece, force);
    }
  }
  if (shakeWindowOpen) {
    shakeWindowTime -= dt;
    if (shakeWindowTime <= 0.f) {
      shakeWindowTime = 0.f;
      shakeWindowOpen = false;
    }
  }
}
