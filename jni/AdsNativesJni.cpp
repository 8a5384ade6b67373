// The native methods of the maker's ads manager and SDK wrapper callback
// class. Built only where the JDK's jni.h is on the include path.

#if __has_include(<jni.h>)
#include <jni.h>

#include <string>

#include "AdsNatives.h"

namespace {

std::string toNativeString(JNIEnv* env, jstring text) {
  if (!env || !text) return std::string();
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return std::string();
  std::string copy(chars);
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_Quendrix_sdkPlugin_qvCWrapper_userCCallback(JNIEnv* env,
                                                                            jclass /*cls*/,
                                                                            jstring text) {
  try {
    ads_natives::userCCallback(toNativeString(env, text));
  } catch (...) {
    // Nothing may unwind into the Java virtual machine.
  }
}

JNIEXPORT void JNICALL Java_com_Quendrix_qvads_qvAdsManager_intersitialShowComplete(
    JNIEnv* /*env*/, jclass /*cls*/, jboolean success) {
  ads_natives::intersitialShowComplete(success == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_Quendrix_qvads_qvAdsManager_videoSuccessToComplete(
    JNIEnv* /*env*/, jclass /*cls*/, jboolean success) {
  ads_natives::videoSuccessToComplete(success == JNI_TRUE);
}

}  // extern "C"

#endif
