#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/share/SocialExtension.h"

namespace services {

// The desktop's stand-in for the social-sharing extension. Its answers come
// at the next frame tick and are the ones chosen in `answers`: a login
// completes, is cancelled or fails; a photo post succeeds (the photo lands in
// "shared/photo-N.png" in the storage directory, its message beside it in
// "photo-N.png.txt", and the answer lists the one user) or fails. Requests
// for "me" and "me/friends" answer with the user and two friends; other
// requests with the user. Dialogs, the mail composer, shares and tweets
// finish.
class DesktopSocial : public SocialExtension {
 public:
  enum class Login { Completes, Cancelled, Fails };
  struct Answers {
    bool supported = true;
    bool facebookSupported = true;
    Login login = Login::Completes;
    bool postSucceeds = true;
  };
  struct Post {
    std::string message;
    std::shared_ptr<engine::BitmapData> photo;  // a copy
  };

  DesktopSocial() = default;
  explicit DesktopSocial(Answers chosen) : answers(chosen) {}

  bool isSupported() override { return answers.supported; }
  bool isFacebookSupported() override { return answers.facebookSupported; }
  void initFacebook(const std::string& appId, const std::string& second) override;
  bool isFacebookLoggedIn() override { return loggedIn_; }
  void facebookLogin(const std::vector<std::string>& permissions) override;
  void facebookLogout() override;
  void facebookPostPhoto(const engine::BitmapData& photo, const std::string& message) override;
  void facebookDialog(const std::string& method, const Params& params) override;
  void facebookRequest(const std::string& path, const std::string& method,
                       const Params& params) override;
  std::string facebookAccessToken() override;
  void facebookLogEvent(const std::string&) override {}
  void facebookRequestAdvertisingId() override;
  void showMailComposer(const std::string& subject, const std::string& to,
                        const std::string& body) override;
  void share(const std::string& text) override;
  void tweet(const std::string& text) override;

  Answers answers;
  // What reached the stand-in: the app id Facebook was set up with, the
  // permissions of each login and the photos posted.
  std::string appId;
  std::vector<std::string> logins;
  std::vector<Post> posts;

 private:
  // Raises the event at the next frame tick, while the stand-in lives.
  void later(std::shared_ptr<SocialEvent> event, bool loggedIn);
  static std::shared_ptr<SocialEvent> answer(const char* type, const std::string& path = "");
  bool loggedIn_ = false;
};

}  // namespace services
