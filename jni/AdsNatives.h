#pragma once
// What the native methods of the maker's ads manager and SDK wrapper do, as
// plain functions (the JNI exports in AdsNativesJni.cpp only forward here).
// Each may be called on any Java thread and never throws.

#include <string>

namespace ads_natives {

/// An interstitial has closed: delivered as State 1 (done) or 2 (failed).
void intersitialShowComplete(bool success);
/// A rewarded video has ended: delivered with the result {"reward_point": "50"}.
void videoSuccessToComplete(bool success);
/// A user event of the SDK wrapper, as JSON text.
void userCCallback(const std::string& text);

}  // namespace ads_natives
