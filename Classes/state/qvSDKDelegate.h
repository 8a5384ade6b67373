#pragma once
// The game's face of the maker's SDK wrapper. Creating it registers the
// user-event handler, which reads an event's JSON text on the Java thread and
// hands the code and members to the facade on the main thread.

#include <map>
#include <string>

using SdkEventMap = std::map<std::string, std::string>;

class qvSDKDelegate {
 public:
  /// The one facade; creating it registers userEventHandler.
  static qvSDKDelegate* getInstance();
  void initialize();

  std::string storeId();
  bool isSupport(const std::string& name);
  bool isSupport(const std::string& name, const std::string& arg);
  void callVoidMethod(const std::string& name);
  void callVoidMethod(const std::string& name, const std::string& arg);
  bool isSupportExit();
  bool isSupportMoreGame();
  void moreGame();
  void exit();
  bool isAdSupport();
  bool isVideoSupport();
  /// A user event, on the main thread.
  void dispatchUserEvent(int code, const SdkEventMap& members);

  /// The members of an event's top-level JSON object as text: strings as they
  /// are, null as "", booleans and numbers as written, arrays and objects as
  /// their compact JSON. Anything that is not an object gives an empty map.
  /// Never throws.
  static SdkEventMap jsonToMap(const std::string& text);
  /// The "code" member as a decimal integer; 0 when missing or not a number.
  static int eventCode(const SdkEventMap& members);

 private:
  qvSDKDelegate() = default;
};

/// The registered user-event handler (runs on the Java thread). Never throws.
void userEventHandler(const std::string& text);
