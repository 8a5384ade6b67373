#pragma once
// What the Java activity's native methods do, as plain functions (the JNI
// exports in ActivityNativesJni.cpp only forward here). Each may be called on
// any thread.

namespace activity_natives {

/// Quits the game at the start of the GL thread's next frame.
void configOut();
/// Reads the saved game again at the start of the GL thread's next frame.
void resRead();
/// Schedules the lives-full notification at once, from the published lives
/// values (the GL thread may be paused in the background).
void addAndroidPush();

/// The library's start-up on Android: makes the one application object.
void androidAppInit();

}  // namespace activity_natives
