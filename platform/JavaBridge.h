#pragma once
// The Java side of the game, as seen from native code: a registry of static
// Java methods keyed by class, method name and JNI signature.
//
// On the desktop there is no Java virtual machine, so by default every method
// is missing and callers skip their calls. Tests script methods with
// registerMethod/setConstant/setSequence/setPending, the runner with
// loadScript (its --java FILE). Every call, found or missing, is recorded in
// order for the run's dump.
//
// Class names may be written with slashes or dots
// ("com/Quendrix/qvads/qvAdsManager" and "com.Quendrix.qvads.qvAdsManager"
// name the same class); calls are recorded in the slash form.
//
// Script file (a JSON object; keys are "class.method(signature)"):
//   "com/Quendrix/Plimberry/AppActivity.getOffIndex()I": 3       every call answers 3
//   "com/Quendrix/Plimberry/AppActivity.handleJiangLi()I": [0, 7] 0, then 7, then missing
//   "com/Quendrix/Plimberry/AppActivity.showUMi_flash()V": null   present, does nothing
//   "com/Quendrix/Plimberry/AppActivity.handleJiangLi()I": {"pending": 7}
//       a result the Java side keeps until it is read: 7 once, then 0
//   "com/Quendrix/Plimberry/AppActivity.getValue()I": {"pending": 1, "clearedBy": "setValue()V"}
//       1 on every read until the game calls setValue()V on the same class, then 0
// One key is not a method: "ktplay" scripts the KTPlay stand-in's account and
// leaderboards (entries in rank order); without it nobody is logged in and
// every board is empty:
//   "ktplay": {"loggedIn": true, "boards": [{"id": "KtPlayList", "friends": false,
//     "myRank": 3, "entries": [{"nickname": "Mia", "score": "12305", "rank": 1,
//     "avatar": "http://example.com/mia.png"}]}]}
// Values may be numbers, strings or booleans and must suit the signature's
// return type ("I" integer, "Z" boolean, "J" integer, "F"/"D" number,
// "Ljava/lang/String;" string; any scalar or null for "V").
//
// The reward results the game polls (offer-wall points, finished videos,
// share results) are one-time results on the Java side: script them with the
// "pending" form (setPending in C++) so that each result is credited once. A
// plain constant keeps answering the same value forever, like a Java method
// that returns a fixed value.
//
// Thread-safe: natives and calls may come from any thread. Scripted functions
// run outside the registry's lock and may call back into the bridge.

#include <json/json.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using JavaArg = std::variant<bool, int, long long, float, double, std::string>;
using JavaValue = JavaArg;
using JavaMethod = std::function<JavaValue(const std::vector<JavaArg>&)>;

/// One recorded call to the Java side.
struct JavaCall {
  std::string className;  // slash form
  std::string method;
  std::string signature;
  std::vector<JavaArg> args;
  bool found = false;
};

class JavaBridge {
 public:
  static bool hasMethod(const std::string& cls, const std::string& method,
                        const std::string& signature);

  /// Calls a static method. nullopt: the method is missing and the caller skips
  /// it. A void method answers `false`, which callers ignore.
  static std::optional<JavaValue> callStatic(const std::string& cls, const std::string& method,
                                             const std::string& signature,
                                             std::vector<JavaArg> args = {});

  // Convenience forms: false when the method is missing (or its answer is of
  // another kind), and *out is left untouched.
  static bool callStaticVoid(const std::string& cls, const std::string& method,
                             const std::string& signature, std::vector<JavaArg> args = {});
  static bool callStaticInt(const std::string& cls, const std::string& method,
                            const std::string& signature, std::vector<JavaArg> args, int* out);
  static bool callStaticBool(const std::string& cls, const std::string& method,
                             const std::string& signature, std::vector<JavaArg> args, bool* out);
  static bool callStaticFloat(const std::string& cls, const std::string& method,
                              const std::string& signature, std::vector<JavaArg> args, float* out);
  static bool callStaticString(const std::string& cls, const std::string& method,
                               const std::string& signature, std::vector<JavaArg> args,
                               std::string* out);

  // Scripting (each replaces what the method had).
  static void registerMethod(const std::string& cls, const std::string& method,
                             const std::string& signature, JavaMethod fn);
  static void setConstant(const std::string& cls, const std::string& method,
                          const std::string& signature, JavaValue value);
  /// Answers the values in turn; once they are used up the method is missing.
  static void setSequence(const std::string& cls, const std::string& method,
                          const std::string& signature, std::vector<JavaValue> values);
  /// A result kept by the Java side: answered until it is cleared, then the
  /// return type's zero. `clearedBy` ("method(signature)" of the same class)
  /// names the Java method that clears it (it becomes present if it was not);
  /// empty: reading the result clears it.
  static void setPending(const std::string& cls, const std::string& method,
                         const std::string& signature, JavaValue value,
                         const std::string& clearedBy = "");
  /// Removes one method (it reads as missing again).
  static void removeMethod(const std::string& cls, const std::string& method,
                           const std::string& signature);
  /// Forgets every method and every recorded call.
  static void reset();

  /// Adds the methods of a script file (format above) to the registry. On any
  /// fault nothing is added and *error names the file and what is wrong.
  static bool loadScript(const std::string& path, std::string* error);
  /// The same from JSON text; `origin` names the text in error messages.
  static bool loadScriptText(const std::string& text, const std::string& origin,
                             std::string* error);

  static std::vector<JavaCall> calls();
  static void clearCalls();
  /// Every recorded call, in order: [{"class", "method", "signature", "args", "found"}].
  static Json::Value callsAsJson();
};

}  // namespace platform
