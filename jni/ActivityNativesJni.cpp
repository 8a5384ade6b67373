// The native methods of the Java activity. Built only where the JDK's jni.h
// is on the include path.

#if __has_include(<jni.h>)
#include <jni.h>

#include "ActivityNatives.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_Quendrix_Plimberry_AppActivity_ConfigOut(JNIEnv* /*env*/,
                                                                         jobject /*self*/) {
  activity_natives::configOut();
}

JNIEXPORT void JNICALL Java_com_Quendrix_Plimberry_AppActivity_ResRead(JNIEnv* /*env*/,
                                                                       jobject /*self*/) {
  activity_natives::resRead();
}

JNIEXPORT void JNICALL Java_com_Quendrix_Plimberry_AppActivity_AddAndroidPush(JNIEnv* /*env*/,
                                                                              jobject /*self*/) {
  activity_natives::addAndroidPush();
}

}  // extern "C"

#endif
