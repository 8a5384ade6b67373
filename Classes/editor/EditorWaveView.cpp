// View 5 of the editor, the wave editor: a palette of 18 enemies, one row per
// wave (title, enemies, four value fields) in three scrolling windows, and
// the back, save and add-wave buttons. Its codes are carried out at touch-up.

#include <cmath>

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/extra/TextField.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using editor::at;
using editor::boxAround;
using editor::makeLabel;

namespace {

// Palette entries are numbered 0 to 17; the number is the enemy id and also picks the picture,
// enemy0.png to enemy17.png.
constexpr int kPaletteSize = 18;
// Measured from the centre of the scrolling windows, which reach from -230 to 230: wave 0 sits at
// 190, wave 1 at 110, wave 5 at -210, and wave 6 at -290 is out of sight until the list is
// scrolled.
constexpr float kRowTop = 190, kRowStep = 80;
constexpr float kTapSlack = 5;  // sideways design units a tap may slide

// Touch-down puts one of these in gamekey[0], waveMoved acts on it while the finger is down, and
// onTouchEnded hands it to waveReleased. They must stay at 1000 or above, since onTouchEnded
// leaves smaller codes to update, which does nothing in this view.
enum WaveCode {
  kScrollList = 1000,
  kRowTouch = 1001,
  kTitleTouch = 1002,
  kAddWave = 2000,
  kBack = 2001,
  kSave = 2002,
  kPalette = 3000,
};

// The value fields of a row, left to right on screen, and the x of each in
// the field window.
struct FieldColumn {
  // Pointers to members, so that one loop over the columns can build, hit-test, scroll, remove and
  // read back the fields together with the text lists behind them.
  std::vector<engine::TextField*> Editor_Enter_Layer::*fields;
  std::vector<std::string> Editor_Enter_Layer::*texts;
  float x;
};
// The x values must agree with the headings in buildWaveEditor: the field window is centred on
// 850, so -220 falls under the heading at 630, -155 under 695, -90 under 760 and -25 under 825.
constexpr FieldColumn kColumns[] = {
    {&Editor_Enter_Layer::duration_field_array, &Editor_Enter_Layer::wave_duration_array, -220},
    {&Editor_Enter_Layer::goldscale_field_array, &Editor_Enter_Layer::wave_goldscale_array, -155},
    {&Editor_Enter_Layer::scale_field_array, &Editor_Enter_Layer::wave_scale_array, -90},
    {&Editor_Enter_Layer::wayindex_field_array, &Editor_Enter_Layer::wave_wayindex_array, -25},
};

float rowY(std::size_t wave) { return kRowTop - kRowStep * static_cast<float>(wave); }

// The lists keep their numbers as text; this converts one where arithmetic or two-decimal display
// needs it.
float textValue(const std::string& text) { return engine::Value(text).asFloat(); }

/// Where a node stands on the screen (the layer sits at the frame's origin).
engine::Vec2 screenPosition(const engine::Node* node) {
  // A node's position is relative to its parent, so the parent has to convert it. Hit tests call
  // this afresh because scrolling moves the nodes and the windows are scaled.
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

/// A clipping window hung on a holder of negligible size at a design point.
engine::ClippingRectangleNode* addWindow(engine::Node* layer, float x, float y,
                                         const engine::Rect& region) {
  engine::Sprite* holder = engine::Sprite::create("test.png");
  holder->setPosition(at(x, y));
  // The holder carries the scale, so whatever hangs in the window is placed in plain design units
  // without the factors.
  holder->setScale(at_xScale, at_yScale);
  layer->addChild(holder);
  engine::ClippingRectangleNode* window = engine::ClippingRectangleNode::create(region);
  // The window is centred on the holder's position, whatever the picture's size.
  window->setPosition(holder->getAnchorPointInPoints());
  holder->addChild(window);
  return window;
}

engine::Sprite* addPictureButton(engine::Node* layer, const std::string& text, float x, float y) {
  engine::Sprite* button = engine::Sprite::create("alertBtn.png");
  button->setPosition(at(x, y));
  button->setScale(0.5f * at_minScale);
  layer->addChild(button);
  engine::Label* label = makeLabel(text, 30, editor::kBlack);
  label->setPosition(at(x, y));
  label->setScale(0.5f * at_minScale);
  // The label is a sibling of the button, not a child, so it needs its own position and scale. The
  // button alone is returned, for hit tests and dimming.
  layer->addChild(label);
  return button;
}

}  // namespace

// ---- Building ------------------------------------------------------------------

void Editor_Enter_Layer::buildWaveEditor() {
  engine::LayerColor* strip =
      engine::LayerColor::create(engine::Color4B(255, 0, 0, 70), 960 * at_xScale, 80 * at_yScale);
  strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  strip->setPosition(at(480, 40));
  addChild(strip);
  for (int k = 0; k < kPaletteSize; ++k) {
    engine::Sprite* item = engine::Sprite::create("equip_adorn.png");
    // Entry 17 lands at 1760, far beyond the 960 units of the design, which is why the strip can
    // be dragged sideways.
    item->setPosition(at(100.f * static_cast<float>(k) + 60, 40));
    item->setScale(at_minScale);
    addChild(item);
    engine::Sprite* enemy = engine::Sprite::create(editor::format("enemy%d.png", k));
    enemy->setPosition(engine::Vec2(45.5f, 36));
    enemy->setScale(0.5f);
    item->addChild(enemy);
    engine::Label* id = makeLabel(editor::format("id:%d", k), 20, editor::kRed);
    id->setPosition(engine::Vec2(45.5f, 70));
    id->setScale(0.5f * at_minScale);
    item->addChild(id);
    palette_array.push_back(item);
  }

  wave_back_button = addPictureButton(this, "返  回", 100, 600);
  wave_save_button = addPictureButton(this, "保  存", 200, 600);
  add_wave_button = addPictureButton(this, "加波次", 760, 610);

  engine::Label* title = makeLabel("关卡 排怪 编辑 ", 40, editor::kBlack);
  title->setPosition(at(480, 610));
  title->setScale(at_minScale);
  addChild(title);
  engine::Label* level = makeLabel(
      editor::format("场景 --> %d     关卡 --> %d", SceneNumber, LevelNumber), 20, editor::kRed);
  level->setPosition(at(400, 570));
  level->setScale(at_minScale);
  addChild(level);
  const std::pair<const char*, float> heads[] = {
      {"间隔", 630}, {"钱系", 695}, {"尺系", 760}, {"路标", 825}};
  for (const auto& [text, x] : heads) {
    engine::Label* head = makeLabel(text, 20, editor::kBlack);
    head->setPosition(at(x, 570));
    head->setScale(at_minScale);
    addChild(head);
  }

  // In design units this shows x 80 to 580 and y 90 to 550. The rowWindow rectangle in
  // touch_order_monster repeats these numbers and must change with them.
  row_clip = addWindow(this, 330, 320, engine::Rect(-250, -230, 500, 460));
  title_clip = addWindow(this, 50, 320, engine::Rect(-45, -230, 90, 460));
  field_clip = addWindow(this, 850, 320, engine::Rect(-250, -230, 500, 460));

  engine::Sprite* handle = engine::Sprite::create("gv_shareBtn.png");
  handle->setPosition(at(900, 320));
  handle->setRotation(90);
  handle->setScale(at_xScale, at_yScale);
  addChild(handle);

  // One sideways drag distance per wave, starting at zero. The list must be as long as the wave
  // list, because waveMoved and addOneSprite look up a row's entry by its wave.
  wave_offset_array.assign(wave_enemy_id_array.size(), "0");
  for (std::size_t i = 0; i < wave_enemy_id_array.size(); ++i) {
    buildWaveRow(static_cast<int>(i), 0, false);
  }
}

// Places the frame in row window coordinates and hangs the picture and the id label on it, so
// moving the frame moves all three. The caller has to record the frame and the id in their lists.
engine::Sprite* Editor_Enter_Layer::addEnemyFrame(const std::string& id, float x, float y) {
  engine::Sprite* frame = engine::Sprite::create("equip_adorn.png");
  frame->setPosition(engine::Vec2(x, y));
  row_clip->addChild(frame);
  engine::Sprite* enemy =
      engine::Sprite::create(editor::format("enemy%d.png", engine::Value(id).asInt()));
  enemy->setPosition(engine::Vec2(45.5f, 46));
  enemy->setScale(0.5f);
  frame->addChild(enemy);
  engine::Label* label = makeLabel(id, 20, editor::kRed);
  label->setPosition(engine::Vec2(45.5f, 76));
  frame->addChild(label);
  return frame;
}

engine::TextField* Editor_Enter_Layer::addWaveField(const std::string& text,
                                                    const std::string& placeholder, float x,
                                                    float y) {
  engine::TextField* field = engine::TextField::create(placeholder, editor::kFont, 20);
  field->setString(text);
  field->setTextColor(engine::Color4B(0, 0, 0, 255));
  field->setPlaceHolderColor(engine::Color4B(0, 0, 0, 255));
  field->setPosition(engine::Vec2(x, y));
  field_clip->addChild(field);
  return field;
}

// Appends one node to each per-wave node list, so rows must be built in wave order, and the data
// lists must already hold entry w. The shift is the current scroll distance of the list: 0 when
// the view opens, wave_list_offset_y for a wave added later.
void Editor_Enter_Layer::buildWaveRow(int wave, float shift, bool added) {
  const std::size_t w = static_cast<std::size_t>(wave);
  const float y = rowY(w) + shift;

  engine::Label* title = makeLabel(editor::format("第 %d 波:", wave + 1), 25, editor::kWhite);
  title->setPosition(engine::Vec2(0, y));
  title_clip->addChild(title);
  wave_title_array.push_back(title);

  engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), 960, 75);
  // Anchored at its left edge and half its height; the row hit test in touch_order_monster relies
  // on this when it takes the band's position as the left edge and goes down by 37.5.
  band->setAnchorPoint(engine::Vec2(0, 0.5f));
  band->setPosition(engine::Vec2(-230, y));
  row_clip->addChild(band);
  wave_row_array.push_back(band);

  std::vector<engine::Sprite*> frames;
  const std::vector<std::string>& ids = wave_enemy_id_array[w];
  for (std::size_t j = 0; j < ids.size(); ++j) {
    // Frames stand 100 apart: enemy 0 at -190, enemy 1 at -90, enemy 2 at 10. removeEnemy closes a
    // gap by the same step.
    frames.push_back(addEnemyFrame(ids[j], 100.f * static_cast<float>(j) - 190, y));
  }
  wave_enemy_sprite_array.push_back(std::move(frames));

  for (const FieldColumn& column : kColumns) {
    const std::string& text = (this->*column.texts)[w];
    // The columns are told apart by which member they point to. A loaded duration of 1.5 shows as
    // 1.50 and a loaded way index of 2 as 2, while an added row shows 0.00 for the way index.
    const bool wayindex = column.fields == &Editor_Enter_Layer::wayindex_field_array;
    // The three numbers show with two decimals; the way index as typed, but
    // an added row shows its 0 with decimals too.
    const std::string shown =
        wayindex && !added ? text : editor::format("%.2f", static_cast<double>(textValue(text)));
    const std::string placeholder = wayindex && added ? "0" : shown;
    (this->*column.fields).push_back(addWaveField(shown, placeholder, column.x, y));
  }
}

void Editor_Enter_Layer::addWave() {
  // Taken before the row is built, so it is the index of the new wave: with three waves present it
  // is 3, and the title reads 4.
  const std::size_t n = wave_title_array.size();
  wave_offset_array.push_back(editor::format("%f", 0.0));
  wave_enemy_id_array.emplace_back();
  wave_duration_array.push_back(editor::format("%f", 1.0));
  wave_scale_array.push_back(editor::format("%f", 1.0));
  wave_goldscale_array.push_back(editor::format("%f", 1.0));
  wave_wayindex_array.push_back("0");
  // Runs after the pushes above, since it reads entry n of the id and text lists. The scroll
  // distance lines the new row up with rows that have already been moved.
  buildWaveRow(static_cast<int>(n), wave_list_offset_y, true);
}

void Editor_Enter_Layer::addOneSprite() {
  const std::size_t rows = wave_enemy_sprite_array.size();
  if (rows == 0) return;  // no wave to add to
  // The palette feeds the last wave, whichever row the user touched before.
  std::vector<engine::Sprite*>& frames = wave_enemy_sprite_array.back();
  const std::string id = editor::format("%d", static_cast<int>(palette_selected));
  engine::Sprite* frame =
      addEnemyFrame(id, 100.f * static_cast<float>(frames.size()) - 190, rowY(rows - 1));
  // The base position knows nothing of earlier drags, so the row's sideways distance and the
  // list's scroll distance are added. A third enemy in a row dragged by 40 goes to 10 + 40 = 50.
  frame->setPosition(frame->getPosition() +
                     engine::Vec2(textValue(wave_offset_array.back()), wave_list_offset_y));
  frames.push_back(frame);
  // Ids and frames grow together because removeEnemy erases the same index from both.
  wave_enemy_id_array.back().push_back(id);
}

// ---- Touch-down ------------------------------------------------------------------

void Editor_Enter_Layer::touch_order_monster(const engine::Vec2& point) {
  // Sorts a touch by area: palette strip, picture buttons, scroll area, then fields, rows and
  // titles. The first three return early, so a row scrolled behind them cannot take the touch.
  palette_selected = -1;
  if (point.y <= 80 * at_yScale) {
    palette_down_x = palette_last_x = point.x;
    // The code is set even when the touch misses the entries, so the strip can be dragged from its
    // gaps; the selection then stays -1 and the release adds nothing.
    gamekey[0] = kPalette;
    for (std::size_t k = 0; k < palette_array.size(); ++k) {
      const engine::Rect box =
          boxAround(palette_array[k]->getPosition(), 80 * at_minScale, 80 * at_minScale);
      if (box.containsPoint(point)) {
        palette_selected = static_cast<float>(k);
        break;
      }
    }
    return;
  }
  const std::pair<engine::Sprite*, int> pictureButtons[] = {
      {add_wave_button, kAddWave}, {wave_back_button, kBack}, {wave_save_button, kSave}};
  for (const auto& [button, code] : pictureButtons) {
    if (boxAround(button->getPosition(), 85.5f * at_minScale, 34.5f * at_minScale)
            .containsPoint(point)) {
      gamekey[0] = code;
      // Dimmed while held; waveReleased restores full opacity.
      button->setOpacity(100);
      return;
    }
  }
  if (point.x >= 871 * at_xScale && point.y >= 100) {
    last_touch_y = point.y;
    gamekey[0] = kScrollList;
    return;
  }
  // The vertical limits of the scrolling windows. Clipping hides the nodes outside them but does
  // not move them, so without this check invisible rows could be hit.
  if (point.y < 90 * at_yScale || point.y > 550 * at_yScale) return;

  // One field takes the keyboard per tap: the first whose box holds the point.
  bool fieldFound = false;
  for (const FieldColumn& column : kColumns) {
    for (engine::TextField* field : this->*column.fields) {
      const engine::Vec2 fieldAt = screenPosition(field);
      if (!fieldFound &&
          boxAround(fieldAt, 60 * at_minScale, 60 * at_minScale).containsPoint(point)) {
        // A field tap stores no code, so its touch-up does nothing; the text stays in the field
        // until takeWaveFieldTexts collects it.
        field->attachKeyboard();
        touch_marker->setPosition(fieldAt);
        fieldFound = true;
      }
    }
  }
  engine::log("碰撞到中间的显示区域");

  const engine::Rect rowWindow(at(80, 90), engine::Size(500 * at_xScale, 460 * at_yScale));
  if (rowWindow.containsPoint(point)) {
    engine::log("碰撞到中间怪物裁剪显示区域");
    touched_wave = -1;
    for (std::size_t i = 0; i < wave_row_array.size(); ++i) {
      const engine::Vec2 band = screenPosition(wave_row_array[i]);
      // Bands are 75 high and rows 80 apart, which leaves a gap of 5. A touch in the gap matches
      // no band and ends at the check after the loop.
      const engine::Rect box(band.x, band.y - 37.5f * at_yScale, 960 * at_xScale, 75 * at_yScale);
      if (box.containsPoint(point)) {
        touched_wave = static_cast<int>(i);
        gamekey[0] = kRowTouch;
        engine::log("碰到图层 id:%d", touched_wave);
      }
    }
    if (gamekey[0] != kRowTouch) return;
    // Stays -1 when the touch falls on the band beside the enemies; the row can still be dragged,
    // but the release removes nothing.
    touched_enemy = -1;
    // Two copies of x: last_touch_x follows the finger from move to move, while touch_down_x keeps
    // the start for the tap test on release.
    last_touch_x = touch_down_x = point.x;
    const auto& frames = wave_enemy_sprite_array[static_cast<std::size_t>(touched_wave)];
    for (std::size_t j = 0; j < frames.size(); ++j) {
      if (boxAround(screenPosition(frames[j]), 91 * at_xScale, 92 * at_yScale)
              .containsPoint(point)) {
        touched_enemy = static_cast<int>(j);
      }
    }
    return;
  }
  // Reached by touches outside the row window. The title window spans x 5 to 95, so its last 15
  // units overlap the row window, which was tested first and wins.
  touched_title = -1;
  for (std::size_t i = 0; i < wave_title_array.size(); ++i) {
    if (boxAround(screenPosition(wave_title_array[i]), 80 * at_xScale, 80 * at_yScale)
            .containsPoint(point)) {
      touched_title = static_cast<int>(i);
      gamekey[0] = kTitleTouch;
      engine::log("碰到标题id:%d", touched_title);
    }
  }
}

// ---- Moves ---------------------------------------------------------------------

void Editor_Enter_Layer::waveMoved(const engine::Vec2& point) {
  // The finger is still down, so the code is in slot 0; it reaches slot 1 at touch-up.
  switch (gamekey[0]) {
    case kAddWave:
      add_wave_button->setOpacity(100);
      break;
    case kBack:
      wave_back_button->setOpacity(100);
      break;
    case kSave:
      wave_save_button->setOpacity(100);
      break;
    case kScrollList: {
      const float dy = point.y - last_touch_y;
      last_touch_y = point.y;
      // The running total is kept for rows and enemies added later; the existing nodes move by the
      // step alone.
      wave_list_offset_y += dy;
      const engine::Vec2 by(0, dy);
      auto shift = [&by](engine::Node* node) { node->setPosition(node->getPosition() + by); };
      // The node lists have one entry per wave, so a single index reaches a whole row.
      for (std::size_t i = 0; i < wave_title_array.size(); ++i) {
        shift(wave_title_array[i]);
        shift(wave_row_array[i]);
        for (engine::Sprite* frame : wave_enemy_sprite_array[i]) shift(frame);
        for (const FieldColumn& column : kColumns) shift((this->*column.fields)[i]);
      }
      break;
    }
    case kRowTouch: {
      const float dx = point.x - last_touch_x;
      last_touch_x = point.x;
      const std::size_t w = static_cast<std::size_t>(touched_wave);
      // Adds the step to the stored text: "0" after a move of 12 becomes "12.000000". The enemies
      // move and the band stays, so the row can still be touched where it was.
      wave_offset_array[w] = editor::format("%f", textValue(wave_offset_array[w]) + dx);
      for (engine::Sprite* frame : wave_enemy_sprite_array[w]) {
        frame->setPosition(frame->getPosition() + engine::Vec2(dx, 0));
      }
      break;
    }
    case kPalette: {
      const float dx = point.x - palette_last_x;
      palette_last_x = point.x;
      for (engine::Sprite* item : palette_array) {
        item->setPosition(item->getPosition() + engine::Vec2(dx, 0));
      }
      break;
    }
    default:
      break;
  }
}

// ---- Releases ------------------------------------------------------------------

void Editor_Enter_Layer::removeEnemy(int wave, int enemy) {
  const std::size_t w = static_cast<std::size_t>(wave), e = static_cast<std::size_t>(enemy);
  std::vector<engine::Sprite*>& frames = wave_enemy_sprite_array[w];
  // The node leaves the scene while the list still holds its pointer; erasing first would lose it.
  frames[e]->removeFromParent();
  frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(e));
  std::vector<std::string>& ids = wave_enemy_id_array[w];
  ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(e));
  // After the erase, index e is the enemy that followed. Removing enemy 1 of 4 slides the old
  // enemies 2 and 3 one place left, into slots 1 and 2.
  for (std::size_t j = e; j < frames.size(); ++j) {
    frames[j]->runAction(engine::MoveBy::create(0.2f, engine::Vec2(-100, 0)));
  }
}

namespace {

/// Removes entry w of a node list; the later nodes move up by one row.
template <typename NodeT>
void removeRowNode(std::vector<NodeT*>& list, std::size_t w) {
  list[w]->removeFromParent();
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(w));
  for (std::size_t i = w; i < list.size(); ++i) {
    // One row step upwards takes a node from the height of its old index to that of its new one,
    // for example from 30 to 110 when wave 2 becomes wave 1.
    list[i]->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, kRowStep)));
  }
}

template <typename T>
void eraseAt(std::vector<T>& list, std::size_t w) {
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(w));
}

}  // namespace

// Takes entry w out of each list indexed by wave. If one were left out, the later waves would pair
// their nodes with another wave's data.
void Editor_Enter_Layer::removeWave(int wave) {
  const std::size_t w = static_cast<std::size_t>(wave);
  eraseAt(wave_offset_array, w);
  removeRowNode(wave_title_array, w);
  // Titles count from 1 and the later waves have moved down one index, so their numbers are
  // written again.
  for (std::size_t i = w; i < wave_title_array.size(); ++i) {
    wave_title_array[i]->setString(editor::format("第 %d 波:", static_cast<int>(i) + 1));
  }
  removeRowNode(wave_row_array, w);
  std::vector<engine::Sprite*>& frames = wave_enemy_sprite_array[w];
  // The frames hang on row_clip, not on the band, so removing the band left them in place. The
  // reference to this list is dead after the eraseAt below, so the frames must go first.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) (*it)->removeFromParent();
  eraseAt(wave_enemy_sprite_array, w);
  for (std::size_t i = w; i < wave_enemy_sprite_array.size(); ++i) {
    for (engine::Sprite* frame : wave_enemy_sprite_array[i]) {
      frame->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, kRowStep)));
    }
  }
  eraseAt(wave_enemy_id_array, w);
  for (const FieldColumn& column : kColumns) {
    removeRowNode(this->*column.fields, w);
    eraseAt(this->*column.texts, w);
  }
}

void Editor_Enter_Layer::takeWaveFieldTexts() {
  for (const FieldColumn& column : kColumns) {
    const auto& fieldList = this->*column.fields;
    auto& texts = this->*column.texts;
    for (std::size_t i = 0; i < fieldList.size() && i < texts.size(); ++i) {
      // Takes the text as displayed, so a loaded 1.234, shown as 1.23, goes on as 1.23.
      texts[i] = fieldList[i]->getString();
    }
  }
}

void Editor_Enter_Layer::waveReleased(const engine::Vec2& point) {
  switch (gamekey[1]) {
    case kRowTouch:
      // Compares where the finger went down and came up, not the path between: on a 1920 wide
      // frame the limit is 10 pixels, and a drag that returns to its start counts as a tap.
      if (touched_enemy != -1 && std::fabs(point.x - touch_down_x) <= kTapSlack * at_xScale) {
        removeEnemy(touched_wave, touched_enemy);
      }
      break;
    case kTitleTouch:
      // The title code is set together with touched_title, so the index is valid here. A title
      // touch removes the wave wherever the finger is lifted.
      removeWave(touched_title);
      break;
    case kAddWave:
      addWave();
      add_wave_button->setOpacity(255);
      break;
    case kBack:
      wave_back_button->setOpacity(255);
      // Leaves without collecting the fields or calling writeFile, so changes since the last save
      // are dropped.
      switchToView(kMenu);
      break;
    case kSave:
      wave_save_button->setOpacity(255);
      // Typed values live in the fields until this call, so it has to come before the write.
      takeWaveFieldTexts();
      writeFile();
      break;
    case kPalette:
      // The same tap test as for rows: a longer slide was a scroll of the strip and adds no enemy.
      if (palette_selected != -1 && std::fabs(point.x - palette_down_x) <= kTapSlack * at_xScale) {
        engine::log("滑动结束 滑动距离 过小 ，添加一个 sprite");
        addOneSprite();
      }
      break;
    default:
      break;  // the list scroll ends with nothing more
  }
}
