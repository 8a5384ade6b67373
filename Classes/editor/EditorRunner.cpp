/*
 * Opens the editor from outside and reports its state as JSON. EnterEditorForRunner starts it at
 * the picker, RunningEditor finds the layer once its scene is the running one, and EditorDump
 * reads that layer together with the global view, scene and level numbers. The dump ends with a
 * table of touchable boxes, which HitAreas clips and collects from one function per kind of view.
 * Where boxes overlap, the more specific one is listed first, so the order of rows carries
 * meaning. Sizes and codes repeat literals used by the views' own touch code and must change along
 * with it.
 */
#include "editor/EditorRunner.h"

#include <algorithm>
#include <string>

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/extra/TextField.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

namespace {

// Indexed by ViewId, so the order must follow the view numbers. viewName checks the range first: 0
// or 7 gives "none" instead of reading past the table.
const char* const kViewNames[] = {"none", "picker", "menu",    "monsters",
                                  "base", "waves",  "barriers"};

const char* viewName(int view) { return view >= 1 && view <= 6 ? kViewNames[view] : "none"; }

/// Collects the rows of the touch table, clipped to where touches can land.
class HitAreas {
 public:
  // Keeps the pointer without copying the text, so the name must outlive this object; the literals
  // from viewName do. The frame size fixes the screen box that limits each row.
  explicit HitAreas(const char* view) : view_(view) {
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    screen_ = engine::Rect(0, 0, frame.width, frame.height);
  }

  // Stores the overlap of the box, its window and the screen. A box from x 40 to 140 in a window
  // starting at x 80 becomes x 80, width 60. Boxes that merely touch at an edge have no area and
  // are left out.
  void add(const std::string& button, int code, const engine::Rect& rect,
           const engine::Rect& within) {
    const float x0 = std::max({rect.getMinX(), within.getMinX(), screen_.getMinX()});
    const float y0 = std::max({rect.getMinY(), within.getMinY(), screen_.getMinY()});
    const float x1 = std::min({rect.getMaxX(), within.getMaxX(), screen_.getMaxX()});
    const float y1 = std::min({rect.getMaxY(), within.getMaxY(), screen_.getMaxY()});
    if (x1 <= x0 || y1 <= y0) return;  // nothing of it can be touched
    Json::Value row;
    row["view"] = view_;
    row["button"] = button;
    row["code"] = code;
    row["x"] = x0;
    row["y"] = y0;
    row["w"] = x1 - x0;
    row["h"] = y1 - y0;
    rows_.append(row);
  }
  // For areas without a window of their own: the screen stands in for it, so clipping to it twice
  // changes nothing.
  void add(const std::string& button, int code, const engine::Rect& rect) {
    add(button, code, rect, screen_);
  }
  const engine::Rect& screen() const { return screen_; }
  Json::Value rows() const { return rows_; }

 private:
  const char* view_;
  engine::Rect screen_;
  Json::Value rows_{Json::arrayValue};
};

// Converts from the parent's space, which is needed for nodes inside a holder that moves or
// scrolls. The node must have a parent, since the pointer is used unchecked.
engine::Vec2 onScreen(const engine::Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

engine::Rect centred(const engine::Vec2& c, float w, float h) { return editor::boxAround(c, w, h); }
using editor::footBox;

using FieldColumn = std::pair<std::vector<engine::TextField*> Editor_Enter_Layer::*, const char*>;
// Shared by waveViewRows and keyboardField, so the field with the keyboard has the same name as
// its row in the touch table, such as wave0_duration_field.
constexpr FieldColumn kFieldColumns[] = {{&Editor_Enter_Layer::duration_field_array, "duration"},
                                         {&Editor_Enter_Layer::goldscale_field_array, "goldscale"},
                                         {&Editor_Enter_Layer::scale_field_array, "scale"},
                                         {&Editor_Enter_Layer::wayindex_field_array, "wayindex"}};

void baseViewRows(const Editor_Enter_Layer& e, HitAreas& areas) {
  for (const auto& f : e.fields) {
    // Code -1 because a tapped field stores no code; fieldTapped only gives it the keyboard.
    areas.add(f.name, -1, centred(f.field->getPosition(), 100 * at_minScale, 40 * at_minScale));
  }
  for (const auto& b : e.buttons) {
    areas.add(b.name, b.code,
              centred(b.sprite->getPosition(), 171 * at_minScale, 69 * at_minScale));
  }
}

void waveViewRows(const Editor_Enter_Layer& e, HitAreas& areas) {
  // Palette items are clipped to this band at the bottom and listed before the band itself, so a
  // point on an item finds the item first.
  const engine::Rect palette(0, 0, areas.screen().size.width, 80 * at_yScale);
  for (std::size_t k = 0; k < e.palette_array.size(); ++k) {
    areas.add("palette_item_" + std::to_string(k), 3000,
              centred(e.palette_array[k]->getPosition(), 80 * at_minScale, 80 * at_minScale),
              palette);
  }
  areas.add("palette_strip", 3000, palette);
  const std::pair<const engine::Sprite*, std::pair<const char*, int>> buttons[] = {
      {e.add_wave_button, {"add_wave_button", 2000}},
      {e.wave_back_button, {"wave_back_button", 2001}},
      {e.wave_save_button, {"wave_save_button", 2002}}};
  for (const auto& [sprite, info] : buttons) {
    areas.add(info.first, info.second,
              centred(sprite->getPosition(), 85.5f * at_minScale, 34.5f * at_minScale));
  }
  // The box is given the full screen width although it starts near the right edge; add cuts it
  // back. On a 960-wide frame at scale 1, it is 89 wide.
  areas.add(
      "scroll_strip", 1000,
      engine::Rect(871 * at_xScale, 100, areas.screen().size.width, areas.screen().size.height));

  // Both windows span design y 90 to 550, so rows scrolled out of that range drop out of the
  // table. The row window also ends at x 580, which keeps enemy frames and rows to the left part.
  const engine::Rect middle(0, 90 * at_yScale, areas.screen().size.width, 460 * at_yScale);
  const engine::Rect rowWindow(80 * at_xScale, 90 * at_yScale, 500 * at_xScale, 460 * at_yScale);
  for (std::size_t i = 0; i < e.wave_title_array.size(); ++i) {
    const std::string wave = "wave" + std::to_string(i) + "_";
    // The field lists, enemy frames, rows and titles are read with the same index, so each must
    // have an entry for every title.
    for (const auto& [list, name] : kFieldColumns) {
      areas.add(wave + name + "_field", -1,
                centred(onScreen((e.*list)[i]), 60 * at_minScale, 60 * at_minScale), middle);
    }
    const auto& frames = e.wave_enemy_sprite_array[i];
    // Counting down puts the highest frame first in the table. The test happens before the
    // decrement, so the unsigned index stops after 0 and an empty list is skipped.
    for (std::size_t j = frames.size(); j-- > 0;) {  // the last frame hit wins
      areas.add(wave + "enemy" + std::to_string(j), 1001,
                centred(onScreen(frames[j]), 91 * at_xScale, 92 * at_yScale), rowWindow);
    }
    // The row's position is the middle of its left edge, so the band reaches 37.5 design units up
    // and down. It follows the frames, which lie on top of it.
    const engine::Vec2 band = onScreen(e.wave_row_array[i]);
    areas.add(wave + "row", 1001,
              engine::Rect(band.x, band.y - 37.5f * at_yScale, 960 * at_xScale, 75 * at_yScale),
              rowWindow);
    const engine::Rect titleArea(0, 90 * at_yScale, 80 * at_xScale, 460 * at_yScale);
    areas.add(wave + "title", 1002,
              centred(onScreen(e.wave_title_array[i]), 80 * at_xScale, 80 * at_yScale), titleArea);
  }
}

void barrierViewRows(const Editor_Enter_Layer& e, HitAreas& areas) {
  const engine::Rect bar(e.barrier_bar->getPosition(),
                         engine::Size(960 * at_xScale, 100 * at_yScale));
  // Items are clipped to the bar because touch_scene_editor looks at them only after the touch has
  // hit the bar; those scrolled off the side disappear from the table.
  for (std::size_t n = 0; n < e.bar_item_array.size(); ++n) {
    const engine::Vec2 foot = e.bar_strip->convertToWorldSpace(e.bar_item_array[n]->getPosition());
    areas.add("bar_item_" + std::to_string(n), 7000, footBox(foot), bar);
  }
  areas.add("barrier_bar", 7000, bar);
  areas.add("scene_back_button", 5588,
            centred(e.scene_back_button->getPosition(), 100 * at_minScale, 100 * at_minScale));
  areas.add("scene_save_button", 5589,
            centred(e.scene_save_button->getPosition(), 100 * at_minScale, 100 * at_minScale));
  for (std::size_t i = 0; i < e.placed_barrier_array.size(); ++i) {
    // Index i gets code 10000 + i, the same sum touch_scene_editor stores.
    areas.add("placed_barrier_" + std::to_string(i), 10000 + static_cast<int>(i),
              footBox(e.placed_barrier_array[i]->getPosition()));
  }
  // The bin stores no code: a placed barrier released inside it is deleted.
  areas.add("bin_button", -1,
            centred(e.bin_button->getPosition(), 100 * at_minScale, 100 * at_minScale));
  // Comes last because it covers the whole screen; placed earlier, it would hide the rows after it
  // from a search for the first match.
  areas.add("map", 8000, areas.screen());
}

// Looks through the plain fields first, then the wave columns. Empty text means that no field has
// the keyboard, or that the attached one is not among this layer's fields.
std::string keyboardField(const Editor_Enter_Layer& e) {
  const engine::TextField* attached = engine::TextField::getAttachedField();
  if (attached == nullptr) return "";
  for (const auto& f : e.fields) {
    if (f.field == attached) return f.name;
  }
  for (const auto& [list, name] : kFieldColumns) {
    for (std::size_t i = 0; i < (e.*list).size(); ++i) {
      if ((e.*list)[i] == attached) return "wave" + std::to_string(i) + "_" + name + "_field";
    }
  }
  return "";
}

Json::Value wavesDump(const Editor_Enter_Layer& e) {
  Json::Value waves;
  waves["count"] = static_cast<int>(e.wave_enemy_id_array.size());
  // Created as an array, because a default Json::Value is null: a level without waves is then
  // reported as an empty list.
  Json::Value entries(Json::arrayValue);
  for (std::size_t i = 0; i < e.wave_enemy_id_array.size(); ++i) {
    Json::Value wave;
    wave["duration"] = e.wave_duration_array[i];
    wave["scale"] = e.wave_scale_array[i];
    wave["goldscale"] = e.wave_goldscale_array[i];
    wave["wayindex"] = e.wave_wayindex_array[i];
    Json::Value enemies(Json::arrayValue);
    for (const std::string& id : e.wave_enemy_id_array[i]) enemies.append(id);
    wave["enemys"] = enemies;
    // The model can have waves while no field widgets exist, so the texts are added only where
    // there is a field. The duration column stands for the other three, which must be equally
    // long. Model and field texts may differ while the user is typing.
    if (i < e.duration_field_array.size()) {  // the texts the wave editor shows
      Json::Value fields;
      fields["duration"] = e.duration_field_array[i]->getString();
      fields["scale"] = e.scale_field_array[i]->getString();
      fields["goldscale"] = e.goldscale_field_array[i]->getString();
      fields["wayindex"] = e.wayindex_field_array[i]->getString();
      wave["fields"] = fields;
    }
    entries.append(wave);
  }
  waves["entries"] = entries;
  return waves;
}

// Reports the entries to be saved, not the sprites, so a barrier still being dragged keeps its old
// position here. x and y are the file's doubled design units: 400 means design x 200.
Json::Value barriersDump(const Editor_Enter_Layer& e) {
  Json::Value barriers(Json::arrayValue);
  for (const engine::Value& entry : e.file_barrier_array) {
    const engine::ValueMap& dict = entry.asValueMap();
    auto read = [&dict](const char* key) {
      const auto it = dict.find(key);
      return it == dict.end() ? engine::Value() : it->second;
    };
    Json::Value row;
    row["id"] = read("id").asInt();
    row["name"] = editor::format("barrier%d.png", read("id").asInt());
    row["x"] = read("pos_x").asDouble();
    row["y"] = read("pos_y").asDouble();
    barriers.append(row);
  }
  return barriers;
}

}  // namespace

void EnterEditorForRunner() {
  // The view is set before the layer is created, so myCreate already finds the picker selected.
  Editor_Enter_Layer::setViewId(Editor_Enter_Layer::kPicker);
  engine::Director::getInstance()->replaceScene(Editor_Enter_Layer::myCreate());
}

// Returns null when no scene is running or when the scene has no editor layer. Callers must check
// before passing the result to EditorDump, which takes a reference.
Editor_Enter_Layer* RunningEditor() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* editor = dynamic_cast<Editor_Enter_Layer*>(child)) return editor;
  }
  return nullptr;
}

Json::Value EditorDump(const Editor_Enter_Layer& e) {
  Json::Value out;
  out["view"] = ViewId;
  out["viewName"] = viewName(ViewId);
  out["sceneNumber"] = SceneNumber;
  out["levelNumber"] = LevelNumber;
  out["fileNumber"] = static_cast<Json::Int64>(Editor_Enter_Layer::fileNumber());
  // Appending to the still empty entry turns it into an array, with gamekey[0] first and
  // gamekey[1] second.
  out["gamekey"].append(e.gamekey[0]);
  out["gamekey"].append(e.gamekey[1]);
  out["keyboardField"] = keyboardField(e);
  Json::Value base;
  base["hp"] = e.map_hp;
  base["gold"] = e.map_gold;
  base["barrier_gold_scale"] = e.map_barrier_gold_scale;
  base["barrier_hp_scale"] = e.map_barrier_hp_scale;
  out["base"] = base;
  Json::Value fields(Json::objectValue);
  for (const auto& f : e.fields) fields[f.name] = f.field->getString();
  out["fields"] = fields;
  out["waves"] = wavesDump(e);
  out["barriers"] = barriersDump(e);
  // These members are filled by buildBarrierView, so they are reported only while that view is up.
  if (ViewId == Editor_Enter_Layer::kBarriers) {
    out["uiShown"] = e.scene_ui_shown;
    out["hasMap"] = e.tile_map != nullptr;
    Json::Value towers(Json::arrayValue);
    for (const auto& [name, place] : e.tower_place_dict) {
      const engine::ValueVector& parts = place.asValueVector();
      Json::Value row;
      row["name"] = name;
      // Place 0 holds the name, so the coordinates are at 1 and 2; the size checks give 0.0 where
      // a text is missing.
      row["x"] = parts.size() > 1 ? parts[1].asDouble() : 0.0;
      row["y"] = parts.size() > 2 ? parts[2].asDouble() : 0.0;
      towers.append(row);
    }
    out["towers"] = towers;
  }

  // A view without a branch here, such as the monster list, gets an empty table, since the rows
  // start out as an array.
  HitAreas areas(viewName(ViewId));
  if (ViewId == Editor_Enter_Layer::kPicker || ViewId == Editor_Enter_Layer::kMenu ||
      ViewId == Editor_Enter_Layer::kBaseValues) {
    baseViewRows(e, areas);
  } else if (ViewId == Editor_Enter_Layer::kWaves) {
    waveViewRows(e, areas);
  } else if (ViewId == Editor_Enter_Layer::kBarriers) {
    barrierViewRows(e, areas);
  }
  out["hitAreas"] = areas.rows();
  return out;
}
