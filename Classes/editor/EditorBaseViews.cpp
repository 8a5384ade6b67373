// Views 1 to 4 of the editor: the level picker, the edit menu, the monster
// id list and the level base values, with their hit tests and codes.

#include "editor/EditorLayout.h"
#include "editor/Editor_Enter_Layer.h"
#include "engine/core/Log.h"
#include "engine/extra/TextField.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"

using editor::at;
using editor::boxAround;
using editor::makeLabel;

namespace {

constexpr float kButtonBoxWidth = 171, kButtonBoxHeight = 69;
constexpr float kFieldBoxWidth = 100, kFieldBoxHeight = 40;

// The edit menu's buttons, codes 0 to 4 in this order.
struct MenuEntry {
  const char* text;
  float y;
  engine::Sprite* Editor_Enter_Layer::*member;
  const char* name;
};
// runBaseCode tests the codes as plain numbers, so moving a row here also changes what its button
// does.
constexpr MenuEntry kMenuTable[] = {
    {"小怪初始", 500, &Editor_Enter_Layer::monster_init_button, "monster_init_button"},
    {"关卡初始", 420, &Editor_Enter_Layer::level_init_button, "level_init_button"},
    {"出兵编辑", 340, &Editor_Enter_Layer::wave_edit_button, "wave_edit_button"},
    {"场景编辑", 260, &Editor_Enter_Layer::scene_edit_button, "scene_edit_button"},
    {"返  回", 180, &Editor_Enter_Layer::menu_back_button, "menu_back_button"},
};

// The base values view's rows: label, field and the value it shows.
struct BaseRow {
  const char* text;
  float y;
  engine::TextField* Editor_Enter_Layer::*field;
  float Editor_Enter_Layer::*value;
  const char* name;
};
// Each row ties a field to the float it edits: buildBaseValues fills the field from the float, and
// runBaseCode reads it back on save.
constexpr BaseRow kBaseRows[] = {
    {"地图血量 :", 450, &Editor_Enter_Layer::hp_field, &Editor_Enter_Layer::map_hp, "hp_field"},
    {"初始金钱 :", 350, &Editor_Enter_Layer::gold_field, &Editor_Enter_Layer::map_gold,
     "gold_field"},
    {"障碍钱系 :", 250, &Editor_Enter_Layer::barrier_gold_field,
     &Editor_Enter_Layer::map_barrier_gold_scale, "barrier_gold_field"},
    {"障碍血系: ", 150, &Editor_Enter_Layer::barrier_hp_field,
     &Editor_Enter_Layer::map_barrier_hp_scale, "barrier_hp_field"},
};
// Paired with kBaseRows by index: row 2 edits map_barrier_gold_scale and is stored under
// barrier_gold_scale. Reordering only one of the tables would save values under the wrong keys.
constexpr const char* kBaseKeys[] = {"hp", "gold", "barrier_gold_scale", "barrier_hp_scale"};

}  // namespace

// Width and height come in already scaled to the screen, while x and y are design units that at()
// scales here.
void Editor_Enter_Layer::addFieldBacking(float x, float y, float width, float height) {
  engine::LayerColor* backing =
      engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), width, height);
  backing->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  backing->setPosition(at(x, y));
  addChild(backing);
}

// Adding the field to the fields list is what makes it react to touches, through fieldTapped. The
// name serves as its key in EditorDump.
engine::TextField* Editor_Enter_Layer::addField(const std::string& placeholder,
                                                const std::string& text, float x, float y,
                                                const std::string& name) {
  engine::TextField* field = engine::TextField::create(placeholder, editor::kFont, 30);
  field->setString(text);
  field->setScale(at_minScale);
  field->setPosition(at(x, y));
  addChild(field);
  fields.push_back({field, name});
  return field;
}

// The label is a sibling of the sprite, not its child, so both are placed and scaled separately,
// and moving the sprite alone would leave the text behind. The code is what buttonTapped stores
// when the button is hit.
engine::Sprite* Editor_Enter_Layer::addButton(const std::string& text, float x, float y, int code,
                                              const std::string& name) {
  engine::Sprite* button = engine::Sprite::create("alertBtn.png");
  button->setScale(at_minScale);
  button->setPosition(at(x, y));
  addChild(button);
  engine::Label* label = makeLabel(text, 30, editor::kBlack);
  label->setScale(at_minScale);
  label->setPosition(at(x, y));
  addChild(label);
  buttons.push_back({button, code, name});
  return button;
}

// Tests a fixed box around the field's position, not the extent of its text, so an empty field can
// still be tapped. The result lets callers skip the button test once a field has taken the touch.
bool Editor_Enter_Layer::fieldTapped(const engine::Vec2& point) {
  for (const Field& f : fields) {
    const engine::Rect box = boxAround(f.field->getPosition(), kFieldBoxWidth * at_minScale,
                                       kFieldBoxHeight * at_minScale);
    if (box.containsPoint(point)) {
      f.field->attachKeyboard();
      return true;
    }
  }
  return false;
}

// Only records the code of the first button hit; runBaseCode carries it out later. A miss leaves
// gamekey[0] as it was.
bool Editor_Enter_Layer::buttonTapped(const engine::Vec2& point) {
  for (const Button& b : buttons) {
    const engine::Rect box = boxAround(b.sprite->getPosition(), kButtonBoxWidth * at_minScale,
                                       kButtonBoxHeight * at_minScale);
    if (box.containsPoint(point)) {
      gamekey[0] = b.code;
      return true;
    }
  }
  return false;
}

// ---- View 1: level picker --------------------------------------------------

void Editor_Enter_Layer::buildPicker() {
  engine::Label* title = makeLabel("关卡场景选择", 40, editor::kRed);
  title->setScale(at_minScale);
  title->setPosition(at(480, 550));
  addChild(title);
  const std::pair<const char*, float> rows[] = {{"场景  --", 380}, {"关卡  -- ", 280}};
  for (const auto& [text, y] : rows) {
    engine::Label* label = makeLabel(text, 30, editor::kBlack);
    label->setScale(at_minScale);
    label->setPosition(at(400, y));
    addChild(label);
    addFieldBacking(550, y, kFieldBoxWidth * at_xScale, kFieldBoxHeight * at_yScale);
  }
  // The heights repeat those of the rows above, so each field lies on its backing. Both start
  // empty with 0 as placeholder, and a field left empty is read as 0 by parseTypedNumber.
  scene_field = addField("0", "", 550, 380, "scene_field");
  level_field = addField("0", "", 550, 280, "level_field");
  picker_back_button = addButton("返  回", 350, 120, 0, "picker_back_button");
  picker_next_button = addButton("下一步", 610, 120, 1, "picker_next_button");
}

void Editor_Enter_Layer::touch_enter(const engine::Vec2& point) {
  if (fieldTapped(point)) {
    // fieldTapped reports only that some field was hit, so the log asks which one holds the
    // keyboard now.
    engine::log(engine::TextField::getAttachedField() == scene_field ? "场景  " : "关卡  ");
    return;
  }
  if (buttonTapped(point)) engine::log(gamekey[0] == 0 ? "返回 " : "下一步  ");
}

// ---- View 2: edit menu -------------------------------------------------------

void Editor_Enter_Layer::buildMenu() {
  engine::Label* title = makeLabel("编 辑 目 录", 40, editor::kBlack);
  title->setScale(at_minScale);
  title->setPosition(at(480, 600));
  addChild(title);
  engine::Label* numbers = makeLabel(
      editor::format("场景 -- %d  \n   关卡 -- %d", SceneNumber, LevelNumber), 30, editor::kBlack);
  numbers->setScale(at_minScale);
  numbers->setPosition(at(700, 550));
  addChild(numbers);
  int code = 0;
  for (const MenuEntry& entry : kMenuTable) {
    // The counter gives each button its place in the table as its code, and the member pointer
    // stores the sprite in the layer.
    this->*entry.member = addButton(entry.text, 480, entry.y, code++, entry.name);
  }
}

void Editor_Enter_Layer::touch_chooise(const engine::Vec2& point) { buttonTapped(point); }

// ---- View 3: monster id list -------------------------------------------------

void Editor_Enter_Layer::buildMonsterList() {
  engine::Label* title = makeLabel("小鬼初始数值", 40, editor::kBlack);
  title->setScale(at_minScale);
  title->setPosition(at(300, 600));
  addChild(title);
  engine::Label* numbers = makeLabel(
      editor::format("场景 --> %d     关卡 --> %d", SceneNumber, LevelNumber), 30, editor::kBlack);
  numbers->setScale(at_minScale);
  numbers->setPosition(at(700, 600));
  addChild(numbers);
  for (int i = 0; i < 18; ++i) {
    engine::Label* label = makeLabel(editor::format("怪id:%d", i), 25, editor::kRed);
    label->setScale(at_minScale);
    const int row = i <= 8 ? i : i - 9;
    // Two columns of nine: ids 0 to 8 at x 80 and 9 to 17 at x 560, 60 units apart. Id 12 is row 3
    // of the right column, at y 340.
    label->setPosition(at(i <= 8 ? 80.f : 560.f, 520.f - 60.f * static_cast<float>(row)));
    addChild(label);
  }
}

void Editor_Enter_Layer::touch_Monster_initialise(const engine::Vec2&) {}

// ---- View 4: level base values -----------------------------------------------

void Editor_Enter_Layer::buildBaseValues() {
  engine::Label* title = makeLabel("关卡基础数值", 40, editor::kBlack);
  title->setScale(at_minScale);
  title->setPosition(at(300, 600));
  addChild(title);
  engine::Label* numbers = makeLabel(
      editor::format("场景 --> %d     关卡 --> %d", SceneNumber, LevelNumber), 25, editor::kRed);
  numbers->setScale(at_minScale);
  numbers->setPosition(at(700, 600));
  addChild(numbers);
  for (const BaseRow& row : kBaseRows) {
    engine::Label* label = makeLabel(row.text, 30, editor::kRed);
    label->setScale(at_minScale);
    label->setPosition(at(300, row.y));
    addChild(label);
    addFieldBacking(450, row.y, kFieldBoxWidth * at_minScale, kFieldBoxHeight * at_minScale);
    // The text serves as content and as placeholder. Saving reads the field back, so two decimals
    // are what is kept: 1.256 is shown as 1.26 and saved as 1.260000.
    const std::string shown = editor::format("%.2f", this->*row.value);
    engine::TextField* field = addField(shown, shown, 450, row.y, row.name);
    field->setTextColor(engine::Color4B(0, 0, 0, 255));
    this->*row.field = field;
  }
  base_save_button = addButton("保存", 700, 400, 0, "base_save_button");
  base_back_button = addButton("返回", 700, 240, 1, "base_back_button");
}

void Editor_Enter_Layer::touch_level_initialise(const engine::Vec2& point) {
  if (!fieldTapped(point)) buttonTapped(point);
}

// ---- Codes of views 1, 2 and 4 (next frame's update) -------------------------

void Editor_Enter_Layer::runBaseCode(int code) {
  // The same codes mean different things in different views, so ViewId picks the branch first. The
  // else-if chain matters because a branch can switch the view: otherwise code 1 in the menu would
  // open the base values and at once be taken as their back button.
  if (ViewId == kPicker) {
    if (code == 0) {
      SceneNumber = 0;
      LevelNumber = 0;
    } else if (code == 1) {
      // Both numbers must be set before the switch, since fileNumber is computed from them and
      // decides which level file the next view loads.
      SceneNumber = parseTypedNumber(scene_field->getString());
      LevelNumber = parseTypedNumber(level_field->getString());
      switchToView(kMenu);
    }
  } else if (ViewId == kMenu) {
    if (code == 1) switchToView(kBaseValues);
    if (code == 2) switchToView(kWaves);
    if (code == 3) switchToView(kBarriers);
    if (code == 4) {
      // Going back to the picker forgets the chosen level, so fileNumber returns to 0 until new
      // numbers are confirmed.
      SceneNumber = 0;
      LevelNumber = 0;
      switchToView(kPicker);
    }
  } else if (ViewId == kBaseValues) {
    if (code == 0) {
      for (std::size_t i = 0; i < std::size(kBaseRows); ++i) {
        const BaseRow& row = kBaseRows[i];
        // Both the member and file_map_dict need the new value. writeFile starts from the
        // dictionary and turns to the member only for a missing key, so changing the member alone
        // would save the old text again.
        this->*row.value = engine::Value((this->*row.field)->getString()).asFloat();
        file_map_dict[kBaseKeys[i]] = engine::Value(editor::format("%f", this->*row.value));
      }
      writeFile();
    } else if (code == 1) {
      switchToView(kMenu);
    }
  }
}
