#pragma once
// A play layer with its world for the tools' tests, and helpers that do what
// the frame does with a tool: a press held under the finger, a code handed
// over at touch-up, and the tools' update, the candy run and the engine's
// actions for a while.

#include "../play_board/BoardFixture.h"
#include "overlays/ToolTable.h"
#include "platform/JavaBridge.h"
#include "state/LocalText.h"

class ToolsTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    platform::JavaBridge::reset();
    platform::JavaBridge::clearCalls();
    LocalText::text_Index = 2;
    LocalText::TextInit();
  }

  void TearDown() override {
    platform::JavaBridge::reset();
    BoardTest::TearDown();
  }

  static int code(int tool) { return tools::codeOf(tool); }

  /// The finger is down on the tool's icon for one frame.
  static void press(PlayScene* scene, int tool) {
    scene->gamekey[0] = code(tool);
    scene->poolTouchHandle(kFrame);
  }

  /// The finger lifted: the code is handed over and the next frame carries it out.
  static void release(PlayScene* scene, int tool) {
    scene->gamekey[1] = code(tool);
    scene->gamekey[0] = -1;
    scene->poolTouchHandle(kFrame);
  }

  /// Frames of the tools' update, the candy run and the engine's actions.
  static void play(PlayScene* scene, float seconds) {
    for (float t = 0.f; t < seconds; t += kFrame) {
      scene->pool_update(kFrame);
      scene->updateCandyRun(kFrame);
      engine::Director::getInstance()->getActionManager()->update(kFrame);
    }
  }

  static void setStock(int tool, int saved, int levelStock, PlayScene* scene) {
    MyGameData::MyDate_poolNumber[tool] = saved;
    scene->temporaryPoolNumber[tool] = levelStock;
    scene->handlePoolNumberChange();
  }

  static MyCandy* addBodilessRock(PlayScene* scene, engine::Vec2 at) {
    MyCandy* rock = addPiece(scene, CandyType::kRock, at);
    scene->destroyBodyOf(rock);
    return rock;
  }
};
