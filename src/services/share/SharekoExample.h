#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/display/BitmapData.h"
#include "services/share/SocialExtension.h"

namespace services {

// The Facebook side of sharing, one instance: sets up the social-sharing
// extension, logs in to Facebook and posts a photo with a message. A post
// made while logged out waits, with its message and a copy of its picture,
// for the login to complete. Every console line starts "[SharekoExample] ".
class SharekoExample : public engine::Object {
 public:
  // Called with the outcome of the current post: a failed login or request,
  // a raw response or an advertising-id response.
  using Callback = std::function<void(const SocialEvent&)>;

  static SharekoExample& getInstance();
  // Forgets the instance (for tests); the next getInstance makes a new one.
  static void reset();

  // Sets up the extension (the one SocialExtension::current() gives) and
  // Facebook, and registers the event handlers; once per extension.
  void init();
  void postPhotoFacebook(const std::string& msg, const std::shared_ptr<engine::BitmapData>& bitmap,
                         Callback callBack);
  void loginFacebook(const std::shared_ptr<engine::BitmapData>& bitmap);

  // Demonstrations of the extension; nothing in the application calls them.
  void logoutFacebook();
  void showFeedDialog();
  void getFriends();
  void getMe();
  std::string getAccessToken();
  void graphPost(const std::string& message);
  void inviteFriends();
  void visitPage();
  void postHighScore(int score);
  void postAchievement(const std::string& achievementUrl);
  void logAppEvent(const std::string& name);
  void requestAdvertisingId();
  void sendMail();
  void sendMailWithPicture();
  void shareText();
  void shareWithPicture();
  void socialComposer();
  void tweet();
  void tweetPicture();

  const std::string& shareMessage() const { return shareMessage_; }

 private:
  bool checkLoggedInFacebook();
  void log(const std::string& msg);
  void callBack(const SocialEvent& e);
  void onFacebookEvent(SocialEvent& e);
  void onLoginCompleted(SocialEvent& e);
  void onTwitterEvent(SocialEvent& e);
  void onMailEvent(SocialEvent& e);
  void onShareEvent(SocialEvent& e);

  std::shared_ptr<SocialExtension> service_;
  std::string shareMessage_;
  std::shared_ptr<engine::BitmapData> _currentBitmapdata;
  Callback _callBackFun;
  bool loginHandlerRegistered_ = false;
};

}  // namespace services
