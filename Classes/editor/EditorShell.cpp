// The editor's shell: creation, the design-space factors, the view switch,
// the touch protocol and the per-frame dispatch to the views.

#include <cstdarg>
#include <cstdio>
#include <new>

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

// The chosen view lives outside the layer because a view switch replaces the layer: setViewId
// stores the number, the next layer's init reads it to pick the build function, and the touch
// handlers and update branch on it afterwards.
int ViewId = 0;
int SceneNumber = 0;
int LevelNumber = 0;
// Frame pixels per design unit of the 960 x 640 design space; init fills the factors before it
// builds anything.
float at_xScale = 0;
float at_yScale = 0;
// The smaller of the two factors, for things that must keep their shape: a 1920 x 960 frame gives
// 2 and 1.5, so this is 1.5.
float at_minScale = 0;

namespace editor {

// Formats in two passes, one to measure and one to write. The measuring pass uses up its argument
// list, hence the copy; a formatting error gives a negative size and so an empty string.
std::string format(const char* pattern, ...) {
  va_list args;
  va_start(args, pattern);
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, pattern, copy);
  va_end(copy);
  std::string out(size > 0 ? static_cast<std::size_t>(size) : 0u, '\0');
  // The extra byte is for the terminator, which lands on the string's own.
  if (size > 0) std::vsnprintf(out.data(), out.size() + 1, pattern, args);
  va_end(args);
  return out;
}

}  // namespace editor

using editor::at;

Editor_Enter_Layer* Editor_Enter_Layer::create() {
  auto* layer = new (std::nothrow) Editor_Enter_Layer();
  if (layer == nullptr) return nullptr;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  // From here the autorelease pool holds the layer, so the caller must add it to a parent or
  // retain it.
  layer->autorelease();
  return layer;
}

engine::Scene* Editor_Enter_Layer::myCreate() {
  engine::Scene* scene = engine::Scene::create();
  if (Editor_Enter_Layer* layer = create()) scene->addChild(layer);
  return scene;
}

void Editor_Enter_Layer::setViewId(int view) { ViewId = view; }

void Editor_Enter_Layer::switchToView(int view) {
  // The number must be set first: myCreate runs init at once, and init reads it. The new layer
  // loads through readFile, so lists edited in this one are not carried over.
  setViewId(view);
  engine::Director::getInstance()->replaceScene(myCreate());
}

bool Editor_Enter_Layer::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
    return onTouchBegan(t, e);
  };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->setSwallowTouches(false);
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);

  // Slot 0 holds the code under the finger, slot 1 a released code still to be carried out; -1
  // means none.
  gamekey[0] = gamekey[1] = -1;
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  at_xScale = frame.width / 960.f;
  at_yScale = frame.height / 640.f;
  at_minScale = at_xScale > at_yScale ? at_yScale : at_xScale;

  buildBackground();
  last_touch_x = last_touch_y = -1000;
  touch_marker =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), 60 * at_minScale, 60 * at_minScale);
  touch_marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  touch_marker->setPosition(engine::Vec2(-1000, -1000));
  addChild(touch_marker);

  // Loading comes before the switch because the wave view builds one row per entry it finds in the
  // lists.
  readFile();
  switch (ViewId) {
    case kPicker:
      buildPicker();
      break;
    case kMenu:
      buildMenu();
      break;
    case kMonsters:
      buildMonsterList();
      break;
    case kBaseValues:
      buildBaseValues();
      break;
    case kWaves:
      buildWaveEditor();
      break;
    case kBarriers:
      buildBarrierView();
      break;
    default:
      break;  // only the background
  }
  return true;
}

void Editor_Enter_Layer::buildBackground() {
  engine::Sprite* background = engine::Sprite::create("about2.jpg");
  background->setPosition(at(480, 320));
  background->setScale(at_xScale, at_yScale);
  addChild(background);
}

bool Editor_Enter_Layer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  engine::log("按键  按下 ");
  if (gamekey[1] != -1) return true;  // a code is still waiting
  // A touch that was cancelled never reached touch-up: its code must not
  // carry over to this touch.
  gamekey[0] = -1;
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  switch (ViewId) {
    case kPicker:
      touch_enter(point);
      break;
    case kMenu:
      touch_chooise(point);
      break;
    case kMonsters:
      touch_Monster_initialise(point);
      break;
    case kBaseValues:
      touch_level_initialise(point);
      break;
    case kWaves:
      touch_order_monster(point);
      break;
    case kBarriers:
      touch_scene_editor(point);
      break;
    default:
      break;
  }
  // True on every path, so that the moves and the touch-up of this touch arrive too.
  return true;
}

void Editor_Enter_Layer::onTouchMoved(engine::Touch* touch, engine::Event*) {
  engine::log("按键  移动 ");
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (ViewId == kWaves) waveMoved(point);
  if (ViewId == kBarriers) barrierMoved(point);
}

void Editor_Enter_Layer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  engine::log("按键  拿起 ");
  if (gamekey[0] == -1) return;
  gamekey[1] = gamekey[0];
  gamekey[0] = -1;
  if (gamekey[1] < 1000) return;  // views 1, 2 and 4 act in the next frame
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  if (ViewId == kWaves) waveReleased(point);
  if (ViewId == kBarriers) barrierReleased(point);
  // Cleared last, because waveReleased picks its case from this slot.
  gamekey[1] = -1;
}

void Editor_Enter_Layer::update(float) {
  if (ViewId != kPicker && ViewId != kMenu && ViewId != kBaseValues) return;
  for (const Button& button : buttons) {
    button.sprite->setOpacity(gamekey[0] == button.code ? 150 : 255);
  }
  const int code = gamekey[1];
  if (code < 0 || code > 4) return;
  // Emptied before the call, so the code runs once and touch-down accepts new touches again.
  gamekey[1] = -1;
  runBaseCode(code);
}
