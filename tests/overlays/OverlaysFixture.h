#pragma once
// A running play scene of level 0 for the overlay tests, with helpers to tap
// through the director's touch dispatch and to find a live row of the
// touch-down table.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "play_loop/PlayLoopFixture.h"

class OverlaysTest : public PlayLoopTest {
 protected:
  void SetUp() override {
    PlayLoopTest::SetUp();
    selectLevel(0);
    scene_ = runningScene();
    runFrames(1);  // builds the level
    daibiyige = false;
  }

  static engine::EventDispatcher* touches() {
    return engine::Director::getInstance()->getEventDispatcher();
  }

  static void down(engine::Vec2 at) { touches()->dispatchTouch(engine::TouchPhase::Began, at); }
  static void up(engine::Vec2 at) { touches()->dispatchTouch(engine::TouchPhase::Ended, at); }
  static void tap(engine::Vec2 at) {
    down(at);
    up(at);
  }

  /// Taps the level's objective card away with an objective the level cannot
  /// meet meanwhile, and runs until play takes input again.
  void playPastTheObjectiveCard() {
    scene_->taskTitle[2] = 1000;
    scene_->createTask();
    runFrames(30);
    tap({320.f, 480.f});
    for (int guard = 0; guard < 600 && (!scene_->taskViews.empty() || scene_->gamekey[1] != -1);
         ++guard) {
      runFrames(1);
    }
  }

  /// The live row of the view with the code, if there is one.
  std::optional<HitTable::Row> rowWithCode(HitTable::View view, int code) const {
    const HitTable::Rows rows = scene_->liveHitRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const HitTable::Row& row) {
      return row.view == view && row.code == code;
    });
    if (found == rows.end()) return std::nullopt;
    return *found;
  }

  static engine::Vec2 centreOf(const HitTable::Row& row) {
    return {row.rect.getMidX(), row.rect.getMidY()};
  }

  static int timesPlayed(const std::string& file) {
    const auto calls = engine::SimpleAudioEngine::recordedCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.op == "playEffect" && call.path == file;
    }));
  }

  PlayScene* scene_ = nullptr;
};
