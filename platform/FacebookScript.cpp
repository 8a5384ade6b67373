#include "platform/FacebookState.h"
#include "platform/PluginFacebook.h"

namespace platform {

// Returns to the defaults of FacebookState: logged out, no scripted answers, empty records, and
// shares and invites set to fail.
void FacebookScript::reset() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  sdkbox::FacebookListener* const listener = s.listener;  // the game's registration stays
  s = FacebookState();
  s.listener = listener;
}

void FacebookScript::setLoginAnswer(bool success, const std::string& userId,
                                    const std::string& accessToken, const std::string& message) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Tells a scripted failure from no script at all, since loginSucceeds is false in both cases.
  // The current login is not changed here.
  s.loginAnswerSet = true;
  s.loginSucceeds = success;
  s.loginUserId = userId;
  s.loginToken = accessToken;
  s.loginMessage = message;
}

void FacebookScript::setLoggedIn(bool loggedIn, const std::string& userId,
                                 const std::string& accessToken) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.loggedIn = loggedIn;
  // Logging out drops the id and token whatever was passed in; the permissions stay as they were.
  s.userId = loggedIn ? userId : "";
  s.accessToken = loggedIn ? accessToken : "";
}

void FacebookScript::setPermissions(std::vector<std::string> permissions) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.permissions = std::move(permissions);
}

void FacebookScript::setShareOutcome(ShareOutcome outcome, const std::string& message) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.shareOutcome = outcome;
  s.shareMessage = message;
}

void FacebookScript::setInviteResult(bool ok, const std::string& message) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.inviteOk = ok;
  s.inviteMessage = message;
}

void FacebookScript::setApiAnswer(const std::string& path, const std::string& method,
                                  const std::string& jsonText) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Method "GET" and path "me" give the key "GET me"; a second answer for the same pair replaces
  // the first.
  s.apiAnswers[method + " " + path] = jsonText;
}

void FacebookScript::setFriends(std::vector<sdkbox::FBGraphUser> friends) {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Lets an empty list count as a scripted one.
  s.friendsSet = true;
  s.scriptedFriends = std::move(friends);
}

void FacebookScript::deliver(std::function<void(sdkbox::FacebookListener&)> event) {
  deliverFacebookEvent(std::move(event));
}

int FacebookScript::loginCalls() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.loginCalls;
}

std::vector<sdkbox::FBShareInfo> FacebookScript::shares() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The copy is made before the lock is released, so the caller can walk it while new shares are
  // recorded.
  return s.shares;
}

std::vector<FacebookScript::Invite> FacebookScript::invites() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.invites;
}

std::vector<FacebookScript::ApiRequest> FacebookScript::apiRequests() {
  FacebookState& s = FacebookState::get();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.apiRequests;
}

}  // namespace platform
