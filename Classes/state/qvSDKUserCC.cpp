/*
 * Wraps the static methods of one Java class, with a JNI signature that matches the number of
 * string arguments, and passes user events to a single function pointer. A query that fails yields
 * an empty id or false, so a caller can't tell a failed call from a plain no.
 */
#include "state/qvSDKUserCC.h"

#include "engine/core/Log.h"
#include "platform/JavaBridge.h"

using platform::JavaBridge;

const char* const qvSDKUserCC::kJavaClass = "com.Quendrix.sdkPlugin.qvSDKWrapper";
// Atomic because the handler may be set on one thread while an event arrives on another.
std::atomic<qvSDKUserCC::EventHandler> qvSDKUserCC::s_useHandler{nullptr};

std::string qvSDKUserCC::storeId() {
  std::string id;
  if (!JavaBridge::callStaticString(kJavaClass, "storeId", "()Ljava/lang/String;", {}, &id)) {
    engine::log("storeId not found");
    return "";
  }
  return id;
}

bool qvSDKUserCC::isSupportFunc(const std::string& name) {
  bool supported = false;
  if (!JavaBridge::callStaticBool(kJavaClass, "isSupportFunc", "(Ljava/lang/String;)Z", {name},
                                  &supported)) {
    engine::log("is support func not fount");
    return false;
  }
  return supported;
}

bool qvSDKUserCC::isSupportFunc(const std::string& name, const std::string& arg) {
  // Starts false, which is also the answer when the bridge writes nothing.
  bool supported = false;
  JavaBridge::callStaticBool(kJavaClass, "isSupportFunc", "(Ljava/lang/String;Ljava/lang/String;)Z",
                             {name, arg}, &supported);
  return supported;
}

void qvSDKUserCC::callVoidFunc(const std::string& name) {
  if (!JavaBridge::callStaticVoid(kJavaClass, "callVoidFunc", "(Ljava/lang/String;)V", {name})) {
    engine::log("callVoidFunc not fount");
  }
}

void qvSDKUserCC::callVoidFunc(const std::string& name, const std::string& arg) {
  JavaBridge::callStaticVoid(kJavaClass, "callVoidFunc", "(Ljava/lang/String;Ljava/lang/String;)V",
                             {name, arg});
}

bool qvSDKUserCC::callBoolFunc(const std::string& name) {
  bool answer = false;
  JavaBridge::callStaticBool(kJavaClass, "callBoolFunc", "(Ljava/lang/String;)Z", {name}, &answer);
  return answer;
}

void qvSDKUserCC::setEventHandler(EventHandler handler) { s_useHandler = handler; }

void qvSDKUserCC::dispatchEvent(const std::string& text) {
  // Loads the pointer once, so the null test and the call use the same value even if
  // setEventHandler runs in between.
  if (const EventHandler handler = s_useHandler.load()) handler(text);
}
