/*
 * Brings the game up in a fixed order, then saves its data when it leaves the screen and reloads
 * it on return. A launch first makes sure the director has a view, sets the frame rate and search
 * folders, then prepares the design space, game data and sound, and runs the logo scene last.
 */
#include "state/AppDelegate.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLView.h"
#include "frontend/MyLogoLayer.h"
#include "state/GameInfo.h"
#include "state/MyGameData.h"
#include "state/MySoundHander.h"

namespace {

// The view made by the launch when the platform has not made one.
std::unique_ptr<engine::GLView> ownView;

bool directorHasView(const engine::Director* director) {
  // A frame without width or height is taken to mean that no view is set yet.
  const engine::Size frame = director->getFrameSize();
  return frame.width > 0 && frame.height > 0;
}

}  // namespace

AppDelegate::~AppDelegate() { engine::log("应用结束 退出  "); }

AppDelegate::GLContextAttributes AppDelegate::initGLContextAttrs() { return {}; }

int AppDelegate::beforeGameInfo() { return 0; }

bool AppDelegate::applicationDidFinishLaunching() {
  if (!launchWithoutFirstScene()) return false;
  runLogoScene();
  return true;
}

void AppDelegate::runLogoScene() {
  engine::Director::getInstance()->runWithScene(MyLogoLayer::MyLogoLayerCreate());
}

bool AppDelegate::launchWithoutFirstScene() {
  engine::log("AppDelegate 启动");
  engine::Director* director = engine::Director::getInstance();
  // The view must exist before the frame size is read below, since GameInfo derives its scale
  // factors from it; a 640 x 960 frame gives factors of 1 and offsets of 0.
  if (!directorHasView(director)) {
    ownView =
        engine::GLView::create("My Game", engine::Size(640, 960), engine::RenderMode::Headless);
  }
  director->setAnimationInterval(1.0 / 60);

  auto* files = engine::FileUtils::getInstance();
  files->addSearchResolutionsOrder("img");
  files->addSearchResolutionsOrder("sound");

  beforeGameInfo();
  GameInfo::initGameInfo(director->getFrameSize());
  MyGameData::initMyGameData();
  MySoundHander::initAllMusic_Sound();
  engine::log("GameInfo  初始化 完成  ");
  engine::log("项目 文件默认写入 目录 :  %s", files->getWritablePath().c_str());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  GameInfo::lumekPause();
  engine::Director::getInstance()->stopAnimation();
  // The system can end a background app without calling it again, so progress is written now.
  MyGameData::writeMyGameDataFile();
  engine::log("程序切到后台");
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  MyGameData::readMyGameDataFile();
  engine::log("程序从后台恢复运行");
}
