/*
 * Plays the social extension on the desktop, answering requests with prepared events instead of
 * reaching a network. A request method builds its event with answer() and hands it to later(),
 * which queues it for the next tick together with the login state to hold from then on. That state
 * decides whether posts and other Facebook requests succeed, so a login has to be answered before
 * them. Posted photos are also kept in memory and written as files.
 */
#include "services/share/DesktopSocial.h"

#include <fstream>

#include "foundation/util/CallLater.h"
#include "services/share/PhotoFiles.h"

namespace services {

namespace {

const SocialEvent::Person kUser{"1000", "Desktop User"};
const std::vector<SocialEvent::Person> kFriends{{"1001", "Ada"}, {"1002", "Ben"}};

}  // namespace

// Made on the first call; the returned reference lets a caller put another extension in its place.
std::shared_ptr<SocialExtension>& SocialExtension::current() {
  static std::shared_ptr<SocialExtension> extension = engine::make<DesktopSocial>();
  return extension;
}

std::shared_ptr<SocialEvent> DesktopSocial::answer(const char* type, const std::string& path) {
  auto e = std::make_shared<SocialEvent>(type);
  e->path = path;
  return e;
}

// `loggedIn` is the state to take on when the event fires, so a login or logout does not show
// before its event.
void DesktopSocial::later(std::shared_ptr<SocialEvent> event, bool loggedIn) {
  shell::callLater([life = lifeToken(), this, event = std::move(event), loggedIn] {
    // Tested before a member is touched, since the object may be gone by the time the tick comes.
    if (life.expired()) return;
    // Set before the dispatch, so a handler such as SharekoExample::onLoginCompleted already finds
    // the user logged in and can post at once.
    loggedIn_ = loggedIn;
    dispatchEvent(*event);
  });
}

void DesktopSocial::initFacebook(const std::string& id, const std::string&) {
  appId = id;
}

void DesktopSocial::facebookLogin(const std::vector<std::string>& permissions) {
  std::string list;
  for (const auto& p : permissions) list += (list.empty() ? "" : ",") + p;
  logins.push_back(list);
  switch (answers.login) {
    case Login::Completes:
      later(answer(SocialEvent::FB_LOGIN_COMPLETED), true);
      break;
    case Login::Cancelled:
      // A cancelled or failed login hands on the present state, so it does not log out a user who
      // was logged in.
      later(answer(SocialEvent::FB_LOGIN_CANCELLED), loggedIn_);
      break;
    case Login::Fails: {
      auto e = answer(SocialEvent::FB_LOGIN_FAILED);
      e->error = "the desktop's Facebook login failed";
      later(std::move(e), loggedIn_);
      break;
    }
  }
}

void DesktopSocial::facebookLogout() {
  later(answer(SocialEvent::FB_LOGGED_OUT), false);
}

void DesktopSocial::facebookPostPhoto(const engine::BitmapData& photo, const std::string& message) {
  const std::string path = "me/photos";
  if (!answers.postSucceeds || !loggedIn_) {
    auto e = answer(SocialEvent::FB_REQUEST_FAILED, path);
    e->error = loggedIn_ ? "the desktop's Facebook post failed" : "not logged in";
    later(std::move(e), loggedIn_);
    return;
  }
  // A copy, because the caller may redraw its picture: ShareUtil uses one canvas for all its
  // shares.
  posts.push_back({message, photo.clone()});
  auto file = nextPhoto("shared");
  std::string error = writePng(photo, file);
  // The message is written only beside a photo that was saved, as "photo-1.png.txt" for
  // "photo-1.png".
  if (error.empty()) std::ofstream(file.string() + ".txt") << message << "\n";
  auto e = answer(SocialEvent::FB_RAW_RESPONSE, path);
  if (error.empty()) {
    e->data = R"({"id":")" + file.filename().string() + "\"}";
    // The list marks success: SharekoExample thanks the user only when the answer has one.
    e->people = std::vector<SocialEvent::Person>{kUser};
  } else {
    e->data = error;  // an answer without a list: the photo is not there
  }
  later(std::move(e), true);
}

void DesktopSocial::facebookDialog(const std::string& method, const Params&) {
  later(answer(SocialEvent::FB_DIALOG_FINISHED, method), loggedIn_);
}

void DesktopSocial::facebookRequest(const std::string& path, const std::string&, const Params&) {
  if (!loggedIn_) {
    auto e = answer(SocialEvent::FB_REQUEST_FAILED, path);
    e->error = "not logged in";
    later(std::move(e), false);
    return;
  }
  auto e = answer(SocialEvent::FB_RAW_RESPONSE, path);
  e->people = path == "me/friends" ? kFriends : std::vector<SocialEvent::Person>{kUser};
  e->data = path == "me/friends" ? R"({"data":[{"id":"1001"},{"id":"1002"}]})"
                                 : R"({"id":"1000","name":"Desktop User"})";
  later(std::move(e), true);
}

std::string DesktopSocial::facebookAccessToken() {
  return loggedIn_ ? "desktop-access-token" : "";
}

void DesktopSocial::facebookRequestAdvertisingId() {
  auto e = answer(SocialEvent::FB_ADVERTISING_ID_RESPONSE);
  e->data = "desktop-advertising-id";
  later(std::move(e), loggedIn_);
}

void DesktopSocial::showMailComposer(const std::string&, const std::string&, const std::string&) {
  later(answer(SocialEvent::MAIL_SENT), loggedIn_);
}

void DesktopSocial::share(const std::string&) {
  later(answer(SocialEvent::SHARED), loggedIn_);
}

void DesktopSocial::tweet(const std::string&) {
  later(answer(SocialEvent::TWITTER_DIALOG_FINISHED), loggedIn_);
}

}  // namespace services
