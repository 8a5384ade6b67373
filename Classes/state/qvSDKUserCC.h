#pragma once
// The maker's SDK wrapper on the Java side: the store id, whether a function
// is supported, calls of functions by name, and user events sent back to
// native code, which go to one registered handler.

#include <atomic>
#include <string>

class qvSDKUserCC {
 public:
  using EventHandler = void (*)(const std::string& text);

  static const char* const kJavaClass;
  /// The registered user-event handler; null until one is registered.
  static std::atomic<EventHandler> s_useHandler;

  static std::string storeId();
  static bool isSupportFunc(const std::string& name);
  static bool isSupportFunc(const std::string& name, const std::string& arg);
  static void callVoidFunc(const std::string& name);
  static void callVoidFunc(const std::string& name, const std::string& arg);
  static bool callBoolFunc(const std::string& name);

  /// Replaces any earlier handler.
  static void setEventHandler(EventHandler handler);
  /// Hands a user event to the handler, on the calling thread; dropped without one.
  static void dispatchEvent(const std::string& text);
};
