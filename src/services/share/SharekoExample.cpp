/*
 * Sits between the SDK and the social extension: it sets the extension up once, registers handlers
 * for its events and passes requests on to it. init() has to come first, since it fills service_,
 * which the methods that reach the extension test before use. A photo post without a login is held
 * as message, copied picture and callback while a login runs, and is sent again when that login
 * completes. Answers come back as events, which are logged and, for some types, also given to the
 * callback of the latest post.
 */
#include "services/share/SharekoExample.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/system/NativeAlert.h"
#include "engine/system/NavigateToURL.h"
#include "services/ServiceSettings.h"

namespace services {

namespace {

std::shared_ptr<SharekoExample>& instance() {
  static std::shared_ptr<SharekoExample> _instance;
  return _instance;
}

// Joins the names for the log: Ada and Ben become "Ada, Ben".
std::string names(const std::vector<SocialEvent::Person>& people) {
  std::string out;
  for (const auto& p : people) out += (out.empty() ? "" : ", ") + p.name;
  return out;
}

}  // namespace

// Made on first use. reset() drops the instance, so a reference from here must not be kept across
// it.
SharekoExample& SharekoExample::getInstance() {
  auto& i = instance();
  if (!i) i = engine::make<SharekoExample>();
  return *i;
}

void SharekoExample::reset() {
  instance().reset();
}

void SharekoExample::log(const std::string& msg) {
  engine::Runtime::current().console().print("[SharekoExample] " + msg);
}

void SharekoExample::init() {
  log("init...");
  auto ext = SocialExtension::current();
  if (!ext || !ext->isSupported()) {
    log("Extension is not supported on this platform.");
    // On a first call this leaves service_ null, and later requests stop at their own test of it.
    return;
  }
  if (service_ == ext) return;  // set up already: handlers are not registered twice
  service_ = ext;
  log("social extension service created");
  if (service_->isFacebookSupported()) {
    // A failed setup is logged and not passed on, so the handlers below are still registered and
    // mail, shares and tweets keep working.
    try {
      service_->initFacebook(ServiceSettings::facebookAppId(), "");
      log("Facebook initialized");
    } catch (const std::exception& e) {
      log(std::string("Facebook init failed: ") + e.what());
    }
  } else {
    log("Warning: Facebook not supported on this device.");
  }
  using E = SocialEvent;
  // FB_LOGIN_COMPLETED is in none of these lists: postPhotoFacebook registers it when a post first
  // has to wait for a login.
  for (const char* t : {E::MAIL_CANCELLED, E::MAIL_FAILED, E::MAIL_SAVED, E::MAIL_SENT})
    service_->addEventListener(t, this, &SharekoExample::onMailEvent);
  for (const char* t : {E::FB_DIALOG_CANCELLED, E::FB_DIALOG_FAILED, E::FB_DIALOG_FINISHED,
                        E::FB_LOGGED_OUT, E::FB_LOGIN_CANCELLED, E::FB_LOGIN_FAILED,
                        E::FB_REQUEST_FAILED, E::FB_RAW_RESPONSE, E::FB_ADVERTISING_ID_RESPONSE})
    service_->addEventListener(t, this, &SharekoExample::onFacebookEvent);
  for (const char* t :
       {E::TWITTER_DIALOG_CANCELLED, E::TWITTER_DIALOG_FAILED, E::TWITTER_DIALOG_FINISHED})
    service_->addEventListener(t, this, &SharekoExample::onTwitterEvent);
  for (const char* t : {E::SHARED, E::SHARE_CANCELLED, E::SHARE_FINISHED})
    service_->addEventListener(t, this, &SharekoExample::onShareEvent);
  // The flag speaks of the service just taken, which does not have onLoginCompleted yet.
  loginHandlerRegistered_ = false;
  log("init done.");
}

// False also covers a missing service, so after true a caller may use service_ without testing it.
bool SharekoExample::checkLoggedInFacebook() {
  if (service_ && service_->isFacebookLoggedIn()) return true;
  log("Not logged in!");
  return false;
}

// Posts at once when logged in; otherwise stores the post, asks for a login and leaves the rest to
// onLoginCompleted, which calls this again.
void SharekoExample::postPhotoFacebook(const std::string& msg,
                                       const std::shared_ptr<engine::BitmapData>& bitmap,
                                       Callback callBack) {
  // Replaces the callback of an earlier post, even when this call stops below for want of a
  // service or a picture.
  _callBackFun = std::move(callBack);
  // A post needs the extension's service, which init makes.
  if (!service_) {
    log("Facebook is not set up; the photo is not posted");
    return;
  }
  if (!bitmap) {
    log("no picture to post");
    return;
  }
  if (!checkLoggedInFacebook()) {
    shareMessage_ = msg;
    // DesktopSocial answers the login at the next tick, by which time the copy and the handler
    // below are in place.
    loginFacebook(bitmap);
    // A copy, since ShareUtil may redraw its canvas before the login completes.
    _currentBitmapdata = bitmap->clone();
    // Later posts that also wait for a login find the handler there and replace only the stored
    // message and picture.
    if (!loginHandlerRegistered_) {
      loginHandlerRegistered_ = true;
      service_->addEventListener(SocialEvent::FB_LOGIN_COMPLETED, this,
                                 &SharekoExample::onLoginCompleted);
    }
    return;
  }
  log("post facebook pic...");
  service_->facebookPostPhoto(*bitmap, msg);
  // Kept beyond the post: the feed dialog, mail, share and tweet methods reuse this text.
  shareMessage_ = msg;
  log("posted fb pic.");
}

void SharekoExample::loginFacebook(const std::shared_ptr<engine::BitmapData>& bitmap) {
  log("Login facebook...");
  if (!service_) return;
  if (!service_->isFacebookLoggedIn()) {
    service_->facebookLogin({"public_profile"});
  } else {
    // This does not go round in circles: the login test in postPhotoFacebook passes now, so the
    // photo is sent.
    postPhotoFacebook(shareMessage_, bitmap, _callBackFun);
    log("done.");
  }
}

void SharekoExample::callBack(const SocialEvent& e) {
  if (_callBackFun) _callBackFun(e);
}

void SharekoExample::onLoginCompleted(SocialEvent&) {
  // The service reports the login by now, so this second run reaches the posting branch. The
  // callback is passed by value, which keeps it intact while the member is assigned again.
  postPhotoFacebook(shareMessage_, _currentBitmapdata, _callBackFun);
  log("Logged in to facebook!");
}

// The callback hears of failed logins, failed requests, raw responses and advertising ids; a
// cancelled login, dialog events and logouts are only logged.
void SharekoExample::onFacebookEvent(SocialEvent& e) {
  using E = SocialEvent;
  const std::string& t = e.type();
  if (t == E::FB_LOGIN_FAILED) {
    callBack(e);
    log("Login failed: " + e.error);
  } else if (t == E::FB_LOGIN_CANCELLED) {
    log("Canceled facebook login.");
  } else if (t == E::FB_REQUEST_FAILED) {
    callBack(e);
    log("Request failed: " + e.path + " " + e.error);
  } else if (t == E::FB_RAW_RESPONSE) {
    callBack(e);
    // DesktopSocial leaves the list out when the photo could not be written and puts the error in
    // `data`, so that case is logged without thanks.
    if (!e.people) {
      log("Response to " + e.path + ": " + e.data);
    } else if (e.path == "me") {
      // An empty list gives an empty Person instead of reading a missing first element; the
      // reference keeps that temporary alive.
      const auto& me = e.people->empty() ? E::Person{} : e.people->front();
      log("Me: " + me.name + " (" + me.id + ")");
    } else if (e.path == "me/friends") {
      log("Friends: " + names(*e.people));
    } else {
      // "me/photos" ends here, and so do other paths such as "me/feed" when their answer has a
      // list.
      engine::NativeAlert::show("Thank You!", "Share Successfully", {"OK"}, [](int) {});
      log("Response to " + e.path + ": " + e.data);
    }
  } else if (t == E::FB_ADVERTISING_ID_RESPONSE) {
    callBack(e);
    log("Advertising id: " + e.data);
  } else {
    log("Facebook event: " + t);
  }
}

void SharekoExample::onTwitterEvent(SocialEvent& e) {
  log("Twitter event: " + e.type());
}

void SharekoExample::onMailEvent(SocialEvent& e) {
  log("Mail event: " + e.type());
}

void SharekoExample::onShareEvent(SocialEvent& e) {
  log("Share event: " + e.type());
}

// The demonstrations: each needs the service that init made.

void SharekoExample::logoutFacebook() {
  log("Logout facebook...");
  if (service_) service_->facebookLogout();
}

// The caption is the message of the latest post. The outcome arrives later as a dialog event,
// which onFacebookEvent logs.
void SharekoExample::showFeedDialog() {
  if (!checkLoggedInFacebook()) return;
  service_->facebookDialog(
      "feed",
      {{"name", "tovi"}, {"caption", shareMessage_}, {"link", ServiceSettings::mobileSite()}});
}

// The call returns no friends: they come with a later FB_RAW_RESPONSE, recognised by this same
// path in onFacebookEvent.
void SharekoExample::getFriends() {
  if (checkLoggedInFacebook()) service_->facebookRequest("me/friends", "GET", {});
}

void SharekoExample::getMe() {
  if (checkLoggedInFacebook()) service_->facebookRequest("me", "GET", {});
}

// Unlike the requests, this answers directly; the result is empty when nobody is logged in.
std::string SharekoExample::getAccessToken() {
  if (!checkLoggedInFacebook()) return {};
  std::string token = service_->facebookAccessToken();
  log("Access token: " + token);
  return token;
}

void SharekoExample::graphPost(const std::string& message) {
  if (checkLoggedInFacebook()) service_->facebookRequest("me/feed", "POST", {{"message", message}});
}

void SharekoExample::inviteFriends() {
  if (checkLoggedInFacebook())
    service_->facebookDialog("apprequests", {{"message", "Come and play with me!"}});
}

void SharekoExample::visitPage() {
  engine::navigateToURL(ServiceSettings::mobileSite());
}

// Parameters are text, so a score of 1200 is sent as "1200".
void SharekoExample::postHighScore(int score) {
  if (checkLoggedInFacebook())
    service_->facebookRequest("me/scores", "POST", {{"score", std::to_string(score)}});
}

void SharekoExample::postAchievement(const std::string& achievementUrl) {
  if (checkLoggedInFacebook())
    service_->facebookRequest("me/achievements", "POST", {{"achievement", achievementUrl}});
}

// Needs the service but no login, as do the advertising id, mail, share and tweet calls below.
void SharekoExample::logAppEvent(const std::string& name) {
  if (service_) service_->facebookLogEvent(name);
}

void SharekoExample::requestAdvertisingId() {
  if (service_) service_->facebookRequestAdvertisingId();
}

void SharekoExample::sendMail() {
  if (service_) service_->showMailComposer("tovi", "", shareMessage_);
}

void SharekoExample::sendMailWithPicture() {
  log("mail with a picture is not offered");
}

void SharekoExample::shareText() {
  if (service_) service_->share(shareMessage_);
}

void SharekoExample::shareWithPicture() {}

void SharekoExample::socialComposer() {}

void SharekoExample::tweet() {
  if (service_) service_->tweet(shareMessage_);
}

void SharekoExample::tweetPicture() {
  log("tweeting a picture is not offered");
}

}  // namespace services
