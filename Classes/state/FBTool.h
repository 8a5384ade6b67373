#pragma once
// A small front to the Facebook plug-in: each request keeps a one-shot
// callback under its tag, and the plug-in's listener events call it. Graph
// answers go out as engine custom events named by their tag, on the main
// thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/PluginFacebook.h"

class FBTool : public sdkbox::FacebookListener {
 public:
  enum FBResultState { kSuccess = 0, kFailure = 1, kCancelled = 2 };
  using Callback = std::function<void(FBResultState, void* data)>;
  using FriendsCallback = std::function<void(const sdkbox::FBInvitableFriendsInfo&)>;
  using UserInfoCallback = std::function<void(const sdkbox::FBGraphUser&)>;

  /// The one wrapper, registered as the plug-in's listener on first use.
  static FBTool* getInstance();

  void login(Callback callback);
  void share(const sdkbox::FBShareInfo& info, Callback callback);
  void dialog(const sdkbox::FBShareInfo& info, Callback callback);
  void invite(const std::string& appLink, const std::string& previewImage, Callback callback);
  void invite(const std::vector<std::string>& ids, const std::string& title,
              const std::string& text, Callback callback);
  void uploadScore(int score, Callback callback);
  void getScoreList(Callback callback);

  void logout();
  bool isLoggedIn();
  std::string getUserID();
  std::string getAccessToken();
  std::vector<std::string> getPermissionList();
  std::string getSDKVersion();
  void fetchFriends();
  std::vector<sdkbox::FBGraphUser> getFriends();
  /// A Graph request; the answer goes out as the custom event `tag`.
  void api(const std::string& path, const std::string& method, const sdkbox::FBAPIParam& params,
           const std::string& tag, Callback callback);

  /// Dispatches the engine custom event `key` with `data`, now.
  void sendMsgWithKey(std::string key, void* data);

  /// Whether a callback is waiting under the tag.
  bool hasPending(const std::string& tag) const;

  // Listener events.
  void onLogin(bool isLogin, const std::string& message) override;
  void onSharedSuccess(const std::string& message) override;
  void onSharedFailed(const std::string& message) override;
  void onSharedCancel() override;
  void onAPI(const std::string& tag, const std::string& jsonData) override;
  void onPermission(bool isLogin, const std::string& message) override;
  void onFetchFriends(bool ok, const std::string& message) override;
  void onRequestInvitableFriends(const sdkbox::FBInvitableFriendsInfo& friends) override;
  void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
  void onInviteFriendsResult(bool ok, const std::string& message) override;
  void onGetUserInfo(const sdkbox::FBGraphUser& user) override;

 private:
  FBTool() = default;

  void keep(const std::string& tag, Callback callback);
  /// Calls and removes the callback under the tag, if any.
  void answer(const std::string& tag, FBResultState state, void* data);
  void answerOutcome(const std::string& tag, bool ok, const std::string& message);

  std::map<std::string, Callback> pending_;
  FriendsCallback invitableFriendsCallback_;
  UserInfoCallback userInfoCallback_;
};
