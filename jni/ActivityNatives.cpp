/*
 * Hands the quit and reload requests to the director's main thread, runs the push scheduling on
 * the calling thread, and creates the application object.
 */
#include "ActivityNatives.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "state/AppDelegate.h"
#include "state/GameInfo.h"

namespace activity_natives {

void configOut() { engine::Director::getInstance()->performOnMainThread(GameInfo::ConfigOut); }

void resRead() { engine::Director::getInstance()->performOnMainThread(GameInfo::ResRead); }

void addAndroidPush() { GameInfo::AddAndroidPush(); }

void androidAppInit() {
  static std::unique_ptr<AppDelegate> app;
  engine::log("android app init");
  // A repeated call logs again but keeps the first object.
  if (!app) app = std::make_unique<AppDelegate>();
}

}  // namespace activity_natives
