/*
 * Answers the Facebook plug-in's calls from scripted state instead of the network. A request locks
 * FacebookState, records itself or updates the login, and copies the result it will report. It
 * then unlocks and queues a listener event through deliverFacebookEvent, so results arrive on the
 * main thread and never as a return value. Callers must therefore wait for the event before they
 * read what a login or a friend fetch changed.
 */
#include "platform/PluginFacebook.h"

#include "engine/core/Director.h"
#include "platform/FacebookState.h"

namespace platform {

FacebookState& FacebookState::get() {
  // Built on the first call and shared by the plug-in calls; C++ makes this initialisation
  // thread-safe.
  static FacebookState state;
  return state;
}

// The event is moved into the queued closure, so it must own what it needs: callers capture
// strings and flags by value, because their locals are gone when it runs.
void deliverFacebookEvent(std::function<void(sdkbox::FacebookListener&)> event) {
  engine::Director::getInstance()->performOnMainThread([event = std::move(event)] {
    sdkbox::FacebookListener* listener = nullptr;
    {
      // The lock covers only the read of the pointer. The listener may call share() or login()
      // from inside its event, and those lock the same non-recursive mutex. With no listener
      // registered the event is dropped, not kept for a later one.
      FacebookState& s = FacebookState::get();
      std::lock_guard<std::mutex> lock(s.mutex);
      listener = s.listener;
    }
    if (listener) event(*listener);
  });
}

}  // namespace platform

namespace sdkbox {
namespace {

using platform::deliverFacebookEvent;
using platform::FacebookScript;
using platform::FacebookState;

const char* const kUnavailable = "Facebook is not available";

// The lookup key for scripted Graph answers: "GET" and "me" give "GET me". The match is exact, so
// letter case and a leading slash count.
std::string apiKey(const std::string& method, const std::string& path) {
  return method + " " + path;
}

void deliverShareOutcome(FacebookScript::ShareOutcome outcome, const std::string& message) {
  deliverFacebookEvent([outcome, message](FacebookListener& l) {
    switch (outcome) {
      case FacebookScript::ShareOutcome::Success:
        l.onSharedSuccess(message);
        break;
      case FacebookScript::ShareOutcome::Failed:
        l.onSharedFailed(message);
        break;
      case FacebookScript::ShareOutcome::Cancelled:
        l.onSharedCancel();
        break;
    }
  });
}

// Serves both share() and dialog(). The share is recorded even when it is going to fail, so a test
// can see the attempt.
void recordShare(const FBShareInfo& info) {
  FacebookState& s = FacebookState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  s.shares.push_back(info);
  // Being logged out overrides the scripted outcome: a scripted Success still arrives as
  // onSharedFailed with "not logged in".
  const auto outcome = s.loggedIn ? s.shareOutcome : FacebookScript::ShareOutcome::Failed;
  const std::string message = s.loggedIn ? s.shareMessage : "not logged in";
  lock.unlock();
  deliverShareOutcome(outcome, message);
}

using InviteEvent = void (FacebookListener::*)(bool, const std::string&);

// The member pointer picks which of the two invite events reports the result; recording, login
// check and message are the same for both.
void recordInvite(const FacebookScript::Invite& invite, InviteEvent event) {
  FacebookState& s = FacebookState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  s.invites.push_back(invite);
  const bool ok = s.loggedIn && s.inviteOk;
  const std::string message = s.loggedIn ? s.inviteMessage : "not logged in";
  lock.unlock();
  deliverFacebookEvent([ok, message, event](FacebookListener& l) { (l.*event)(ok, message); });
}

}  // namespace

void PluginFacebook::setListener(FacebookListener* listener) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.listener = listener;
}

FacebookListener* PluginFacebook::getListener() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.listener;
}

void PluginFacebook::login() {
  FacebookState& s = FacebookState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  ++s.loginCalls;
  // Three cases: no scripted answer reports false with the unavailable text, a scripted failure
  // reports false with its own message, and a scripted success logs in. The first two leave an
  // earlier login untouched.
  const bool ok = s.loginAnswerSet && s.loginSucceeds;
  if (ok) {
    s.loggedIn = true;
    s.userId = s.loginUserId;
    s.accessToken = s.loginToken;
  }
  const std::string message = s.loginAnswerSet ? s.loginMessage : std::string(kUnavailable);
  lock.unlock();
  deliverFacebookEvent([ok, message](FacebookListener& l) { l.onLogin(ok, message); });
}

// Queues no event. The scripted permissions and the fetched friends stay in the state; only
// getPermissionList hides its list while logged out.
void PluginFacebook::logout() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.loggedIn = false;
  s.userId.clear();
  s.accessToken.clear();
}

bool PluginFacebook::isLoggedIn() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.loggedIn;
}

std::string PluginFacebook::getUserID() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.userId;
}

std::string PluginFacebook::getAccessToken() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.accessToken;
}

std::vector<std::string> PluginFacebook::getPermissionList() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.loggedIn ? s.permissions : std::vector<std::string>();
}

std::string PluginFacebook::getSDKVersion() { return "desktop stand-in 1.0"; }

void PluginFacebook::share(const FBShareInfo& info) { recordShare(info); }

void PluginFacebook::dialog(const FBShareInfo& info) { recordShare(info); }

void PluginFacebook::inviteFriends(const std::string& appLinkUrl,
                                   const std::string& previewImageUrl) {
  FacebookScript::Invite invite;
  invite.appLinkUrl = appLinkUrl;
  invite.previewImageUrl = previewImageUrl;
  recordInvite(invite, &FacebookListener::onInviteFriendsResult);
}

void PluginFacebook::inviteFriendsWithInviteIds(const std::vector<std::string>& invitedIds,
                                                const std::string& title, const std::string& text) {
  FacebookScript::Invite invite;
  invite.withIds = true;
  invite.ids = invitedIds;
  invite.title = title;
  invite.text = text;
  recordInvite(invite, &FacebookListener::onInviteFriendsWithInviteIdsResult);
}

void PluginFacebook::api(const std::string& path, const std::string& method,
                         const FBAPIParam& params, const std::string& tag) {
  FacebookState& s = FacebookState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  s.apiRequests.push_back({path, method, params, tag});
  const auto it = s.apiAnswers.find(apiKey(method, path));
  // The answer is copied while the lock is held, since the iterator points into the shared map. A
  // request without a scripted answer gets an error object through the same onAPI event, so the
  // receiver has to look inside the JSON. Login plays no part here.
  const std::string answer =
      it != s.apiAnswers.end()
          ? it->second
          : std::string(R"({"error":{"message":"Facebook is not available"}})");
  lock.unlock();
  deliverFacebookEvent([tag, answer](FacebookListener& l) { l.onAPI(tag, answer); });
}

void PluginFacebook::fetchFriends() {
  FacebookState& s = FacebookState::get();
  std::unique_lock<std::mutex> lock(s.mutex);
  const bool ok = s.loggedIn && s.friendsSet;
  // Scripted friends become visible to getFriends only through a successful fetch; a failed one
  // keeps the previous list.
  if (ok) s.fetchedFriends = s.scriptedFriends;
  // Being logged out is reported ahead of missing scripted friends, and success carries an empty
  // message.
  const std::string message = ok ? "" : (s.loggedIn ? kUnavailable : "not logged in");
  lock.unlock();
  deliverFacebookEvent([ok, message](FacebookListener& l) { l.onFetchFriends(ok, message); });
}

std::vector<FBGraphUser> PluginFacebook::getFriends() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.fetchedFriends;
}

}  // namespace sdkbox
