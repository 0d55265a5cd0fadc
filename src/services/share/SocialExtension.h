#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"

namespace services {

// An event of the social-sharing extension: a mail, Facebook, Twitter or
// share outcome. Facebook answers name the request's path; a raw response
// carries the answer's text and, when the answer lists people, that list.
class SocialEvent : public engine::Event {
 public:
  static constexpr const char* MAIL_CANCELLED = "mailCancelled";
  static constexpr const char* MAIL_FAILED = "mailFailed";
  static constexpr const char* MAIL_SAVED = "mailSaved";
  static constexpr const char* MAIL_SENT = "mailSent";

  static constexpr const char* FB_DIALOG_CANCELLED = "facebookDialogCancelled";
  static constexpr const char* FB_DIALOG_FAILED = "facebookDialogFailed";
  static constexpr const char* FB_DIALOG_FINISHED = "facebookDialogFinished";
  static constexpr const char* FB_LOGGED_OUT = "facebookLoggedOut";
  static constexpr const char* FB_LOGIN_CANCELLED = "facebookLoginCancelled";
  static constexpr const char* FB_LOGIN_FAILED = "facebookLoginFailed";
  static constexpr const char* FB_LOGIN_COMPLETED = "facebookLoginCompleted";
  static constexpr const char* FB_REQUEST_FAILED = "facebookRequestFailed";
  static constexpr const char* FB_RAW_RESPONSE = "facebookRawResponse";
  static constexpr const char* FB_ADVERTISING_ID_RESPONSE = "facebookAdvertisingIdResponse";

  static constexpr const char* TWITTER_DIALOG_CANCELLED = "twitterDialogCancelled";
  static constexpr const char* TWITTER_DIALOG_FAILED = "twitterDialogFailed";
  static constexpr const char* TWITTER_DIALOG_FINISHED = "twitterDialogFinished";

  static constexpr const char* SHARED = "shared";
  static constexpr const char* SHARE_CANCELLED = "shareCancelled";
  static constexpr const char* SHARE_FINISHED = "shareFinished";

  struct Person {
    std::string id;
    std::string name;
  };

  explicit SocialEvent(std::string type) : engine::Event(std::move(type)) {}
  std::unique_ptr<engine::Event> clone() const override {
    return std::make_unique<SocialEvent>(*this);
  }

  std::string path;   // the Facebook request's path
  std::string error;  // what failed, for the failure events
  std::string data;   // the answer's text, or the advertising id
  std::optional<std::vector<Person>> people;
};

// The platform's social-sharing extension, raising SocialEvents on itself.
class SocialExtension : public engine::EventDispatcher {
 public:
  using Params = std::map<std::string, std::string>;

  virtual bool isSupported() = 0;
  virtual bool isFacebookSupported() = 0;
  // Throws std::runtime_error when Facebook cannot be set up.
  virtual void initFacebook(const std::string& appId, const std::string& second) = 0;
  virtual bool isFacebookLoggedIn() = 0;
  virtual void facebookLogin(const std::vector<std::string>& permissions) = 0;
  virtual void facebookLogout() = 0;
  // Posts a photo with a message; the picture is read before the call returns.
  virtual void facebookPostPhoto(const engine::BitmapData& photo, const std::string& message) = 0;
  virtual void facebookDialog(const std::string& method, const Params& params) = 0;
  virtual void facebookRequest(const std::string& path, const std::string& method,
                               const Params& params) = 0;
  virtual std::string facebookAccessToken() = 0;
  virtual void facebookLogEvent(const std::string& name) = 0;
  virtual void facebookRequestAdvertisingId() = 0;
  virtual void showMailComposer(const std::string& subject, const std::string& to,
                                const std::string& body) = 0;
  virtual void share(const std::string& text) = 0;
  virtual void tweet(const std::string& text) = 0;

  // The extension in use: the desktop stand-in unless a test installs another.
  static std::shared_ptr<SocialExtension>& current();
};

}  // namespace services
