// View 6 of the editor: the level's tile map with its tower places, a bar of
// barrier pictures to drag onto the map, placed barriers to move or drop in
// the bin, and a vertical swipe that slides the bar and the buttons away and
// back. Its codes are carried out at touch-up.

#include <cmath>

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/extra/TileMap.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using editor::at;
using editor::boxAround;
using editor::footBox;
using editor::makeLabel;

namespace {

// Picture ids run from 0 to 66. An item's index in the bar is also the number in its picture's
// file name and the id that gets saved.
constexpr int kBarrierPictures = 67;
constexpr float kSlide = 100;     // design units the bar and the buttons slide
constexpr float kSwipe = 50;      // design units a swipe must cover
constexpr float kParked = -1000;  // off-screen spot of the drag picture

// kPlaced is a base, not a single code: the placed barrier at index 3 is 10003. It has to stay the
// largest value, because the range tests read everything from 10000 up as an index.
// EditorRunner.cpp repeats these numbers as literals.
enum BarrierCode {
  kBack = 5588,
  kSave = 5589,
  kBar = 7000,
  kDragOut = 7001,
  kMap = 8000,
  kPlaced = 10000,
};

// The three buttons at the top: member, position, opacity, label.
struct TopButton {
  engine::Sprite* Editor_Enter_Layer::*member;
  float x;
  uint8_t opacity;
  const char* label;
};
constexpr TopButton kTopButtons[] = {
    {&Editor_Enter_Layer::bin_button, 480, 140, "回收站"},
    {&Editor_Enter_Layer::scene_back_button, 80, 200, "返回"},
    {&Editor_Enter_Layer::scene_save_button, 880, 200, "保存"},
};

// Built from the live position, so the box travels with a button that slideSceneUi has moved. The
// size is fixed at 100 scaled units and does not depend on the picture.
engine::Rect buttonBox(const engine::Node* button) {
  return boxAround(button->getPosition(), 100 * at_minScale, 100 * at_minScale);
}

float leafFloat(const engine::ValueMap& dict, const char* key) {
  const auto it = dict.find(key);
  return it == dict.end() ? 0.f : it->second.asFloat();
}

}  // namespace

// The anchor at the bottom centre makes the sprite's position its foot. footBox and the saved
// pos_x and pos_y both depend on that.
engine::Sprite* Editor_Enter_Layer::makeBarrier(int id, float scale) {
  engine::Sprite* barrier = engine::Sprite::create(editor::format("barrier%d.png", id));
  barrier->setAnchorPoint(engine::Vec2(0.5f, 0));
  barrier->setScale(scale);
  return barrier;
}

// Order matters here: tile_map must be set before readTileMap_town_info looks into it, and
// file_barrier_array must already hold the level's entries when placeFileBarriers runs at the end.
void Editor_Enter_Layer::buildBarrierView() {
  scene_ui_shown = true;
  const long long number = fileNumber();
  tile_map = engine::TileMap::create(editor::format("map%lld.tmx", number));
  if (tile_map != nullptr) {
    tile_map->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    tile_map->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    tile_map->setScale(0.5f * at_xScale, 0.5f * at_yScale);
    addChild(tile_map);
  } else {
    engine::log("地图文件不存在: map%lld.tmx", number);  // the view goes on without a map
  }
  readTileMap_town_info();

  barrier_bar =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), 960 * at_xScale, 100 * at_yScale);
  barrier_bar->setPosition(engine::Vec2(0, 0));
  addChild(barrier_bar);

  bar_strip = engine::Sprite::create("test.png");
  bar_strip->setPosition(at(480, 320));
  bar_strip->setScale(at_xScale, at_yScale);
  addChild(bar_strip);
  // Items stand relative to the strip's position, whatever the holder's size.
  const engine::Vec2 origin = bar_strip->getAnchorPointInPoints();
  for (int n = 0; n < kBarrierPictures; ++n) {
    engine::Sprite* item = makeBarrier(n, 0.5f);
    // Item n has its foot at design x 100 + 140n and y 0, since the strip stands at (480, 320) and
    // its scale converts the offsets. Item 66 is at x 9340, so the strip has to be dragged to
    // bring it into view.
    item->setPosition(origin + engine::Vec2(140.f * static_cast<float>(n) - 380, -320));
    bar_strip->addChild(item);
    engine::Label* label = makeLabel(editor::format("%d", n), 50, editor::kRed);
    label->setPosition(engine::Vec2(0, 20));
    item->addChild(label);
    bar_item_array.push_back(item);
  }

  // A placeholder that gives barrierMoved something to remove when the first picture is pulled
  // out. Order 50 keeps the dragged picture below the buttons, which are added at 100.
  drag_barrier = engine::Sprite::create("test.png");
  drag_barrier->setScale(at_minScale);
  drag_barrier->setPosition(engine::Vec2(kParked, kParked));
  addChild(drag_barrier, 50);

  for (const TopButton& b : kTopButtons) {
    engine::Sprite* button = engine::Sprite::create("equip_adorn.png");
    button->setScale(at_minScale);
    button->setPosition(at(b.x, 580));
    button->setOpacity(b.opacity);
    addChild(button, 100);
    engine::Label* label = makeLabel(b.label, 20, editor::kRed);
    label->setPosition(engine::Vec2(45.5f, 46));
    button->addChild(label);
    this->*b.member = button;
  }

  placeFileBarriers();
}

// Appends one sprite per file entry in the same order, so index i means the same barrier in
// placed_barrier_array and file_barrier_array. Dropping, deleting and the touch codes all rely on
// this pairing.
void Editor_Enter_Layer::placeFileBarriers() {
  engine::log("file_barrier_array 长度：%d", static_cast<int>(file_barrier_array.size()));
  for (const engine::Value& entry : file_barrier_array) {
    // An entry lacking a key reads it as 0.
    const engine::ValueMap& dict = entry.asValueMap();
    const auto id = dict.find("id");
    const int picture = id == dict.end() ? 0 : id->second.asInt();
    engine::Sprite* barrier = makeBarrier(picture, 0.5f * at_minScale);
    // The file holds doubled design coordinates: a pos_x of 400 is design x 200, which is screen x
    // 300 when at_xScale is 1.5.
    barrier->setPosition(at(leafFloat(dict, "pos_x") / 2, leafFloat(dict, "pos_y") / 2));
    addChild(barrier);
    engine::Label* label = makeLabel(editor::format("%d", picture), 60, editor::kBlack);
    label->setPosition(engine::Vec2(0, 20));
    barrier->addChild(label);
    placed_barrier_array.push_back(barrier);
  }
}

void Editor_Enter_Layer::readTileMap_town_info() {
  engine::log("读取 地图 info");
  // Cleared before the checks below, so a level without a map or object layer ends up with no
  // tower places instead of those of the previous one.
  tower_place_dict.clear();
  engine::TileMapObjectGroup* group = tile_map ? tile_map->getObjectGroup("Objects") : nullptr;
  if (group == nullptr) {
    engine::log("Assert failed: %s", "GameLayer::loadTowerPlace - 错误的对象层");
    return;
  }
  for (int k = 0;; ++k) {
    const std::string name = editor::format("tower%d", k);
    const engine::ValueMap object = group->getObject(name);
    // The first missing name ends the loop, so the objects must be numbered from tower0 without
    // gaps: with tower0, tower1 and tower3, the last is not read.
    if (object.empty()) break;
    // The entry is a list of the name followed by the x and y texts as the map gives them.
    // EditorDump reads the coordinates back by their places 1 and 2.
    engine::ValueVector place{engine::Value(name)};
    float xy[2] = {0, 0};
    const char* keys[2] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
      const auto it = object.find(keys[i]);
      const std::string text = it == object.end() ? "" : it->second.asString();
      if (text.empty()) continue;
      place.emplace_back(text);
      xy[i] = engine::Value(text).asFloat();
    }
    engine::log("创建一个塔的显示：%s", name.c_str());
    engine::Label* label = makeLabel(name, 10, editor::kRed);
    label->setScale(at_minScale);
    // Halved because the map is drawn at half size, then moved by 20: an object at x 400 gets its
    // label at design x 220.
    label->setPosition(at(xy[0] / 2 + 20, xy[1] / 2 + 20));
    addChild(label);
    tower_place_dict[name] = engine::Value(std::move(place));
  }
}

// ---- Touch-down ------------------------------------------------------------------

void Editor_Enter_Layer::touch_scene_editor(const engine::Vec2& point) {
  // The first hit takes the touch: bar, back, save, placed barriers, and the map when nothing else
  // matches. A barrier standing behind the bar therefore cannot be picked up there until the bar
  // has slid away, taking this box with it.
  const engine::Rect bar(barrier_bar->getPosition(),
                         engine::Size(960 * at_xScale, 100 * at_yScale));
  if (bar.containsPoint(point)) {
    bar_last_x = point.x;
    gamekey[0] = kBar;
    // Stays -1 when the finger lands between two pictures. barrierMoved then knows there is
    // nothing to pull out.
    bar_item_index = -1;
    engine::log("长度 :%d", static_cast<int>(bar_item_array.size()));
    for (std::size_t n = 0; n < bar_item_array.size(); ++n) {
      const engine::Node* item = bar_item_array[n];
      // Item positions are in the space of the strip, which is scaled and dragged sideways, so
      // they go through world space into this layer's space before being compared with the touch.
      const engine::Vec2 foot =
          convertToNodeSpace(bar_strip->convertToWorldSpace(item->getPosition()));
      if (footBox(foot).containsPoint(point)) {
        touch_down_y = point.y;
        bar_item_index = static_cast<int>(n);
        engine::log("碰到下方 滑动 i:%d", bar_item_index);
        break;
      }
    }
    return;
  }
  if (buttonBox(scene_back_button).containsPoint(point)) {
    gamekey[0] = kBack;
    scene_back_button->setOpacity(100);
    return;
  }
  if (buttonBox(scene_save_button).containsPoint(point)) {
    gamekey[0] = kSave;
    scene_save_button->setOpacity(100);
    return;
  }
  // Where barriers overlap, the one with the lowest index is taken. The index in the code stays
  // valid only as long as the array is not changed before the release.
  for (std::size_t i = 0; i < placed_barrier_array.size(); ++i) {
    if (footBox(placed_barrier_array[i]->getPosition()).containsPoint(point)) {
      moving_barrier = placed_barrier_array[i];
      gamekey[0] = kPlaced + static_cast<int>(i);
      return;
    }
  }
  touch_down_y = point.y;
  gamekey[0] = kMap;
  engine::log("gamekey[0]==8000");
}

// ---- Moves ---------------------------------------------------------------------

void Editor_Enter_Layer::slideSceneUi(bool show) {
  // The bar is at the bottom and the buttons at the top, so they slide in opposite directions.
  // MoveBy is relative, so shows and hides must alternate: two hides in a row would leave
  // everything 200 units away. scene_ui_shown keeps track of the current state.
  const float down = show ? kSlide : -kSlide;
  for (engine::Node* node :
       {static_cast<engine::Node*>(bar_strip), static_cast<engine::Node*>(barrier_bar)}) {
    node->runAction(engine::MoveBy::create(0.1f, at(0, down)));
  }
  for (engine::Node* node : {bin_button, scene_back_button, scene_save_button}) {
    node->runAction(engine::MoveBy::create(0.1f, at(0, -down)));
  }
}

// Works from gamekey[0], which touch-down stored, and may change it during the touch: kBar turns
// into kDragOut when a picture leaves the bar. barrierReleased looks at gamekey[1] instead.
void Editor_Enter_Layer::barrierMoved(const engine::Vec2& point) {
  const int code = gamekey[0];
  if (code == kBar) {
    // Scrolls by the step since the last move: from x 300 to 312 the strip shifts by 12.
    // bar_last_x must follow each time, or the steps would add up.
    bar_strip->setPosition(bar_strip->getPosition() + engine::Vec2(point.x - bar_last_x, 0));
    bar_last_x = point.x;
    if (point.y < kSlide * at_yScale) return;  // still in the bar
    if (bar_item_index == -1) {
      gamekey[0] = -1;  // nothing was picked up: the touch is spent
      return;
    }
    gamekey[0] = kDragOut;
    scene_ui_shown = false;
    slideSceneUi(false);
    engine::log("拖出了新的障碍物");
    // The picture is known only now, so the previous drag sprite is taken out and a new one made.
    // Without the removal, old ones would pile up in the layer.
    drag_barrier->removeFromParent();
    drag_barrier = makeBarrier(bar_item_index, 0.5f * at_minScale);
    // Under the finger at once, so a release right now places it there.
    drag_barrier->setPosition(point);
    addChild(drag_barrier, 50);
  } else if (code == kDragOut) {
    drag_barrier->setPosition(point);
  } else if (code == kBack) {
    scene_back_button->setOpacity(100);
  } else if (code == kSave) {
    scene_save_button->setOpacity(100);
  } else if (code > 9999) {
    // Moves only the sprite; its file entry is brought up to date by dropPlacedBarrier on release.
    moving_barrier->setPosition(point);
  }
}

// ---- Releases ------------------------------------------------------------------

void Editor_Enter_Layer::placeDraggedBarrier(const engine::Vec2& point) {
  drag_barrier->setPosition(point);
  const engine::Vec2 foot = drag_barrier->getPosition();
  // The dragged sprite is only a preview. A separate one is made for the map, and the preview is
  // parked off-screen.
  engine::Sprite* barrier = makeBarrier(bar_item_index, 0.5f * at_minScale);
  barrier->setPosition(foot);
  addChild(barrier);
  engine::Label* label = makeLabel(editor::format("%d", bar_item_index), 60, editor::kBlack);
  label->setPosition(engine::Vec2(0, 20));
  barrier->addChild(label);
  placed_barrier_array.push_back(barrier);

  engine::ValueMap entry;
  entry["id"] = engine::Value(editor::format("%d", bar_item_index));
  // Inverse of the conversion in placeFileBarriers: with at_xScale 1.5, a foot at screen x 300 is
  // stored as 400.000000.
  entry["pos_x"] = engine::Value(editor::format("%f", 2 * foot.x / at_xScale));
  entry["pos_y"] = engine::Value(editor::format("%f", 2 * foot.y / at_yScale));
  file_barrier_array.emplace_back(std::move(entry));
  drag_barrier->setPosition(engine::Vec2(kParked, kParked));
}

void Editor_Enter_Layer::dropPlacedBarrier(int index, const engine::Vec2& point) {
  // The cast turns a negative index into a huge one, so the single comparison below rejects both
  // ends of the range.
  const std::size_t i = static_cast<std::size_t>(index);
  if (i >= placed_barrier_array.size()) return;
  // The finger decides whether the barrier is binned, not the barrier's foot. Both arrays lose the
  // same index, and the barriers after it move down by one in each.
  if (buttonBox(bin_button).containsPoint(point)) {
    moving_barrier->removeFromParent();
    placed_barrier_array.erase(placed_barrier_array.begin() + static_cast<std::ptrdiff_t>(i));
    file_barrier_array.erase(file_barrier_array.begin() + static_cast<std::ptrdiff_t>(i));
    moving_barrier = nullptr;
    bin_button->runAction(engine::Blink::create(0.5f, 3));
    return;
  }
  const engine::Vec2 foot = moving_barrier->getPosition();
  if (file_barrier_array[i].getType() != engine::Value::Type::Map) {
    file_barrier_array[i] = engine::Value(engine::ValueMap());  // a broken entry gets a fresh one
  }
  // Only the two position texts are replaced, so an existing entry keeps its id and its other
  // keys.
  engine::ValueMap& dict = file_barrier_array[i].asValueMap();
  dict["pos_x"] = engine::Value(editor::format("%f", 2 * foot.x / at_xScale));
  dict["pos_y"] = engine::Value(editor::format("%f", 2 * foot.y / at_yScale));
}

// Placing, moving and deleting change the model in memory; the file is written only on kSave, and
// kBack leaves without writing. kBar has no branch, so a release inside the bar does nothing more.
void Editor_Enter_Layer::barrierReleased(const engine::Vec2& point) {
  const int code = gamekey[1];
  if (code == kBack) {
    scene_back_button->setOpacity(255);
    switchToView(kMenu);
  } else if (code == kSave) {
    scene_save_button->setOpacity(255);
    writeFile();
  } else if (code == kDragOut) {
    placeDraggedBarrier(point);
  } else if (code == kMap) {
    // Up and down both count, and each swipe flips the state. With at_yScale 1.5 the finger has to
    // travel at least 75 screen units; anything shorter is ignored.
    if (std::fabs(point.y - touch_down_y) < kSwipe * at_yScale) return;
    engine::log("切换");
    scene_ui_shown = !scene_ui_shown;
    engine::log(scene_ui_shown ? "切换显示" : "切换不显示");
    slideSceneUi(scene_ui_shown);
  } else if (code >= kPlaced) {
    dropPlacedBarrier(code - kPlaced, point);
  }
}
