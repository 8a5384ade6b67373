// The objective cards that drop in at the start of a level and the progress
// labels at the top left of the board: making them, running the cards and
// sending them away, after which the level's hand-placed layout is built.

#include <cstdio>
#include <string>
#include <vector>

#include "level/ObjectiveKinds.h"
#include "level/TaskTitleLabel.h"
#include "level/TaskView.h"
#include "play/PlayScene.h"
#include "state/LocalText.h"

namespace {

constexpr float kCardCentreY = 480.f;
constexpr float kCardSpacing = 120.f;
constexpr float kCardDropDelay = 0.05f;
constexpr float kCardLeaveStep = 0.1f;
constexpr int kCardTopZ = 120;
constexpr int kLabelZ = 50;
constexpr float kLabelX = 50.f;
constexpr float kLabelTopY = 850.f;
constexpr float kLabelStep = 50.f;

// gamekey[1] while the cards are up: tapped, and leaving.
constexpr int kCardsTapped = 0;
constexpr int kCardsLeaving = 1;

std::string captionFor(int kind, int target) {
  const std::string& format = LocalText::my_Text[Objective::kFirstCaptionText + kind];
  const int size = std::snprintf(nullptr, 0, format.c_str(), target);
  if (size <= 0) return format;
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), target);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

}  // namespace

float PlayScene::taskCardRestOffset(int cardCount, int cardIndex) {
  // Cards 120 apart, centred on 480; the first card made rests lowest.
  const int place = cardCount - 1 - cardIndex;
  return kCardCentreY + kCardSpacing / 2.f * static_cast<float>(cardCount - 1) -
         kCardSpacing * static_cast<float>(place);
}

void PlayScene::createTask() {
  if (gameMode == 0) {
    if (const Objective::ExtraObjective* extra = Objective::extraObjectiveFor(levelId())) {
      taskTitle[extra->kind] = extra->target;
    }
  }
  std::vector<int> kinds;  // in the order the cards are made
  for (int kind = Objective::kKinds - 1; kind >= 0; --kind) {
    if (taskTitle[kind] > 0) kinds.push_back(kind);
  }
  // Rest places follow the number of cards made, so every card has one.
  const int cardCount = static_cast<int>(kinds.size());
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  int labelIndex = 0;
  for (int j = 0; j < cardCount; ++j) {
    const int kind = kinds[static_cast<std::size_t>(j)];
    const int target = taskTitle[kind];
    const float rest = taskCardRestOffset(cardCount, j);
    if (TaskView* card =
            TaskView::create(kind, captionFor(kind, target), {320.f * xs, (960.f + rest) * ys})) {
      card->cardTimer = static_cast<float>(j + 1) * kCardDropDelay;
      addChild(card, kCardTopZ - kind);
      taskViews.pushBack(card);
    }
    if (kind < Objective::kFirstCounted) continue;
    if (TaskTitleLabel* label = TaskTitleLabel::create(kind, target, 0)) {
      label->setPosition(kLabelX * xs, (kLabelTopY - kLabelStep * labelIndex) * ys);
      addChild(label, kLabelZ);
      taskLabels.pushBack(label);
      ++labelIndex;
    }
  }
}

void PlayScene::handleOpenTask(float dt) {
  if (gamekey[1] == kCardsTapped) {
    for (std::size_t i = 0; i < taskViews.size(); ++i) {
      auto* card = static_cast<TaskView*>(taskViews[i]);
      card->cardState = TaskView::kDismissed;
      card->cardTimer = static_cast<float>(i) * kCardLeaveStep;
    }
    gamekey[1] = kCardsLeaving;
  } else if (gamekey[1] == kCardsLeaving && !daibiyige && taskViews.empty()) {
    gamekey[1] = -1;
    createSpecialCandy();
  }
  for (std::size_t i = 0; i < taskViews.size();) {
    auto* card = static_cast<TaskView*>(taskViews[i]);
    card->TaskRun(dt);
    if (card->cardState == TaskView::kGone) {
      removeChild(card, true);
      taskViews.erase(i);
    } else {
      ++i;
    }
  }
}
