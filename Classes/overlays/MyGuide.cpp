/*
 * Builds a hint node from a fixed table of texts and a few sprites that fade in together.
 * myGuideCreate allocates the node and hands its arguments to init, which adds the hand and the
 * bubble to the node and hangs the mascot and the label inside the bubble. The text comes from
 * textFor, which picks a table row by id and a language by flag. Nothing here closes the hint: it
 * stays until its owner removes the node.
 */
#include "overlays/MyGuide.h"

#include <array>
#include <new>

#include "engine/core/Actions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "state/GameInfo.h"

namespace {

// A row's place in kTexts is its hint id, so rows must keep their order. A table shorter than
// kTextCount would still compile and leave null pointers in the last rows.
struct HintText {
  const char* english;
  const char* chinese;
};

// clang-format off
constexpr std::array<HintText, MyGuide::kTextCount> kTexts = {{
    {"Welcome to Roriziduv! Connect same colored candies to plimb' em!", "让我来教你玩吧，把这些高亮显示的糖果连接起来。"},
    {"Remember, the more you connect, the higher your score!", "连接的数量越多，分数就越高哦"},
    {"This is a Tactic stage so take your time! Candies only drops after your move.", "新的糖果会在你消除后才会掉落，不用着急。"},
    {"Star candies cannot move like other candies, find a way to plimb' em.", "带星型的糖果不可以移动，试着连接消除它们吧。"},
    {"Note the time counter and complete the objectives before time runs out.", "这一关有时间限制，随时注意剩余时间哦。"},
    {"Look! Giant candies! It can take several attempts to bring' em down!", "注意：巨人糖果来袭啦，多次连接才能消除它们。"},
    {"Mummy candies are wrapped in bandages! Good luck pilling them off.", "身上缠满绷带的就是木乃伊糖果，消除掉它们吧。"},
    {"Note the number of moves you have left and use it wisely.", "注意左上角步数限制哦，用光了就输啦！"},
    {"Ninja candies can play stealth from time to time! Get it before it turns invincible!", "忍者糖果糖果出现，趁它们隐身前消除掉！"},
    {"Frozen candies are covered in frost, you\u2019ll have to recognise it by its shape", "冰冻糖果十分麻烦，只能通过辨别形状来知道他们的真面目。"},
    {"These are Life candies. The number indicates its life points", "生命糖果出现。只有将它们的生命耗尽才能完全消除。"},
    {"We've lost gravity, shaking your device can now move candies further!", "糖果们好像失去了重力了，轻飘飘的。"},
    {"You can stop the Elevator by eliminating the candy on the elevator, hurry!", "用画线干掉升降机上面的糖果，才能阻止它上升。"},
    {"The following 4 stages share the same time counter, make use of every second!", "接下来的关卡的时间都是公用的哦，节省好每一秒钟吧"},
    {"In Tactic mode, candies only drops after your move.", "在沉思模式中, 谦让的糖果们在你消除后才会掉落."},
    {"Take your time to plan your next move, and use items to assist you!", "所以不用着急, 好好规划下一步!"},
    {"Look, you\u2019ve made a bomb! Now chain it with other candies to make it explode.", "哇，你合成了一颗炸弹，试着消除它，看看会发生什么。"},
    {"Welcome to the Devudo ridav, let the deep sea journey begin!", "哈哈，欢迎光临深渊，这里可是深不见底的哦"},
    {"Obstacles are blocking the passage through, eliminate them!", "想办法清除障碍让糖果掉落下去吧"},
    {"Diamond candies can\u2019t be eliminated and changes colour when you connect it.", "哈哈，看见这个钻石糖果了吗？每次消除都会变成其他颜色哦，好好运用吧。"},
    {"You can connect different coloured diamond candies to your advantage", "告诉你个小秘密，不同颜色的钻石糖果也是能够连接的哦"},
}};
// clang-format on

constexpr int kZ = 1000;
constexpr float kFadeIn = 0.5f;

// Opacity drops to 0 before the fade starts, so the sprite is not drawn at full strength first.
engine::Sprite* fadingIn(const char* file) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setOpacity(0);
  sprite->runAction(engine::FadeIn::create(kFadeIn));
  return sprite;
}

}  // namespace

// A failed init gives up the one reference that new made. On success autorelease takes that
// reference over, so the caller must add the node to a parent or retain it soon.
MyGuide* MyGuide::myGuideCreate(int id, engine::Vec2 handPoint, engine::Vec2 bubblePoint,
                                engine::Node* parent) {
  auto* guide = new (std::nothrow) MyGuide();
  if (guide == nullptr) return nullptr;
  if (!guide->init(id, handPoint, bubblePoint, parent)) {
    guide->release();
    return nullptr;
  }
  guide->autorelease();
  return guide;
}

// Ids 0 and 20 are the ends of the table; -1 and 21 both give an empty string.
std::string MyGuide::textFor(int id, bool chinese) {
  if (id < 0 || id >= kTextCount) return {};
  const HintText& text = kTexts[static_cast<std::size_t>(id)];
  return chinese ? text.chinese : text.english;
}

bool MyGuide::init(int id, engine::Vec2 handPoint, engine::Vec2 bubblePoint, engine::Node*) {
  if (!Node::init()) return false;
  using namespace engine;
  // Only the hand and the bubble take this scale. The mascot and the label inherit it from the
  // bubble, so their positions are in the bubble's own units.
  const float m = GameInfo::get_minScale();

  myGuideHand = fadingIn("plothand.png");
  // The picture's top left corner lies on handPoint.
  myGuideHand->setAnchorPoint({0.f, 1.f});
  myGuideHand->setPosition(handPoint);
  myGuideHand->setScale(m);
  addChild(myGuideHand, kZ);

  myGuideBubble = fadingIn("plotitem1.png");
  myGuideBubble->setPosition(bubblePoint);
  myGuideBubble->setScale(m);
  addChild(myGuideBubble, kZ);

  // The endless pulse starts from a callback after the fade, because a RepeatForever cannot be a
  // step of a Sequence. With the anchor at the top edge, the squash to 0.7 pulls the lower edge up
  // while the top stays still.
  Sprite* mascot = Sprite::create("plotitem0.png");
  mascot->setOpacity(0);
  mascot->setAnchorPoint({0.5f, 1.f});
  mascot->setPosition(47.f, 85.f);
  mascot->runAction(
      Sequence::create(FadeIn::create(kFadeIn), CallFunc::create([mascot] {
                         mascot->runAction(RepeatForever::create(Sequence::create(
                             ScaleTo::create(0.3f, 1.f, 0.7f), ScaleTo::create(0.3f, 1.f, 1.f))));
                       })));
  myGuideBubble->addChild(mascot);

  myGuideId = id;
  // An id outside the table shows an empty bubble; it never reads past the table.
  myGuideText =
      Label::createWithSystemFont(textFor(id, GameInfo::getIsChina()), "Helvetica Bold", 30.f,
                                  {350.f, 150.f}, TextHAlignment::Center, TextVAlignment::Center);
  // The label runs its own fade, as long as the others, so the words appear together with the
  // bubble.
  myGuideText->setOpacity(0);
  myGuideText->runAction(FadeIn::create(kFadeIn));
  myGuideText->setPosition(300.f, 105.f);
  myGuideBubble->addChild(myGuideText);
  return true;
}

MyGuide::~MyGuide() = default;
