// The Java side's script file (--java FILE): see JavaBridge.h for the format.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "platform/JavaBridge.h"
#include "platform/JniSignature.h"
#include "platform/KTPlay.h"

namespace platform {
namespace {

// 4 << 20 is 4,194,304 bytes. A file of exactly this size still loads; one byte more is refused.
constexpr std::streamoff kMaxScriptBytes = 4 << 20;

// A script key taken apart. The result kind is kept beside the text so that each value given for
// the method can be checked against it before anything is registered.
struct MethodKey {
  std::string cls, method, signature;
  JniType result = JniType::Void;
};

// "class.method(signature)": the method is after the last dot before '('.
bool splitKey(const std::string& key, MethodKey* out) {
  // "a/b.getValue()I" has its dot at 3 and its parenthesis at 12, which gives class "a/b", method
  // "getValue" and signature "()I".
  const std::size_t paren = key.find('(');
  if (paren == std::string::npos) return false;
  // Searching back from the parenthesis finds the method's dot even when the class name itself is
  // written with dots.
  const std::size_t dot = key.rfind('.', paren);
  // An empty class name (".get()I") or an empty method name ("a/b.()I") is refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == paren) return false;
  const auto signature = parseJniSignature(key.substr(paren));
  if (!signature) return false;
  // Filled in only after every check has passed, so a refused key leaves *out as it was.
  out->cls = key.substr(0, dot);
  out->method = key.substr(dot + 1, paren - dot - 1);
  out->signature = key.substr(paren);
  out->result = signature->result;
  return true;
}

// Completes the error messages of the value checks, so the wording must agree with what scalarFor
// accepts for the same kind.
const char* kindName(JniType type) {
  switch (type) {
    case JniType::Boolean:
      return "a boolean";
    case JniType::Int:
      return "a 32-bit integer";
    case JniType::Long:
      return "a 64-bit integer";
    case JniType::Float:
    case JniType::Double:
      return "a number";
    case JniType::String:
      return "a string";
    case JniType::Void:
      return "null or a scalar";
    default:
      return "a supported value";
  }
}

// Turns one JSON value into the JavaValue alternative that matches the return type; nullopt means
// it does not suit. Integers are never rounded or cut: 3.5 and 3000000000 are both refused for an
// int method.
std::optional<JavaValue> scalarFor(JniType type, const Json::Value& v) {
  switch (type) {
    case JniType::Boolean:
      if (v.isBool()) return v.asBool();
      // 0 and 1 also stand for false and true; 2 is refused.
      if (v.isInt() && (v.asInt() == 0 || v.asInt() == 1)) return v.asInt() == 1;
      return std::nullopt;
    case JniType::Int:
      if (v.isInt() && !v.isBool()) return v.asInt();
      return std::nullopt;
    case JniType::Long:
      // The 64-bit type jsoncpp returns may be long, which is not an alternative of JavaValue; the
      // cast selects long long.
      if (v.isInt64() && !v.isBool()) return static_cast<long long>(v.asInt64());
      return std::nullopt;
    case JniType::Float:
      if (v.isNumeric() && !v.isBool()) return v.asFloat();
      return std::nullopt;
    case JniType::Double:
      if (v.isNumeric() && !v.isBool()) return v.asDouble();
      return std::nullopt;
    case JniType::String:
      if (v.isString()) return v.asString();
      return std::nullopt;
    case JniType::Void:
      // The scripted value is only checked, then dropped: a void method answers false whatever
      // scalar was given.
      if (v.isNull() || v.isBool() || v.isNumeric() || v.isString()) return JavaValue(false);
      return std::nullopt;
    default:
      // JavaValue has no alternative for Java arrays or for objects other than strings, so no
      // scalar can answer a method that returns one.
      return std::nullopt;
  }
}

using Apply = std::function<void()>;

// Returns false so that a check can report and leave in one statement. A caller that wants no
// message may pass a null error.
bool fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

bool parseSequence(const MethodKey& k, const Json::Value& list, const std::string& where,
                   std::vector<Apply>* out, std::string* error) {
  std::vector<JavaValue> values;
  for (const Json::Value& item : list) {
    const auto v = scalarFor(k.result, item);
    // One unsuitable entry refuses the whole list, such as [0, "x"] for an int method, and nothing
    // is staged for the key.
    if (!v) return fail(error, where + ": every list entry must be " + kindName(k.result));
    values.push_back(*v);
  }
  // Captured by copy, because k and values are gone by the time the staged step runs.
  out->push_back([k, values] { JavaBridge::setSequence(k.cls, k.method, k.signature, values); });
  return true;
}

bool parsePending(const MethodKey& k, const Json::Value& obj, const std::string& where,
                  std::vector<Apply>* out, std::string* error) {
  for (const std::string& member : obj.getMemberNames()) {
    // Refusing unknown members turns a misspelt "clearedBy" into an error; ignored, it would leave
    // a result that is cleared by its first read.
    if (member != "pending" && member != "clearedBy") {
      return fail(error, where + ": unknown member \"" + member +
                             "\" (expected \"pending\" and \"clearedBy\")");
    }
  }
  if (!obj.isMember("pending")) return fail(error, where + ": an object needs a \"pending\" value");
  if (k.result == JniType::Void) return fail(error, where + ": a void method has no result");
  const auto v = scalarFor(k.result, obj["pending"]);
  if (!v) return fail(error, where + ": \"pending\" must be " + kindName(k.result));
  std::string clearedBy;
  if (obj.isMember("clearedBy")) {
    const Json::Value& c = obj["clearedBy"];
    MethodKey clearKey;
    // The placeholder class "x." lets splitKey check a text that has no class of its own:
    // "setValue()V" is tested as "x.setValue()V".
    if (!c.isString() || !splitKey("x." + c.asString(), &clearKey)) {
      return fail(error, where + ": \"clearedBy\" must be \"method(signature)\"");
    }
    // Kept without the placeholder, since setPending looks for the method in the same class.
    clearedBy = c.asString();
  }
  out->push_back(
      [k, v, clearedBy] { JavaBridge::setPending(k.cls, k.method, k.signature, *v, clearedBy); });
  return true;
}

// The shape of the value picks the form: a list is a sequence, an object a pending result, and
// anything else a constant. The key is checked first because its signature decides which values
// are acceptable.
bool parseEntry(const std::string& key, const Json::Value& value, const std::string& origin,
                std::vector<Apply>* out, std::string* error) {
  const std::string where = origin + ": \"" + key + "\"";
  MethodKey k;
  if (!splitKey(key, &k)) {
    return fail(error, where + ": key must be \"class.method(signature)\" with a JNI signature");
  }
  if (value.isArray()) return parseSequence(k, value, where, out, error);
  if (value.isObject()) return parsePending(k, value, where, out, error);
  const auto v = scalarFor(k.result, value);
  if (!v) return fail(error, where + ": value must be " + kindName(k.result));
  out->push_back([k, v] { JavaBridge::setConstant(k.cls, k.method, k.signature, *v); });
  return true;
}

// "ktplay": {"loggedIn": true, "boards": [{"id": "KtPlayList", "friends": false,
//   "myRank": 3, "entries": [{"nickname": "Mia", "score": "12305", "rank": 1,
//   "avatar": "http://..."}]}]}: the KTPlay stand-in's account and leaderboards.
bool parseKtplay(const Json::Value& value, const std::string& where, std::vector<Apply>* out,
                 std::string* error) {
  if (!value.isObject()) return fail(error, where + ": \"ktplay\" must be an object");
  // Without this member no login step is staged, and the login state stays what it was.
  if (value.isMember("loggedIn")) {
    if (!value["loggedIn"].isBool()) return fail(error, where + ": \"loggedIn\" must be a boolean");
    const bool loggedIn = value["loggedIn"].asBool();
    out->push_back([loggedIn] { KTPlayScript::setLoggedIn(loggedIn); });
  }
  // Reading an absent member of a const value gives a null value, so a missing "boards" and an
  // explicit null both mean there are none to set.
  const Json::Value& boards = value["boards"];
  if (boards.isNull()) return true;
  if (!boards.isArray()) return fail(error, where + ": \"boards\" must be a list");
  for (const Json::Value& board : boards) {
    if (!board.isObject() || !board["id"].isString()) {
      return fail(error, where + ": each board needs a string \"id\"");
    }
    const std::string id = board["id"].asString();
    // Optional members fall back quietly when absent or of another type: the world board here,
    // rank 0 (not on the board) below, and empty texts for an entry.
    const bool friends = board["friends"].isBool() && board["friends"].asBool();
    const long long myRank = board["myRank"].isInt64() ? board["myRank"].asInt64() : 0;
    std::vector<std::pair<long long, KTUserC>> ranked;
    for (const Json::Value& entry : board["entries"]) {
      if (!entry.isObject())
        return fail(error, where + ": board " + id + ": an entry must be an object");
      KTUserC user;
      user.nickname = entry["nickname"].isString() ? entry["nickname"].asString() : "";
      user.score = entry["score"].isString() ? entry["score"].asString() : "";
      user.avatarUrl = entry["avatar"].isString() ? entry["avatar"].asString() : "";
      // An entry without a rank takes its position in the list. Ranks 3, none, 1 are read as 3, 2,
      // 1 and come out in reverse order.
      const long long rank = entry["rank"].isInt64() ? entry["rank"].asInt64()
                                                     : static_cast<long long>(ranked.size()) + 1;
      ranked.emplace_back(rank, user);
    }
    // A stable sort keeps entries of equal rank in the order the script lists them.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<KTUserC> users;
    // Only the order is passed on; the rank numbers are dropped, and setBoard fills in its own.
    for (auto& [rank, user] : ranked) users.push_back(std::move(user));
    out->push_back([id, friends, users, myRank] {
      // A script may give boards without "loggedIn". KTPlay must still be enabled then, or
      // requestBoard would answer every request with an error.
      KTPlayScript::setEnabled(true);
      KTPlayScript::setBoard(id, friends, users, myRank);
    });
  }
  return true;
}

}  // namespace

// Works in two passes: every key is checked and turned into a staged step, and the steps run only
// once all keys have passed. Registering directly inside the loop would leave half a script behind
// when a later key is faulty.
bool JavaBridge::loadScriptText(const std::string& text, const std::string& origin,
                                std::string* error) {
  Json::CharReaderBuilder builder;
  // Strict mode refuses comments, duplicate keys and text after the closing brace.
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string parseErrors;
  bool parsed = false;
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &parseErrors);
  } catch (const std::exception& e) {  // jsoncpp throws past its nesting limit
    // parsed is still false here, so the exception is reported like any other syntax error.
    parseErrors = e.what();
  }
  if (!parsed) {
    while (!parseErrors.empty() && (parseErrors.back() == '\n' || parseErrors.back() == ' ')) {
      parseErrors.pop_back();
    }
    return fail(error, origin + ": not valid JSON: " + parseErrors);
  }
  if (!root.isObject()) {
    return fail(error,
                origin + ": the top level must be an object of \"class.method(signature)\" keys");
  }
  std::vector<Apply> staged;
  // The names come sorted, not in file order, so with several faulty keys the one reported is the
  // first in sorted order.
  for (const std::string& key : root.getMemberNames()) {
    if (key == "ktplay") {
      if (!parseKtplay(root[key], origin, &staged, error)) return false;
      continue;
    }
    if (!parseEntry(key, root[key], origin, &staged, error)) return false;
  }
  // Nothing can be refused from here on. Methods the script does not name keep what they had.
  for (const Apply& apply : staged) apply();
  return true;
}

bool JavaBridge::loadScript(const std::string& path, std::string* error) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // On some systems a directory opens as a stream and only fails when read; without this test it
  // would be reported as bad JSON.
  if (!in || std::filesystem::is_directory(path, ec))
    return fail(error, path + ": cannot open the Java script file");
  // Read at most one byte past the limit: a pipe or a device has no size to ask for.
  std::string text(static_cast<std::size_t>(kMaxScriptBytes) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer makes read() set the fail bit, which is expected; gcount()
  // tells how much really arrived.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > static_cast<std::size_t>(kMaxScriptBytes))
    return fail(error, path + ": the Java script file is too large");
  return loadScriptText(text, path, error);
}

}  // namespace platform
