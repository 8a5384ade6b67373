#pragma once
// The Facebook stand-in's state, shared by the plug-in calls and the script side.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PluginFacebook.h"

namespace platform {

struct FacebookState {
  // Static, so that a reset can assign a fresh state while holding it.
  inline static std::mutex mutex;
  sdkbox::FacebookListener* listener = nullptr;
  bool loggedIn = false;
  std::string userId;
  std::string accessToken;
  std::vector<std::string> permissions;
  bool loginAnswerSet = false;
  bool loginSucceeds = false;
  std::string loginUserId, loginToken, loginMessage;
  FacebookScript::ShareOutcome shareOutcome = FacebookScript::ShareOutcome::Failed;
  std::string shareMessage = "Facebook is not available";
  bool inviteOk = false;
  std::string inviteMessage = "Facebook is not available";
  std::map<std::string, std::string> apiAnswers;  // "METHOD path" -> text
  bool friendsSet = false;
  std::vector<sdkbox::FBGraphUser> scriptedFriends;
  std::vector<sdkbox::FBGraphUser> fetchedFriends;
  int loginCalls = 0;
  std::vector<sdkbox::FBShareInfo> shares;
  std::vector<FacebookScript::Invite> invites;
  std::vector<FacebookScript::ApiRequest> apiRequests;

  static FacebookState& get();
};

/// Runs an event on the main thread with the listener registered by then.
void deliverFacebookEvent(std::function<void(sdkbox::FacebookListener&)> event);

}  // namespace platform
