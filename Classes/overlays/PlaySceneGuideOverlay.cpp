// The tutorial hint on the play scene: its overlay (dark layer, hand with its
// motion, text box with the mascot and the text, a gift hint's tool picture,
// the goals arrow) and the one close that every closer runs: a tap, a tool's
// tap or use, a released chain or the time-out.

#include <cstdint>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "level/ObjectiveKinds.h"
#include "level/TaskTitleLabel.h"
#include "overlays/GuideHints.h"
#include "play/PlayCodes.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"
#include "state/MyGameData.h"

using engine::Vec2;

namespace {

constexpr float kFadeIn = 0.3f;
constexpr float kFadeOut = 0.2f;
constexpr float kInputHold = 1.5f;
// Layers from back to front: shade 200, box 299, raised candies 300 to 302, hand 320. Whatever a
// hint should keep bright must stand above the shade.
constexpr int kShadeZ = 200;
constexpr int kBoxZ = 299;
constexpr int kHandZ = 320;
constexpr int kGoalsArrowZ = 100;
constexpr std::uint8_t kShadeOpacity = 200;
constexpr float kShadeHeight = 960.f;
constexpr float kShortShadeHeight = 883.f;  // the time and move counters stay bright
const engine::Color4B kTextColour{96, 52, 28, 255};
// Resting layers of a candy and its link sprites. raiseHintCandy lifts all three by 290, which
// keeps their order among themselves.
constexpr int kCandyZ = 10;
constexpr int kSegmentZ = 11;
constexpr int kJointZ = 12;
constexpr int kToolIconZ = 33;
constexpr int kTaskLabelZ = 50;
constexpr int kElevatorHint = 12;
constexpr int kDynamiteIcon = 3;
constexpr int kCubeIcon = 5;

// xs and ys stretch design positions along each axis; ms is one factor for both, so pictures keep
// their proportions.
float xs() { return GameInfo::get_xScale(); }
float ys() { return GameInfo::get_yScale(); }
float ms() { return GameInfo::get_minScale(); }

// The node removes itself when its fade ends, so the caller may drop its pointer at once. Null is
// accepted.
void fadeAndRemove(engine::Node* node) {
  if (node == nullptr) return;
  node->runAction(
      engine::Sequence::create(engine::FadeOut::create(kFadeOut), engine::RemoveSelf::create()));
}

/// The hand's place beside tool icon i.
Vec2 besideIcon(const PlayScene& scene, int tool) {
  // A tool without an icon sends the hand far off screen instead of reading past the icon list.
  if (tool >= static_cast<int>(scene.poolIconVector.size())) return {-1000.f, -1000.f};
  const Vec2 at = scene.poolIconVector[static_cast<std::size_t>(tool)]->getPosition();
  return {at.x + 30.f * ms(), at.y};
}

/// The order in which the hand walks a hint's candies (indices into its list).
std::vector<std::size_t> walkOrder(guide::HandMotion motion, std::size_t count) {
  using guide::HandMotion;
  // For three candies walkThree gives 0, 1, 2, 1, 0, and walkFour does the same with four.
  // walkSeven gives 0 to 6 and then jumps straight back to 0. Shorter lists cut the way out short.
  std::vector<std::size_t> order;
  // `last` is included in the way out, but the count still bounds it.
  auto there = [&](std::size_t last) {
    for (std::size_t i = 0; i <= last && i < count; ++i) order.push_back(i);
  };
  // `from` itself is left out: back(2) adds 1 and 0, so the turning point is not visited twice.
  // The test before the decrement keeps the unsigned index from wrapping below 0.
  auto back = [&](std::size_t from) {
    for (std::size_t i = std::min(from, count); i-- > 0;) order.push_back(i);
  };
  switch (motion) {
    case HandMotion::walkThree:
      there(2);
      back(2);
      break;
    case HandMotion::walkFour:
      there(3);
      back(3);
      break;
    case HandMotion::walkSeven:
      there(6);
      // With an empty list this index 0 points at nothing; walkHand drops it.
      order.push_back(0);
      break;
    case HandMotion::walkTen:
      there(9);
      order.push_back(0);
      break;
    case HandMotion::walkAll:
      // Passing the count, one past the last index, is fine here because the loop stops at the
      // count anyway.
      there(count);
      break;
    default:
      break;
  }
  return order;
}

/// The list the hand walks and the order, for the walking hints.
struct Walk {
  // Points at the scene's own list, not at a copy, so a Walk is for use at once. It is null only
  // when the order is empty too.
  const PlayScene::CandyList* list = nullptr;
  std::vector<std::size_t> order;
  // Seconds the hand takes from one candy to the next.
  float step = 0.4f;
};

Walk walkOf(const PlayScene& scene, guide::HandMotion motion) {
  using guide::HandMotion;
  switch (motion) {
    case HandMotion::walkThree:
      return {&scene.guideThreeVector, walkOrder(motion, scene.guideThreeVector.size()), 0.4f};
    case HandMotion::walkFour:
      return {&scene.guideFourVector, walkOrder(motion, scene.guideFourVector.size()), 0.4f};
    case HandMotion::walkBomb:
      // guideFourVector wins whenever it holds something, so it must be empty for a bomb hint that
      // uses guideThreeVector.
      if (!scene.guideFourVector.empty()) {
        // From one neighbour over the bomb to the other and back.
        return {&scene.guideFourVector, {1, 0, 2, 0, 1}, 0.4f};
      }
      return {&scene.guideThreeVector,
              walkOrder(HandMotion::walkThree, scene.guideThreeVector.size()), 0.4f};
    case HandMotion::walkSeven:
    case HandMotion::walkTen:
    case HandMotion::walkAll:
      // The longer chains move at twice the pace, 0.2 s a candy instead of 0.4 s.
      return {&scene.cherkBoomVector, walkOrder(motion, scene.cherkBoomVector.size()), 0.2f};
    default:
      return {};
  }
}

/// Puts the hand on the walk's first candy and moves it along the walk forever.
void walkHand(engine::Sprite& hand, const Walk& walk) {
  // Positions are read once, here, so the hand does not follow a candy that moves later. The list
  // must be filled before the hand is set going.
  std::vector<engine::FiniteTimeAction*> moves;
  for (std::size_t index : walk.order) {
    if (index >= walk.list->size()) continue;
    const Vec2 at = (*walk.list)[index]->getPosition();
    // The first move then leads to where the hand already is and acts as a short rest. On later
    // rounds of a walk that ends elsewhere, such as walkAll, the same move glides back to the
    // start.
    if (moves.empty()) hand.setPosition(at);
    moves.push_back(engine::MoveTo::create(walk.step, at));
  }
  // With a single candy the hand simply rests on it; with none it keeps the place it was given.
  if (moves.size() < 2) return;
  hand.runAction(engine::RepeatForever::create(engine::Sequence::create(moves)));
}

void moveHand(PlayScene& scene, engine::Sprite& hand, guide::HandMotion motion) {
  using guide::HandMotion;
  using namespace engine;
  const float m = ms();
  switch (motion) {
    case HandMotion::wiggle:
      // The two moves cancel out, so the hand does not drift however often they repeat.
      hand.runAction(
          RepeatForever::create(Sequence::create(MoveBy::create(0.35f, {50.f * m, -50.f * m}),
                                                 MoveBy::create(0.35f, {-50.f * m, 50.f * m}))));
      return;
    case HandMotion::dynamiteDrop:
      // A slow drag onto the board, then a quick return to the icon.
      hand.runAction(RepeatForever::create(
          Sequence::create(MoveTo::create(0.6f, {320.f * m, 400.f * m}),
                           MoveTo::create(0.2f, besideIcon(scene, kDynamiteIcon)))));
      return;
    case HandMotion::cubeDrop: {
      // Without this test back() would be called on an empty list.
      if (scene.boardCandies.empty()) return;
      // The target is the first candy in list order at 300 design units or higher. If none lies
      // that high, the last candy of the list serves.
      Vec2 far = scene.boardCandies.back()->getPosition();
      for (MyCandy* piece : scene.boardCandies) {
        if (piece->getPositionY() >= 300.f * ys()) {
          far = piece->getPosition();
          break;
        }
      }
      hand.runAction(RepeatForever::create(Sequence::create(
          MoveTo::create(0.6f, far), MoveTo::create(0.2f, besideIcon(scene, kCubeIcon)))));
      return;
    }
    case HandMotion::stays:
      return;
    default:
      // The remaining motions are walks along a chain. One that walkOf does not know gives an
      // empty walk and leaves the hand still.
      walkHand(hand, walkOf(scene, motion));
      return;
  }
}

void addGoalsArrow(PlayScene& scene) {
  using namespace engine;
  Sprite* arrow = Sprite::create("arrowleft.png");
  arrow->setPosition(230.f * xs(), 850.f * ys());
  arrow->setScale(0.5f * ms());
  Label* label = Label::createWithSystemFont(LocalText::my_Text[74], "Arail", 50.f);
  label->setAnchorPoint({0.f, 0.5f});
  label->setPosition(100.f, 40.f);
  // As a child the label shares the arrow's scale and swings with it.
  arrow->addChild(label);
  arrow->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(0.5f, {50.f, 0.f}), MoveBy::create(0.5f, {-50.f, 0.f}))));
  scene.addChild(arrow, kGoalsArrowZ);
}

}  // namespace

// gameGuideId and the hint's candy lists must be set before this call: the id selects the look and
// the gift, and the lists give the hand its path. `hand` is only a starting place, since a walk
// moves the hand to its first candy.
void PlayScene::createMyGuide(Vec2 hand, Vec2 box, engine::Node*) {
  using namespace engine;
  const guide::HintLook* look = guide::lookOfHint(gameGuideId);
  const float m = ms();
  // Opening a hint locks both gamekey slots and starts guiding_guideTime at 1.5 s.
  guiding_guideTime = kInputHold;
  gamekey[0] = gamekey[1] = ActionCode::kInputLocked;

  guideHand = Sprite::create("plothand.png");
  guideHand->setPosition(hand);
  guideHand->setAnchorPoint({0.2f, 0.8f});
  guideHand->setScale(m);
  guideHand->setOpacity(0);
  addChild(guideHand, kHandZ);
  if (look != nullptr) moveHand(*this, *guideHand, look->hand);
  guideHand->runAction(FadeIn::create(kFadeIn));

  guideBox = Sprite::create("plotitem1.png");
  guideBox->setPosition(box);
  guideBox->setScale(m);
  guideBox->setOpacity(0);
  addChild(guideBox, kBoxZ);
  guideBox->runAction(FadeIn::create(kFadeIn));

  guideMascot = Sprite::create("plotitem0.png");
  guideMascot->setPosition(47.f, 85.f);
  guideMascot->setAnchorPoint({0.5f, 1.f});
  guideMascot->setOpacity(0);
  // The callback captures this local pointer, not the member, because closeHint may set the member
  // to null before the fade in has ended. The action runs on the mascot itself, so the mascot is
  // alive when the callback fires.
  Sprite* mascot = guideMascot;
  guideMascot->runAction(
      Sequence::create(FadeIn::create(kFadeIn), CallFunc::create([mascot] {
                         mascot->runAction(RepeatForever::create(Sequence::create(
                             ScaleTo::create(0.3f, 1.f, 0.7f), ScaleTo::create(0.3f, 1.f, 1.f))));
                       })));
  guideBox->addChild(guideMascot);

  // An id without a look shows an empty box rather than a text of another hint.
  const std::string text = look != nullptr ? LocalText::my_Text[look->text] : std::string();
  guideText = Label::createWithSystemFont(text, "Helvetica Bold", 26.f, {350.f, 150.f},
                                          TextHAlignment::Center, TextVAlignment::Center);
  guideText->setTextColor(kTextColour);  // dark on the white box
  guideText->setPosition(300.f, 100.f);
  guideText->setOpacity(0);
  guideText->runAction(FadeIn::create(kFadeIn));
  guideBox->addChild(guideText);

  // Here the gift is only shown. It is added to the stock when the hint closes, through
  // sendHintGift.
  if (const guide::HintGift* gift = guide::giftOfHint(gameGuideId)) {
    guideGiftIcon = Sprite::create("playtool" + std::to_string(gift->tool) + ".png");
    guideGiftIcon->setPosition(320.f * xs(), 250.f * ys());
    guideGiftIcon->setScale(1.5f * m);
    addChild(guideGiftIcon, kBoxZ);
  }
  if (look != nullptr && look->goalsArrow) addGoalsArrow(*this);

  // The whole frame, in pixels: 640 by 960 design units scaled on each axis.
  const float shadeHeight = look != nullptr && look->shortShade ? kShortShadeHeight : kShadeHeight;
  // Starts fully transparent and fades to 200 of 255. The short shade leaves the top 960 - 883 =
  // 77 design units uncovered.
  guideShade = LayerColor::create({0, 0, 0, 0}, 640.f * xs(), shadeHeight * ys());
  guideShade->setPosition(0.f, 0.f);
  addChild(guideShade, kShadeZ);
  guideShade->runAction(FadeTo::create(kFadeIn, kShadeOpacity));

  guideShowTime = 0.f;
}

// The first argument is ignored. All four pieces are direct children of the scene, not of the box,
// so each needs its own scale and its offsets from the box are multiplied by m: at m = 0.5 the
// mascot sits 101 left of and 2.5 below the box's position.
void PlayScene::createTeacherLayer(int, Vec2 hand, Vec2 box) {
  using namespace engine;
  constexpr int kTeacherZ = 102;
  const float m = ms();
  teacherBox = Sprite::create("plotitem1.png");
  teacherBox->setPosition(box);
  teacherBox->setScale(m);
  addChild(teacherBox, kTeacherZ);
  teacherHand = Sprite::create("plothand.png");
  teacherHand->setPosition(hand);
  teacherHand->setAnchorPoint({0.f, 1.f});
  teacherHand->setScale(m);
  addChild(teacherHand, kTeacherZ);
  teacherMascot = Sprite::create("plotitem0.png");
  teacherMascot->setAnchorPoint({0.5f, 1.f});
  teacherMascot->setPosition(box.x - 202.f * m, box.y - 5.f * m);
  teacherMascot->setScale(m);
  // ScaleTo sets absolute scales, so m must be part of each target; plain 1 and 0.7 would undo the
  // scale set above.
  teacherMascot->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(0.3f, m, 0.7f * m), ScaleTo::create(0.3f, m, m))));
  addChild(teacherMascot, kTeacherZ);
  teacherLabel =
      Label::createWithSystemFont("Link candies of one colour!", "Arail", 20.f, {350.f, 150.f},
                                  TextHAlignment::Center, TextVAlignment::Center);
  teacherLabel->setTextColor(kTextColour);
  teacherLabel->setScale(m);
  teacherLabel->setPosition(box.x + 45.f * m, box.y + 20.f * m);
  addChild(teacherLabel, kTeacherZ);
}

void PlayScene::raiseHintCandy(MyCandy* candy) {
  if (candy == nullptr) return;
  candy->setLocalZOrder(300);
  if (candy->lineSegmentSprite != nullptr) candy->lineSegmentSprite->setLocalZOrder(301);
  if (candy->lineJointSprite != nullptr) candy->lineJointSprite->setLocalZOrder(302);
  // Notes the candy in the first free slot so that lowerHintCandies can find it, and stops if it
  // is already there. This relies on slots filling from the front without gaps, which holds
  // because lowerHintCandies empties them all together.
  for (MyCandy*& slot : hintRaisedPieces) {
    if (slot == candy) return;
    if (slot == nullptr) {
      slot = candy;
      return;
    }
  }
}

void PlayScene::lowerHintCandies() {
  // The board test comes before any access to the candy, because a kept pointer may outlive its
  // piece.
  auto lower = [this](MyCandy* candy) {
    // A candy that left the board meanwhile is only forgotten.
    if (candy == nullptr || !boardCandies.contains(candy)) return;
    candy->setLocalZOrder(kCandyZ);
    if (candy->lineSegmentSprite != nullptr) candy->lineSegmentSprite->setLocalZOrder(kSegmentZ);
    if (candy->lineJointSprite != nullptr) candy->lineJointSprite->setLocalZOrder(kJointZ);
  };
  lower(myGuideSprite0);
  myGuideSprite0 = nullptr;
  for (MyCandy*& candy : hintRaisedPieces) {
    lower(candy);
    candy = nullptr;
  }
  // The chain lists are lowered but not emptied. A candy that was also in a slot gets the same
  // layers twice, which changes nothing.
  for (const CandyList* list : {&cherkBoomVector, &guideThreeVector, &guideFourVector}) {
    for (MyCandy* candy : *list) lower(candy);
  }
}

// gameGuideId must stay valid until the last line, since the log, the gift lookup and the elevator
// test all read it.
void PlayScene::closeHint(HintCloser by) {
  // This has to run before lowerHintCandies, which clears myGuideSprite0.
  if (myGuideSprite0 != nullptr) {
    if (by == HintCloser::tap || by == HintCloser::toolUse) {
      engine::log("myGuideSprite0 ---点击   自己消除  gameGuideId：%d", gameGuideId);
    } else if (by == HintCloser::toolTap) {
      engine::log("myGuideSprite0 ---超过 5s  自己消除  gameGuideId:%d", gameGuideId);
    }
  }
  lowerHintCandies();
  // Must come before sendHintGift, which may set this clock to 1 s at once when there is no
  // picture to fly.
  guideWaitTime = 0.f;
  for (engine::Node* node :
       {static_cast<engine::Node*>(guideShade), static_cast<engine::Node*>(guideHand),
        static_cast<engine::Node*>(guideBox), static_cast<engine::Node*>(guideMascot),
        static_cast<engine::Node*>(guideText)}) {
    // The mascot and the text fade on their own beside the box that holds them. The members are
    // cleared right after, so a second close finds nulls and does not fade the same nodes again.
    fadeAndRemove(node);
  }
  guideShade = nullptr;
  guideHand = nullptr;
  guideBox = nullptr;
  guideMascot = nullptr;
  guideText = nullptr;
  for (engine::Sprite* icon : poolIconVector) icon->setLocalZOrder(kToolIconZ);
  // For a gift hint the picture stays, as sendHintGift flies it to the tool bar. A picture left
  // without a gift is removed on the spot.
  if (const guide::HintGift* gift = guide::giftOfHint(gameGuideId)) {
    sendHintGift(gift->tool, gift->setWait, gift->lockInput);
  } else if (guideGiftIcon != nullptr) {
    guideGiftIcon->removeFromParentAndCleanup(true);
    guideGiftIcon = nullptr;
  }
  for (engine::Node* node : taskLabels) {
    auto* label = dynamic_cast<TaskTitleLabel*>(node);
    if (label != nullptr && label->kind == Objective::kLetThrough) {
      label->setLocalZOrder(kTaskLabelZ);
      // Only the first label of this kind is put back.
      break;
    }
  }
  // The elevator's parts return to their own layers, the candy at 9 below the rider at 10 and the
  // elevator sprite at 13, and then the elevator is set going again.
  if (gameGuideId == kElevatorHint) {
    if (elevatorRider != nullptr) elevatorRider->setLocalZOrder(10);
    if (elevatorCandy != nullptr) elevatorCandy->setLocalZOrder(9);
    if (elevatorSprite != nullptr) elevatorSprite->setLocalZOrder(13);
    setElevatorPaused(false);
  }
  gameGuideId = -1;
}

void PlayScene::sendHintGift(int tool, bool setWait, bool lockInput) {
  // A tool beyond the icon list is still added to the stock; it just has no icon to blink or to
  // fly to.
  engine::Sprite* icon =
      tool < static_cast<int>(poolIconVector.size()) ? poolIconVector[tool] : nullptr;
  // Captures by value, because it usually runs after this method has returned, when the picture
  // lands.
  auto give = [this, tool, setWait, lockInput, icon] {
    // The count goes up before handlePoolNumberChange, so that call finds the new stock.
    ++MyGameData::MyDate_poolNumber[tool];
    handlePoolNumberChange();
    if (icon != nullptr) icon->runAction(engine::Blink::create(0.5f, 3));
    if (setWait) guideWaitTime = 1.f;
    // The lock waits for the tool's next hint, which only the play loop shows:
    // a menu or popup opened while the gift flew keeps its input.
    const bool overlayOpen = secMenuKind != -1 || threeViewId != -1 || fourId != -1;
    if (lockInput && !overlayOpen) gamekey[0] = gamekey[1] = ActionCode::kInputLocked;
  };
  // The picture leaves the member before it flies, so a hint opened during the flight can set its
  // own guideGiftIcon without the two getting mixed up.
  engine::Sprite* picture = guideGiftIcon;
  guideGiftIcon = nullptr;
  // Without a picture the gift is not lost: it is handed over immediately.
  if (picture == nullptr) {
    give();
    return;
  }
  // With no icon to aim at, the picture shrinks where it is.
  const Vec2 target = icon != nullptr ? icon->getPosition() : picture->getPosition();
  // Shrinking and flying run side by side for 0.2 s. The gift comes before RemoveSelf because
  // removing a node ends its actions, and a step placed after it could be lost.
  picture->runAction(
      engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kFadeOut, 0.f),
                                                     engine::MoveTo::create(kFadeOut, target)),
                               engine::CallFunc::create(give), engine::RemoveSelf::create()));
}
