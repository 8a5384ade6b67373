#pragma once
// The tower-defence level editor: one layer class with six views, each built
// as its own scene. It keeps one property-list file per level (base values,
// waves of enemies, barriers on the level's tile map). Nothing in the game
// opens it; whoever does sets the view with setViewId and runs myCreate().
//
// The editor lays itself out in a 960 x 640 landscape design space of its own:
// design x times at_xScale, design y times at_yScale, single scales and button
// boxes times at_minScale.

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/io/Value.h"

namespace engine {
class ClippingRectangleNode;
class Event;
class Label;
class LayerColor;
class Scene;
class Sprite;
class TextField;
class TileMap;
class Touch;
}  // namespace engine

// The editor's globals: the view the next creation builds, the level being
// edited and the design-space factors of the last set-up.
extern int ViewId;
extern int SceneNumber;
extern int LevelNumber;
extern float at_xScale;
extern float at_yScale;
extern float at_minScale;

class Editor_Enter_Layer : public engine::Layer {
 public:
  enum View { kPicker = 1, kMenu = 2, kMonsters = 3, kBaseValues = 4, kWaves = 5, kBarriers = 6 };

  // ---- Creation and views ------------------------------------------------
  static Editor_Enter_Layer* create();
  /// A new scene holding a new editor layer of the view in ViewId.
  static engine::Scene* myCreate();
  /// The view the next myCreate() builds; builds nothing itself.
  static void setViewId(int view);
  /// Replaces the running scene with a new editor scene of that view.
  static void switchToView(int view);

  bool init() override;
  void update(float dt) override;

  // ---- Touch -------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // Hit tests of the views, with the touch point in the layer's space.
  void touch_enter(const engine::Vec2& point);
  void touch_chooise(const engine::Vec2& point);
  void touch_Monster_initialise(const engine::Vec2& point);
  void touch_level_initialise(const engine::Vec2& point);
  void touch_order_monster(const engine::Vec2& point);
  void touch_scene_editor(const engine::Vec2& point);

  // ---- Level file --------------------------------------------------------
  /// SceneNumber * 5 + LevelNumber, worked out wide so it never overflows.
  static long long fileNumber();
  /// The written copy in the writable folder and the shipped copy's bare name.
  static std::string writtenFileName();
  static std::string shippedFileName();
  /// A typed scene or level number: its leading integer, 0 for a text that is
  /// not a number or a number that does not fit an int.
  static int parseTypedNumber(const std::string& text);
  static void splitString(const std::string& text, const char* delimiter,
                          std::vector<std::string>& out);

  void readFile();
  void writeFile();
  void addSaveTitle();
  void addreadTitle();

  // ---- Wave editor ---------------------------------------------------------
  void addWave();
  void addOneSprite();

  // ---- Barrier placement ---------------------------------------------------
  void readTileMap_town_info();

  // ---- Buttons of views 1, 2 and 4 -----------------------------------------
  struct Button {
    engine::Sprite* sprite = nullptr;
    int code = -1;
    std::string name;
  };
  struct Field {
    engine::TextField* field = nullptr;
    std::string name;
  };

  // ---- Members -------------------------------------------------------------
  // The level file (see readFile / writeFile).
  engine::ValueMap file_root_dict;
  /// The written copy exists but holds no level that can be read: a save must
  /// not put the empty model in its place.
  bool file_unreadable = false;
  engine::ValueMap file_map_dict;
  engine::ValueVector file_barrier_array;
  float map_hp = 0, map_gold = 0, map_barrier_gold_scale = 0, map_barrier_hp_scale = 0;
  // Per wave, in wave order.
  std::vector<std::string> wave_duration_array, wave_scale_array, wave_goldscale_array,
      wave_wayindex_array;
  std::vector<std::vector<std::string>> wave_enemy_id_array;

  // Views 1, 2 and 4: buttons in hit-test order, fields in hit-test order.
  std::vector<Button> buttons;
  std::vector<Field> fields;
  engine::TextField* scene_field = nullptr;
  engine::TextField* level_field = nullptr;
  engine::Sprite *picker_back_button = nullptr, *picker_next_button = nullptr;
  engine::Sprite *monster_init_button = nullptr, *level_init_button = nullptr,
                 *wave_edit_button = nullptr, *scene_edit_button = nullptr,
                 *menu_back_button = nullptr;
  engine::Sprite *base_save_button = nullptr, *base_back_button = nullptr;
  engine::TextField *hp_field = nullptr, *gold_field = nullptr, *barrier_gold_field = nullptr,
                    *barrier_hp_field = nullptr;

  // View 5, the wave editor.
  std::vector<engine::Sprite*> palette_array;
  float palette_down_x = 0, palette_last_x = 0;
  float palette_selected = -1;
  engine::Sprite *wave_back_button = nullptr, *wave_save_button = nullptr,
                 *add_wave_button = nullptr;
  engine::ClippingRectangleNode *row_clip = nullptr, *title_clip = nullptr, *field_clip = nullptr;
  std::vector<engine::Label*> wave_title_array;
  std::vector<engine::LayerColor*> wave_row_array;
  std::vector<std::vector<engine::Sprite*>> wave_enemy_sprite_array;
  std::vector<engine::TextField*> duration_field_array, scale_field_array, goldscale_field_array,
      wayindex_field_array;
  std::vector<std::string> wave_offset_array;
  float wave_list_offset_y = 0;
  float last_touch_x = -1000, last_touch_y = -1000, touch_down_x = 0;
  int touched_wave = -1, touched_enemy = -1, touched_title = -1;
  engine::LayerColor* touch_marker = nullptr;

  // View 6, barrier placement.
  engine::ValueMap tower_place_dict;
  engine::TileMap* tile_map = nullptr;
  engine::LayerColor* barrier_bar = nullptr;
  engine::Sprite* bar_strip = nullptr;
  std::vector<engine::Sprite*> bar_item_array;
  engine::Sprite *bin_button = nullptr, *scene_back_button = nullptr, *scene_save_button = nullptr;
  engine::Sprite* drag_barrier = nullptr;
  float bar_last_x = 0, touch_down_y = 0;
  int bar_item_index = -1;
  bool scene_ui_shown = true;
  std::vector<engine::Sprite*> placed_barrier_array;
  engine::Sprite* moving_barrier = nullptr;

  /// [0] the code the current touch went down on, [1] the code waiting to be
  /// carried out; -1 none.
  int gamekey[2] = {-1, -1};

 protected:
  Editor_Enter_Layer() = default;
  ~Editor_Enter_Layer() override = default;

 private:
  // Building the views.
  void buildBackground();
  void buildPicker();
  void buildMenu();
  void buildMonsterList();
  void buildBaseValues();
  void buildWaveEditor();
  void buildWaveRow(int wave, float shift, bool added);
  void buildBarrierView();
  void placeFileBarriers();

  // Shared pieces of views 1 to 4.
  engine::Sprite* addButton(const std::string& text, float x, float y, int code,
                            const std::string& name);
  engine::TextField* addField(const std::string& placeholder, const std::string& text, float x,
                              float y, const std::string& name);
  void addFieldBacking(float x, float y, float width, float height);
  bool fieldTapped(const engine::Vec2& point);
  bool buttonTapped(const engine::Vec2& point);
  void runBaseCode(int code);

  // Wave editor steps.
  engine::TextField* addWaveField(const std::string& text, const std::string& placeholder, float x,
                                  float y);
  engine::Sprite* addEnemyFrame(const std::string& id, float x, float y);
  void waveMoved(const engine::Vec2& point);
  void waveReleased(const engine::Vec2& point);
  void removeEnemy(int wave, int enemy);
  void removeWave(int wave);
  void takeWaveFieldTexts();

  // Barrier placement steps.
  engine::Sprite* makeBarrier(int id, float scale);
  void barrierMoved(const engine::Vec2& point);
  void barrierReleased(const engine::Vec2& point);
  void slideSceneUi(bool show);
  void placeDraggedBarrier(const engine::Vec2& point);
  void dropPlacedBarrier(int index, const engine::Vec2& point);
  void showBanner(const std::string& text);
};
