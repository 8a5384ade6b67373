#pragma once
// The Facebook plug-in: login, share and dialogs, invites, Graph requests and
// the friend list, with one listener that receives every result.
//
// On the desktop this is a stand-in: nobody is logged in and every request
// fails ("Facebook is not available") unless a test scripts an answer through
// platform::FacebookScript at the bottom of this header. Listener events are
// delivered on the main thread at the start of a later frame, to the listener
// registered at that moment. The access token is never written to the log.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdkbox {

enum class FBShareType { Link, Photo };

struct FBShareInfo {
  FBShareType type = FBShareType::Link;
  std::string link;
  std::string title;
  std::string text;
  std::string image;  // address or file of the picture
};

using FBAPIParam = std::map<std::string, std::string>;

struct FBGraphUser {
  std::string uid;
  std::string name;
  std::string firstName;
  std::string lastName;
  std::string pictureUrl;
  bool isInstalled = false;
};

struct FBInvitableFriendsInfo {
  std::vector<FBGraphUser> friends;
  std::string nextCursor;
  std::string previousCursor;
};

class FacebookListener {
 public:
  virtual ~FacebookListener() = default;
  virtual void onLogin(bool isLogin, const std::string& message) = 0;
  virtual void onSharedSuccess(const std::string& message) = 0;
  virtual void onSharedFailed(const std::string& message) = 0;
  virtual void onSharedCancel() = 0;
  virtual void onAPI(const std::string& tag, const std::string& jsonData) = 0;
  virtual void onPermission(bool isLogin, const std::string& message) = 0;
  virtual void onFetchFriends(bool ok, const std::string& message) = 0;
  virtual void onRequestInvitableFriends(const FBInvitableFriendsInfo& friends) = 0;
  virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
  virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
  virtual void onGetUserInfo(const FBGraphUser& user) = 0;
};

class PluginFacebook {
 public:
  /// The listener is not owned; null removes it.
  static void setListener(FacebookListener* listener);
  static FacebookListener* getListener();

  static void login();
  static void logout();
  static bool isLoggedIn();
  static std::string getUserID();
  static std::string getAccessToken();
  static std::vector<std::string> getPermissionList();
  static std::string getSDKVersion();

  static void share(const FBShareInfo& info);
  static void dialog(const FBShareInfo& info);
  static void inviteFriends(const std::string& appLinkUrl, const std::string& previewImageUrl);
  static void inviteFriendsWithInviteIds(const std::vector<std::string>& invitedIds,
                                         const std::string& title, const std::string& text);
  /// A Graph request; its answer arrives through onAPI with the same tag.
  static void api(const std::string& path, const std::string& method, const FBAPIParam& params,
                  const std::string& tag);
  static void fetchFriends();
  /// The friends of the last successful fetch.
  static std::vector<FBGraphUser> getFriends();
};

}  // namespace sdkbox

namespace platform {

/// The stand-in's scripting side, for tests. Thread-safe.
class FacebookScript {
 public:
  enum class ShareOutcome { Success, Failed, Cancelled };
  struct ApiRequest {
    std::string path;
    std::string method;
    sdkbox::FBAPIParam params;
    std::string tag;
  };
  struct Invite {
    bool withIds = false;
    std::string appLinkUrl, previewImageUrl;  // plain invites
    std::vector<std::string> ids;             // invites by id
    std::string title, text;
  };

  /// Back to the defaults: logged out, nothing scripted, nothing recorded. The
  /// registered listener stays (the game registers once per process); a test
  /// that registers a listener of its own removes it before the listener dies.
  static void reset();

  /// The answer to the next login() calls: success logs in as this user.
  static void setLoginAnswer(bool success, const std::string& userId = "",
                             const std::string& accessToken = "", const std::string& message = "");
  static void setLoggedIn(bool loggedIn, const std::string& userId = "",
                          const std::string& accessToken = "");
  static void setPermissions(std::vector<std::string> permissions);
  /// The outcome of every later share() and dialog().
  static void setShareOutcome(ShareOutcome outcome, const std::string& message = "");
  /// The result of every later invite of either kind.
  static void setInviteResult(bool ok, const std::string& message = "");
  /// The answer text of Graph requests to this path and method.
  static void setApiAnswer(const std::string& path, const std::string& method,
                           const std::string& jsonText);
  /// The friends the next fetches find (a fetch succeeds once this is set).
  static void setFriends(std::vector<sdkbox::FBGraphUser> friends);

  /// Delivers any listener event on the main thread (events no call makes,
  /// such as onPermission or onGetUserInfo).
  static void deliver(std::function<void(sdkbox::FacebookListener&)> event);

  static int loginCalls();
  static std::vector<sdkbox::FBShareInfo> shares();  // share() and dialog() alike
  static std::vector<Invite> invites();
  static std::vector<ApiRequest> apiRequests();
};

}  // namespace platform
