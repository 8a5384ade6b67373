/*
 * Answers static Java calls from a table of registered entries, without a virtual machine. The
 * typed calls all go through callStatic, which looks up class, method and signature as one key,
 * takes the answer, runs the clears tied to that key, records the call and coerces the value to
 * the declared result type. Entries, clears and call records sit in one registry behind one mutex,
 * which is released before a registered function runs.
 */
#include "platform/JavaBridge.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "platform/JniSignature.h"

namespace platform {
namespace {

// Function runs a callable, Constant repeats one value, Sequence gives each value once, and
// Pending keeps its value until a read or another method's call sets it to zero.
enum class EntryKind { Function, Constant, Sequence, Pending };

// Only the fields of its kind are used. The defaults make a constant with a void result, which
// setPending relies on for a clearing method.
struct Entry {
  EntryKind kind = EntryKind::Constant;
  JniType result = JniType::Void;
  JavaMethod fn;
  JavaValue value;
  std::deque<JavaValue> sequence;
  bool clearOnRead = false;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, Entry> entries;
  // method key -> pending results that a call of it clears
  std::map<std::string, std::vector<std::string>> clears;
  std::vector<JavaCall> calls;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Lets callers write "org.app.Ads" or "org/app/Ads" and reach the same entry.
std::string slashForm(std::string cls) {
  std::replace(cls.begin(), cls.end(), '.', '/');
  return cls;
}

std::string keyOf(const std::string& cls, const std::string& method, const std::string& signature) {
  return slashForm(cls) + "." + method + signature;
}

// A malformed signature is not refused at registration; its result type becomes Other.
JniType resultTypeOf(const std::string& signature) {
  const auto parsed = parseJniSignature(signature);
  return parsed ? parsed->result : JniType::Other;
}

// Only logs: a mismatch does not stop the call or change its answer.
void warnOnArgumentMismatch(const std::string& key, const std::string& signature,
                            const std::vector<JavaArg>& args) {
  const auto parsed = parseJniSignature(signature);
  if (!parsed) {
    engine::log("Java call %s: malformed signature", key.c_str());
    return;
  }
  // The counts are compared first, so the loop never indexes past the parsed parameters.
  bool fits = parsed->params.size() == args.size();
  for (std::size_t i = 0; fits && i < args.size(); ++i)
    fits = argumentFits(parsed->params[i], args[i]);
  if (!fits) engine::log("Java call %s: arguments do not match the signature", key.c_str());
}

void store(const std::string& key, Entry entry) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.entries[key] = std::move(entry);
}

// Runs the clears attached to `key`; the registry's lock is held.
void applyClears(Registry& r, const std::string& key) {
  const auto it = r.clears.find(key);
  if (it == r.clears.end()) return;
  for (const std::string& target : it->second) {
    const auto entry = r.entries.find(target);
    if (entry != r.entries.end() && entry->second.kind == EntryKind::Pending) {
      // The entry itself stays, so the method is still found and now answers with the zero of its
      // result type.
      entry->second.value = zeroValueOf(entry->second.result);
    }
  }
}

// Takes the answer of a non-function entry; the registry's lock is held.
// nullopt when a sequence has run out (the method is then missing).
std::optional<JavaValue> takeAnswer(Registry& r, std::map<std::string, Entry>::iterator it) {
  Entry& e = it->second;
  switch (e.kind) {
    case EntryKind::Sequence: {
      if (e.sequence.empty()) {
        r.entries.erase(it);
        return std::nullopt;
      }
      JavaValue v = std::move(e.sequence.front());
      e.sequence.pop_front();
      // The entry goes with its last value. With the values 1 and 2, two calls return them, and
      // after the second hasMethod is already false.
      if (e.sequence.empty()) r.entries.erase(it);
      return v;
    }
    case EntryKind::Pending: {
      // Copied before the clearing below, so the reader that clears the value still receives it.
      JavaValue v = e.value;
      if (e.clearOnRead) e.value = zeroValueOf(e.result);
      return v;
    }
    default:
      return e.value;
  }
}

// The held type must be exactly T; nothing is converted here. On failure `out` is left untouched,
// and a null `out` only asks whether such an answer exists.
template <typename T>
bool answerAs(const std::optional<JavaValue>& answer, T* out) {
  if (!answer) return false;
  const T* v = std::get_if<T>(&*answer);
  if (!v) return false;
  if (out) *out = *v;
  return true;
}

Json::Value argToJson(const JavaArg& arg) {
  return std::visit(
      [](const auto& v) -> Json::Value {
        using T = std::decay_t<decltype(v)>;
        // The cast picks one Json::Value constructor; long long may be a different type from
        // Json::Int64 and would then be ambiguous.
        if constexpr (std::is_same_v<T, long long>) {
          return Json::Value(static_cast<Json::Int64>(v));
        } else if constexpr (std::is_same_v<T, float>) {
          return Json::Value(static_cast<double>(v));
        } else {
          return Json::Value(v);
        }
      },
      arg);
}

}  // namespace

bool JavaBridge::hasMethod(const std::string& cls, const std::string& method,
                           const std::string& signature) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.entries.count(keyOf(cls, method, signature)) != 0;
}

std::optional<JavaValue> JavaBridge::callStatic(const std::string& cls, const std::string& method,
                                                const std::string& signature,
                                                std::vector<JavaArg> args) {
  const std::string key = keyOf(cls, method, signature);
  Registry& r = registry();
  std::unique_lock<std::mutex> lock(r.mutex);
  auto it = r.entries.find(key);
  std::optional<JavaValue> answer;
  JavaMethod fn;
  JniType result = JniType::Other;
  if (it != r.entries.end()) {
    // Read before takeAnswer, which may erase the entry and leave `it` invalid.
    result = it->second.result;
    if (it->second.kind == EntryKind::Function) {
      // Copied so that the function can run without the lock, even if its entry is replaced or
      // removed meanwhile.
      fn = it->second.fn;
    } else {
      answer = takeAnswer(r, it);
    }
  }
  const bool found = fn || answer;
  // Comes after the answer is taken and before a registered function runs, so that function
  // already sees the pending values cleared.
  if (found) applyClears(r, key);
  // Calls that find no method are recorded too, with `found` false.
  r.calls.push_back(JavaCall{slashForm(cls), method, signature, args, found});
  // The mutex is not recursive: a registered function that calls back into JavaBridge would
  // deadlock if it were still held.
  lock.unlock();

  if (!found) return std::nullopt;
  warnOnArgumentMismatch(key, signature, args);
  if (fn) answer = fn(args);
  return coerceToType(result, *answer);
}

bool JavaBridge::callStaticVoid(const std::string& cls, const std::string& method,
                                const std::string& signature, std::vector<JavaArg> args) {
  // True means the method was found; the value it gave is ignored.
  return callStatic(cls, method, signature, std::move(args)).has_value();
}

bool JavaBridge::callStaticInt(const std::string& cls, const std::string& method,
                               const std::string& signature, std::vector<JavaArg> args, int* out) {
  return answerAs(callStatic(cls, method, signature, std::move(args)), out);
}

bool JavaBridge::callStaticBool(const std::string& cls, const std::string& method,
                                const std::string& signature, std::vector<JavaArg> args,
                                bool* out) {
  return answerAs(callStatic(cls, method, signature, std::move(args)), out);
}

bool JavaBridge::callStaticFloat(const std::string& cls, const std::string& method,
                                 const std::string& signature, std::vector<JavaArg> args,
                                 float* out) {
  return answerAs(callStatic(cls, method, signature, std::move(args)), out);
}

bool JavaBridge::callStaticString(const std::string& cls, const std::string& method,
                                  const std::string& signature, std::vector<JavaArg> args,
                                  std::string* out) {
  return answerAs(callStatic(cls, method, signature, std::move(args)), out);
}

void JavaBridge::registerMethod(const std::string& cls, const std::string& method,
                                const std::string& signature, JavaMethod fn) {
  Entry e;
  e.kind = EntryKind::Function;
  e.result = resultTypeOf(signature);
  e.fn = std::move(fn);
  store(keyOf(cls, method, signature), std::move(e));
}

void JavaBridge::setConstant(const std::string& cls, const std::string& method,
                             const std::string& signature, JavaValue value) {
  Entry e;
  e.kind = EntryKind::Constant;
  e.result = resultTypeOf(signature);
  e.value = std::move(value);
  store(keyOf(cls, method, signature), std::move(e));
}

void JavaBridge::setSequence(const std::string& cls, const std::string& method,
                             const std::string& signature, std::vector<JavaValue> values) {
  Entry e;
  e.kind = EntryKind::Sequence;
  e.result = resultTypeOf(signature);
  e.sequence.assign(values.begin(), values.end());
  store(keyOf(cls, method, signature), std::move(e));
}

// `clearedBy` is a method name with its signature, in the same class. With "clearReward()V", reads
// keep returning the value until that method is called; with an empty text, the first read clears
// it.
void JavaBridge::setPending(const std::string& cls, const std::string& method,
                            const std::string& signature, JavaValue value,
                            const std::string& clearedBy) {
  const std::string key = keyOf(cls, method, signature);
  Entry e;
  e.kind = EntryKind::Pending;
  e.result = resultTypeOf(signature);
  e.value = std::move(value);
  e.clearOnRead = clearedBy.empty();
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.entries[key] = std::move(e);
  if (clearedBy.empty()) return;
  const std::string clearKey = slashForm(cls) + "." + clearedBy;
  auto& targets = r.clears[clearKey];
  // Setting the same pending result again must not list its key twice. The link stays after
  // removeMethod, and applyClears then skips the absent target.
  if (std::find(targets.begin(), targets.end(), key) == targets.end()) targets.push_back(key);
  // Makes the clearing method callable without a registration of its own; an entry that already
  // exists is kept.
  if (!r.entries.count(clearKey)) r.entries[clearKey] = Entry{};  // a void method
}

void JavaBridge::removeMethod(const std::string& cls, const std::string& method,
                              const std::string& signature) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.entries.erase(keyOf(cls, method, signature));
}

// The clears must go along with the entries, or an old link could zero a pending result registered
// later under the same key.
void JavaBridge::reset() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.entries.clear();
  r.clears.clear();
  r.calls.clear();
}

std::vector<JavaCall> JavaBridge::calls() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.calls;
}

void JavaBridge::clearCalls() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.calls.clear();
}

Json::Value JavaBridge::callsAsJson() {
  Json::Value out(Json::arrayValue);
  // Walks a copy taken under the lock, so the JSON is built without holding it.
  for (const JavaCall& call : calls()) {
    Json::Value item(Json::objectValue);
    item["class"] = call.className;
    item["method"] = call.method;
    item["signature"] = call.signature;
    Json::Value args(Json::arrayValue);
    for (const JavaArg& arg : call.args) args.append(argToJson(arg));
    item["args"] = args;
    item["found"] = call.found;
    out.append(item);
  }
  return out;
}

}  // namespace platform
