/*
 * Passes requests on to the Facebook plug-in and routes its listener events back to whoever asked.
 * Login, share and invite requests store a callback in pending_ under a tag, and the matching
 * event takes it out and calls it once with a result state. Graph answers travel another way:
 * onAPI moves them to the main thread and dispatches them as a custom event named by the request's
 * tag.
 */
#include "state/FBTool.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"

using sdkbox::PluginFacebook;

namespace {
// These tags are the keys of pending_, so a request and the event that answers it have to use the
// same one. The score tags also serve as the names of the custom events that carry the Graph
// answers.
const char* const kLoginTag = "fb_login";
const char* const kShareTag = "fb_share";
const char* const kInviteTag = "fb_invited";
const char* const kInviteByIdTag = "fb_id_invited";
const char* const kUploadScoreTag = "fb_upload_score";
const char* const kScoreListTag = "fb_score_list";
const char* const kPermissionTag = "fb_permission";
const char* const kFetchFriendsTag = "fb_fetchfriend";
}  // namespace

// The static is initialised once, on the first call, and the listener is registered in that same
// step. The object is never deleted, so the pointer handed to the plug-in stays valid until the
// process ends.
FBTool* FBTool::getInstance() {
  static FBTool* const instance = [] {
    auto* created = new FBTool();
    PluginFacebook::setListener(created);
    return created;
  }();
  return instance;
}

// One callback waits per tag: a second request under the same tag replaces the first callback,
// which is then not called.
void FBTool::keep(const std::string& tag, Callback callback) {
  pending_[tag] = std::move(callback);
}

bool FBTool::hasPending(const std::string& tag) const { return pending_.count(tag) != 0; }

// An event nobody waits for is ignored. The callback is moved out and its entry erased before the
// call, so it may start a new request under the same tag without that new entry being lost.
void FBTool::answer(const std::string& tag, FBResultState state, void* data) {
  const auto found = pending_.find(tag);
  if (found == pending_.end()) return;
  const Callback callback = std::move(found->second);
  pending_.erase(found);
  if (callback) callback(state, data);
}

// The callback gets the message as a std::string* behind the void pointer and has to cast it back
// to that type.
void FBTool::answerOutcome(const std::string& tag, bool ok, const std::string& message) {
  std::string text = message;  // the callback may hold on to it only during the call
  answer(tag, ok ? kSuccess : kFailure, &text);
}

void FBTool::login(Callback callback) {
  // Stored before the plug-in is called, so that an answer arriving during the call still finds
  // its callback.
  keep(kLoginTag, std::move(callback));
  PluginFacebook::login();
}

void FBTool::share(const sdkbox::FBShareInfo& info, Callback callback) {
  keep(kShareTag, std::move(callback));
  PluginFacebook::share(info);
}

void FBTool::dialog(const sdkbox::FBShareInfo& info, Callback callback) {
  // Uses the same tag as share(), since both are answered by the onShared events; starting one
  // while the other waits replaces the earlier callback.
  keep(kShareTag, std::move(callback));
  PluginFacebook::dialog(info);
}

void FBTool::invite(const std::string& appLink, const std::string& previewImage,
                    Callback callback) {
  keep(kInviteTag, std::move(callback));
  PluginFacebook::inviteFriends(appLink, previewImage);
}

void FBTool::invite(const std::vector<std::string>& ids, const std::string& title,
                    const std::string& text, Callback callback) {
  keep(kInviteByIdTag, std::move(callback));
  PluginFacebook::inviteFriendsWithInviteIds(ids, title, text);
}

void FBTool::uploadScore(int score, Callback callback) {
  keep(kUploadScoreTag, std::move(callback));
  // The parameters are text, so a score of 1200 is sent as "1200".
  const sdkbox::FBAPIParam params{{"score", std::to_string(score)},
                                  {"access_token", PluginFacebook::getAccessToken()}};
  PluginFacebook::api("/me/scores", "POST", params, kUploadScoreTag);
}

void FBTool::getScoreList(Callback callback) {
  keep(kScoreListTag, std::move(callback));
  const sdkbox::FBAPIParam params{{"access_token", PluginFacebook::getAccessToken()}};
  PluginFacebook::api("/APP_ID/scores", "GET", params, kScoreListTag);
}

void FBTool::logout() { PluginFacebook::logout(); }
bool FBTool::isLoggedIn() { return PluginFacebook::isLoggedIn(); }
std::string FBTool::getUserID() { return PluginFacebook::getUserID(); }
std::string FBTool::getAccessToken() { return PluginFacebook::getAccessToken(); }
std::vector<std::string> FBTool::getPermissionList() { return PluginFacebook::getPermissionList(); }
std::string FBTool::getSDKVersion() { return PluginFacebook::getSDKVersion(); }
void FBTool::fetchFriends() { PluginFacebook::fetchFriends(); }
std::vector<sdkbox::FBGraphUser> FBTool::getFriends() { return PluginFacebook::getFriends(); }

void FBTool::api(const std::string& path, const std::string& method,
                 const sdkbox::FBAPIParam& params, const std::string& tag, Callback /*callback*/) {
  PluginFacebook::api(path, method, params, tag);
}

void FBTool::sendMsgWithKey(std::string key, void* data) {
  // The dispatch happens inside this call, so data has to live only until it returns; a listener
  // that needs it longer must copy it.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(key, data);
}

// The message of a login can carry account details: only the outcome is logged.
void FBTool::onLogin(bool isLogin, const std::string& message) {
  engine::log("FBTool login %s", isLogin ? "succeeded" : "failed");
  answerOutcome(kLoginTag, isLogin, message);
}

void FBTool::onSharedSuccess(const std::string& message) {
  answerOutcome(kShareTag, true, message);
}
void FBTool::onSharedFailed(const std::string& message) {
  answerOutcome(kShareTag, false, message);
}
// A cancelled share carries no message, so the callback must check the state before it reads data,
// which is null here.
void FBTool::onSharedCancel() { answer(kShareTag, kCancelled, nullptr); }

// The plug-in may answer on a thread of its own: the custom event goes out on
// the main thread, with its own copy of the text.
void FBTool::onAPI(const std::string& tag, const std::string& jsonData) {
  // The lambda captures tag and jsonData by value because the references may be gone by the time
  // it runs; this stays valid since the single instance is never deleted.
  engine::Director::getInstance()->performOnMainThread([this, tag, jsonData] {
    std::string text = jsonData;
    sendMsgWithKey(tag, &text);
  });
}

void FBTool::onPermission(bool isLogin, const std::string& message) {
  answerOutcome(kPermissionTag, isLogin, message);
}

void FBTool::onFetchFriends(bool ok, const std::string& message) {
  answerOutcome(kFetchFriendsTag, ok, message);
}

void FBTool::onRequestInvitableFriends(const sdkbox::FBInvitableFriendsInfo& friends) {
  if (invitableFriendsCallback_) invitableFriendsCallback_(friends);
  invitableFriendsCallback_ = nullptr;
}

void FBTool::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {
  engine::log("FBTool invite by id %s", ok ? "sent" : "failed");
  answerOutcome(kInviteByIdTag, ok, message);
}

void FBTool::onInviteFriendsResult(bool ok, const std::string& message) {
  engine::log("FBTool invite %s", ok ? "sent" : "failed");
  answerOutcome(kInviteTag, ok, message);
}

void FBTool::onGetUserInfo(const sdkbox::FBGraphUser& user) {
  if (userInfoCallback_) userInfoCallback_(user);
  userInfoCallback_ = nullptr;
}
