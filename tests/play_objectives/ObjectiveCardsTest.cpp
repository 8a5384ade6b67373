// Objective cards and progress labels: which are made, where the cards rest,
// the extra objectives of the late levels, the card states and dismissal, and
// the label's digits and glow.

#include <algorithm>
#include <vector>

#include "ObjectivesFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "level/TaskTitleLabel.h"
#include "level/TaskView.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Copies the pointers in the order the cards were made, highest kind first. The copy holds no
// references: a test that looks at cards after their dismissal has to retain them itself.
std::vector<TaskView*> cardsOf(const PlayScene* scene) {
  std::vector<TaskView*> cards;
  for (engine::Node* node : scene->taskViews) cards.push_back(static_cast<TaskView*>(node));
  return cards;
}

std::vector<TaskTitleLabel*> labelsOf(const PlayScene* scene) {
  std::vector<TaskTitleLabel*> labels;
  for (engine::Node* node : scene->taskLabels) labels.push_back(static_cast<TaskTitleLabel*>(node));
  return labels;
}

// Returns the text of the first Label among the direct children, or an empty string if the card
// has none.
std::string captionOf(const TaskView* card) {
  for (const engine::Node* child : card->getChildren()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(child)) return label->getString();
  }
  return "";
}

// Moves the card states and the running actions on by the same step. Both are needed:
// handleOpenTask decides what a card does next, and the action manager carries out the actions
// started by then.
void runCards(PlayScene* scene, float seconds) {
  for (float t = 0.f; t < seconds; t += kFrame) {
    scene->handleOpenTask(kFrame);
    engine::Director::getInstance()->getActionManager()->update(kFrame);
  }
}

// The mean x is the centre of an evenly spaced number, whatever the order of its digits. An empty
// list gives 0 instead of a division by zero.
float averageX(const GameInfo::SpriteList& digits) {
  float sum = 0.f;
  for (const engine::Sprite* d : digits) sum += d->getPositionX();
  return digits.empty() ? 0.f : sum / static_cast<float>(digits.size());
}

}  // namespace

TEST_F(ObjectivesTest, CardsRestOneHundredTwentyApartCentredOnTheBoard) {
  const int kinds[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
  for (int n = 1; n <= 9; ++n) {
    PlayScene* scene = newScene();
    // The values are above 0, so each kind chosen makes a card.
    for (int i = 0; i < n; ++i) scene->taskTitle[kinds[i]] = 10 + i;
    scene->createTask();
    const std::vector<TaskView*> cards = cardsOf(scene);
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
      // The first card made (the highest kind) takes the lowest place.
      const float rest = 480.f + 60.f * (n - 1) - 120.f * (n - 1 - j);
      EXPECT_FLOAT_EQ(cards[j]->getPositionY(), 960.f + rest) << n << " cards, card " << j;
      EXPECT_FLOAT_EQ(cards[j]->getPositionX(), 320.f);
      EXPECT_FLOAT_EQ(cards[j]->cardTimer, 0.05f * (j + 1));
      EXPECT_EQ(cards[j]->getLocalZOrder(), 120 - cards[j]->kind);
    }
    EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(),
                               [](auto* a, auto* b) { return a->kind > b->kind; }));
  }
}

// The limits, kinds 0 and 1, get cards but no labels, so four cards come with two labels. Labels
// follow the same order as the cards, highest kind first, starting at y 850 and going down by 50.
TEST_F(ObjectivesTest, LabelsOnlyForCountedKindsDownTheLeftEdge) {
  PlayScene* scene = newScene();
  scene->taskTitle[0] = 60;
  scene->taskTitle[1] = 20;
  scene->taskTitle[2] = 30;
  scene->taskTitle[10] = 4;
  scene->taskTitle[5] = -3;  // below 0: no card, no label
  scene->createTask();
  EXPECT_EQ(scene->taskViews.size(), 4u);
  const std::vector<TaskTitleLabel*> labels = labelsOf(scene);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->kind, 10);
  EXPECT_EQ(labels[1]->kind, 2);
  EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(50.f, 850.f));
  EXPECT_EQ(labels[1]->getPosition(), engine::Vec2(50.f, 800.f));
  EXPECT_EQ(labels[1]->target, 30);
  EXPECT_EQ(labels[1]->getLocalZOrder(), 50);
}

TEST_F(ObjectivesTest, CaptionsComeFromTheTextTable) {
  PlayScene* scene = newScene();
  scene->taskTitle[2] = 30;
  scene->taskTitle[4] = 6;
  scene->createTask();
  const std::vector<TaskView*> cards = cardsOf(scene);
  ASSERT_EQ(cards.size(), 2u);
  // The count of 6 for kind 4 does not appear in its caption, whereas kind 2 shows its 30. Kind 4
  // is the higher kind and so comes first.
  EXPECT_EQ(captionOf(cards[0]), "Eliminate ALL star candies");
  EXPECT_EQ(captionOf(cards[1]), "Eliminate 30 candies");
}

// Level 146 gets an objective of kind 11 that its settings here do not contain. It must be counted
// before the places are worked out: two cards put the lowest at 480 + 60 - 120 = 420, one card
// would rest at 480.
TEST_F(ObjectivesTest, ExtraObjectivesOfTheLateLevels) {
  PlayScene* scene = newScene(146);
  scene->taskTitle[3] = 2000;
  scene->createTask();
  EXPECT_EQ(scene->taskTitle[11], 15);
  const std::vector<TaskView*> cards = cardsOf(scene);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->kind, 11);
  EXPECT_FLOAT_EQ(cards[0]->getPositionY(), 960.f + 420.f);
  const std::vector<TaskTitleLabel*> labels = labelsOf(scene);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->kind, 11);
  EXPECT_EQ(labels[0]->target, 15);

  // The level just before shows that the addition is tied to the level number.
  PlayScene* plain = newScene(145);
  plain->taskTitle[3] = 2000;
  plain->createTask();
  EXPECT_EQ(plain->taskViews.size(), 1u);
}

TEST_F(ObjectivesTest, LevelOneFiftySevenPlacesEveryCardItMakes) {
  // Its star-candy objective does not count towards the places; without one in
  // the level's own settings that would leave the top card without a place.
  for (const bool alreadyHasStars : {false, true}) {
    // Both passes must give the same three places, 360, 480 and 600. Counting two cards would
    // yield 420 and 540 and nothing for the third.
    PlayScene* scene = newScene(157);
    scene->taskTitle[3] = 1500;
    scene->taskTitle[1] = 30;
    if (alreadyHasStars) scene->taskTitle[4] = 3;
    scene->createTask();
    // The level's own 3 is overwritten by 8, not added to it.
    EXPECT_EQ(scene->taskTitle[4], 8);
    const std::vector<TaskView*> cards = cardsOf(scene);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FLOAT_EQ(cards[0]->getPositionY(), 960.f + 360.f);
    EXPECT_FLOAT_EQ(cards[1]->getPositionY(), 960.f + 480.f);
    EXPECT_FLOAT_EQ(cards[2]->getPositionY(), 960.f + 600.f);
  }
}

TEST_F(ObjectivesTest, EndlessModesMakeNoCards) {
  GameChooiseMode = 1;
  // Level 146 would bring an extra objective in a chapter game, so empty lists here show that the
  // endless mode suppresses that one too.
  PlayScene* scene = newScene(146);
  ASSERT_EQ(scene->gameMode, 2);
  scene->createTask();
  EXPECT_TRUE(scene->taskViews.empty());
  EXPECT_TRUE(scene->taskLabels.empty());
}

TEST_F(ObjectivesTest, CardsDropWiggleUntilTappedThenLeaveBottomFirst) {
  PlayScene* scene = newScene();
  scene->taskTitle[1] = 20;
  scene->taskTitle[2] = 30;
  scene->createTask();
  const std::vector<TaskView*> cards = cardsOf(scene);
  // Dismissed cards leave the scene, and the test still reads their parent afterwards, so it holds
  // a reference to each until the end.
  for (TaskView* card : cards) card->retain();
  // Long enough for both cards to finish their drop and lose the 960 they started with.
  runCards(scene, 1.1f);
  EXPECT_FLOAT_EQ(cards[0]->getPositionY(), 420.f);
  EXPECT_FLOAT_EQ(cards[1]->getPositionY(), 540.f);

  // Left alone they keep wiggling (every 2 s) and stay.
  runCards(scene, 6.f);
  EXPECT_EQ(scene->taskViews.size(), 2u);
  EXPECT_TRUE(cards[0]->cardState == TaskView::kWiggle || cards[0]->cardState == TaskView::kPause);

  // handleOpenTask takes a 0 in gamekey[1] as the tap and sets it to 1, so that one tap is handled
  // once.
  scene->gamekey[1] = 0;  // the tap
  scene->handleOpenTask(kFrame);
  EXPECT_EQ(scene->gamekey[1], 1);
  EXPECT_EQ(cards[0]->cardState, TaskView::kHop);  // no delay for the bottom card
  EXPECT_EQ(cards[1]->cardState, TaskView::kDismissed);
  // The second card waits 0.1 s, and the call that dismissed it has already taken one frame off
  // that delay.
  EXPECT_NEAR(cards[1]->cardTimer, 0.1f - kFrame, 1e-4f);
  // At rest the cards are 120 apart. A wider gap means that the lower one set off first and the
  // two did not move together.
  runCards(scene, 0.5f);
  EXPECT_LT(cards[0]->getPositionY(),
            cards[1]->getPositionY() - 120.f);  // the bottom one went first
  runCards(scene, 0.5f);
  EXPECT_TRUE(scene->taskViews.empty());
  for (TaskView* card : cards) {
    EXPECT_EQ(card->getParent(), nullptr);
    card->release();
  }
  EXPECT_EQ(scene->gamekey[1], 1);  // the intro fade is still running

  // With the cards gone, gamekey[1] stays at 1 until daibiyige is false; the next handleOpenTask
  // then returns it to -1.
  daibiyige = false;
  scene->handleOpenTask(kFrame);
  EXPECT_EQ(scene->gamekey[1], -1);  // the layout was built
}

// With L digits in the current count, the slash is at 70 + 20 * L and the target's centre 50
// further right. The count's own centre is 50 + 20 * (L / 2) in whole numbers, so it moves at
// every second digit. For 123: centre 70, slash 130, target 180.
TEST_F(ObjectivesTest, LabelDigitsSitByTheirLength) {
  // The label has no parent to own it, so the test holds a reference and gives it back at the end.
  TaskTitleLabel* label = TaskTitleLabel::create(2, 10, 0);
  label->retain();
  struct Case {
    int current;
    float currentX;
    float slashX;
    float targetX;
  };
  // Target 10 has two digits: its centre follows the current count's length.
  const Case cases[] = {{0, 50.f, 90.f, 140.f},
                        {12, 70.f, 110.f, 160.f},
                        {123, 70.f, 130.f, 180.f},
                        {1234, 90.f, 150.f, 200.f},
                        {12345, 90.f, 170.f, 220.f}};
  for (const Case& c : cases) {
    label->drawNumber(c.current, 10, 0.f);
    EXPECT_NEAR(averageX(label->currentDigits), c.currentX, 1e-3f) << c.current;
    ASSERT_NE(label->slashSprite, nullptr);
    EXPECT_FLOAT_EQ(label->slashSprite->getPositionX(), c.slashX) << c.current;
    EXPECT_NEAR(averageX(label->targetDigits), c.targetX, 1e-3f) << c.current;
    // The label is reused for each row, so this also shows that drawNumber replaces the old digits
    // and does not add to them.
    EXPECT_EQ(label->currentDigits.size(),
              static_cast<std::size_t>(GameInfo::getIntLength(c.current)));
  }
  label->release();
}

TEST_F(ObjectivesTest, LabelGlowsOncePerChangeBelowTheTargetAndEverySecondWhenMet) {
  TaskTitleLabel* label = TaskTitleLabel::create(2, 10, 0);
  label->retain();
  // Children besides the icon, the slash and the digits are glows.
  const auto glows = [&] {
    // The 2 stands for the icon and the slash. A further permanent child in the label would be
    // counted as a glow and has to be subtracted here as well.
    return label->getChildrenCount() - 2 - label->currentDigits.size() - label->targetDigits.size();
  };
  EXPECT_EQ(glows(), 0u);
  // The change from 0 to 3 gives one glow; the second call with the same count gives none.
  label->drawNumber(3, 10, kFrame);
  label->drawNumber(3, 10, kFrame);
  EXPECT_EQ(glows(), 1u);
  label->drawNumber(12, 10, kFrame);  // beyond the target: drawn unclamped
  EXPECT_EQ(label->currentDigits.size(), 2u);
  // Reaching or passing the target does not glow at once: from here the glow follows the clock and
  // not the change.
  EXPECT_EQ(glows(), 1u);
  for (int frame = 0; frame < 125; ++frame) label->drawNumber(12, 10, kFrame);  // just over 2 s
  // One glow from the change to 3 and two from the seconds passed since the target was met.
  EXPECT_EQ(glows(), 3u);
  label->release();
}

// Touches have to travel through the dispatcher here, so the layer is put into a running scene.
// The two globals choose the level and are set before create.
TEST_F(ObjectivesTest, ATapWhileTheCardsAreUpSendsThemAwayEvenOnThePauseButton) {
  sceneNumber = 0;
  levelNumber = 0;
  PlayScene* layer = PlayScene::create();
  layer->retain();
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(scene);
  layer->taskTitle[2] = 30;
  layer->createTask();
  engine::EventDispatcher* touches = director->getEventDispatcher();

  // The pause button is dead while the cards are up: the tap is the cards'.
  touches->dispatchTouch(engine::TouchPhase::Began, {50.f, 920.f});
  EXPECT_EQ(layer->gamekey[0], 0);
  touches->dispatchTouch(engine::TouchPhase::Ended, {50.f, 920.f});
  // Clears the tap left by the first touch, so that the 0 expected further down can come from the
  // second one alone.
  layer->gamekey[1] = -1;

  engine::SimpleAudioEngine::clearRecordedCalls();
  touches->dispatchTouch(engine::TouchPhase::Began, {320.f, 480.f});
  // The press marks a card tap in gamekey[0] and plays the sound. The release below clears that
  // mark and sets gamekey[1] to 0, the signal handleOpenTask waits for.
  EXPECT_EQ(layer->gamekey[0], 0);
  EXPECT_EQ(timesPlayed("sound/ouchsuccess.mp3"), 1);
  touches->dispatchTouch(engine::TouchPhase::Ended, {320.f, 480.f});
  EXPECT_EQ(layer->gamekey[0], -1);
  EXPECT_EQ(layer->gamekey[1], 0);

  daibiyige = true;  // keep the layout for later
  runCards(layer, 1.5f);
  EXPECT_TRUE(layer->taskViews.empty());
  EXPECT_EQ(layer->gamekey[1], 1);
  touches->dispatchTouch(engine::TouchPhase::Began, {320.f, 480.f});
  EXPECT_EQ(layer->gamekey[0], -1);  // no cards, no card tap
  touches->dispatchTouch(engine::TouchPhase::Ended, {320.f, 480.f});
  layer->release();
}
