/*
 * Passes support queries and calls by name on to qvSDKUserCC, and turns its user events into a
 * code and a map of texts. An event goes from userEventHandler through jsonToMap and eventCode
 * into a task queued for the main thread, which calls dispatchUserEvent. No event arrives here
 * until initialize has run, which the first getInstance call sees to.
 */
#include "state/qvSDKDelegate.h"

#include <json/json.h>

#include <charconv>
#include <exception>
#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "state/qvSDKUserCC.h"

namespace {

// asString throws for arrays and objects, so these are written out as JSON instead; the empty
// indentation keeps them on one line.
std::string memberText(const Json::Value& value) {
  if (value.isArray() || value.isObject()) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
  }
  return value.asString();
}

Json::Value parseLeniently(const std::string& text) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  // The success flag does not matter: whatever object was read is used.
  try {
    reader->parse(text.data(), text.data() + text.size(), &root, &errors);
  } catch (const std::exception& e) {  // nested past jsoncpp's limit: nothing is used
    engine::log("SDK event: not read: %s", e.what());
    // A null value is not an object, so jsonToMap returns an empty map for it.
    return Json::Value();
  }
  return root;
}

}  // namespace

qvSDKDelegate* qvSDKDelegate::getInstance() {
  // initialize runs inside the static's own initializer, so it must not call getInstance, which
  // would re-enter the unfinished initialization.
  static qvSDKDelegate* const instance = [] {
    auto* created = new qvSDKDelegate();
    created->initialize();
    return created;
  }();
  return instance;
}

void qvSDKDelegate::initialize() { qvSDKUserCC::setEventHandler(userEventHandler); }

std::string qvSDKDelegate::storeId() { return qvSDKUserCC::storeId(); }
bool qvSDKDelegate::isSupport(const std::string& name) { return qvSDKUserCC::isSupportFunc(name); }
bool qvSDKDelegate::isSupport(const std::string& name, const std::string& arg) {
  return qvSDKUserCC::isSupportFunc(name, arg);
}
void qvSDKDelegate::callVoidMethod(const std::string& name) { qvSDKUserCC::callVoidFunc(name); }
void qvSDKDelegate::callVoidMethod(const std::string& name, const std::string& arg) {
  engine::log(" callVoidMethod  进了");
  qvSDKUserCC::callVoidFunc(name, arg);
}
bool qvSDKDelegate::isSupportExit() { return qvSDKUserCC::isSupportFunc("exit"); }
bool qvSDKDelegate::isSupportMoreGame() { return qvSDKUserCC::isSupportFunc("moreGame"); }
void qvSDKDelegate::moreGame() { qvSDKUserCC::callVoidFunc("moreGame"); }
void qvSDKDelegate::exit() { qvSDKUserCC::callVoidFunc("exit"); }
bool qvSDKDelegate::isAdSupport() { return false; }
bool qvSDKDelegate::isVideoSupport() { return false; }
void qvSDKDelegate::dispatchUserEvent(int /*code*/, const SdkEventMap& /*members*/) {}

SdkEventMap qvSDKDelegate::jsonToMap(const std::string& text) {
  SdkEventMap members;
  try {
    const Json::Value root = parseLeniently(text);
    if (!root.isObject()) return members;
    for (const std::string& name : root.getMemberNames()) members[name] = memberText(root[name]);
  } catch (const std::exception& fault) {
    engine::log("SDK user event not readable: %s", fault.what());
    // Drops the members read before the fault, so a caller gets the whole object or nothing.
    members.clear();
  }
  return members;
}

int qvSDKDelegate::eventCode(const SdkEventMap& members) {
  const auto found = members.find("code");
  if (found == members.end()) return 0;
  const std::string& text = found->second;
  int code = 0;
  // from_chars accepts no leading space or plus sign and stops at the first character that is not
  // a digit: "12x" gives 12, while "x" or a number too large for int gives 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  return error == std::errc() ? code : 0;
}

void userEventHandler(const std::string& text) {
  try {
    SdkEventMap members = qvSDKDelegate::jsonToMap(text);
    // Read before the map is moved into the task below, which leaves members with unspecified
    // content.
    const int code = qvSDKDelegate::eventCode(members);
    engine::Director::getInstance()->performOnMainThread([code, members = std::move(members)] {
      qvSDKDelegate::getInstance()->dispatchUserEvent(code, members);
    });
  } catch (...) {
    engine::log("SDK user event dropped");
  }
}
