#pragma once

#include <memory>
#include <string>

#include "games/common/links/GameURL.h"
#include "games/common/links/OpenPage.h"
#include "games/common/links/URLHandlerState.h"

namespace common::links {

// The link handler of a standalone build: each link operation opens the page
// of the current portal through the platform's URL opener. Unset or empty
// links open nothing. getGameLink and openPlayMoreGames let a refused open
// through to the uncaught-error report; the others swallow it.
//
// `Table` is the title-link table: a class with a `gamesurls` map from title
// key to portal code to link.
template <class Tag, class Table = GameURL>
class StandaloneURLHandler : public URLHandlerState<Tag> {
  using State = URLHandlerState<Tag>;

 public:
  static inline std::shared_ptr<Table> gameURLS;

  StandaloneURLHandler() {
    gameURLS = std::make_shared<Table>();
    State::buildTables();
  }

  // The title's link for the current portal, else the portal's more-games page.
  static void getGameLink(const std::string& gamename) {
    const std::string link = titleLink(gamename, State::PORTAL);
    const std::string url = link.empty() ? State::addressOf(State::playmoregamesURLRequest) : link;
    openPage(url, "URLHandler.getGameLink");
  }

  // The category's page on the current portal, else the main site.
  static void openPlayMoreGames(const std::string& categoryName) {
    std::string link;
    if (auto c = State::categoryArray.find(categoryName); c != State::categoryArray.end())
      if (auto p = c->second.find(State::PORTAL); p != c->second.end()) link = p->second;
    if (link.empty()) return openMainSiteURL();
    openPage(link, "URLHandler.openPlayMoreGames");
  }

  static void openAPKMoreGames() {
    openPageQuietly(State::addressOf(State::playmoregamesURLRequest));
  }
  // The title's Android store page, whatever the portal; no fallback.
  static void openGooglePlayBtn(const std::string& gamename) {
    openPageQuietly(titleLink(gamename, "GP"));
  }
  static void openSiteURL() { openPageQuietly(State::addressOf(State::siteURLRequest)); }
  static void openAddMoreGames() { openPageQuietly(State::addressOf(State::addmoreURLRequest)); }
  static void openMainSiteURL() { openPageQuietly(State::addressOf(State::mainsiteURLRequest)); }
  static void openFBURL() { openPageQuietly(State::addressOf(State::FBURLRequest)); }

  // Opens the address inside a quoted text (its first character and last two
  // dropped) in a new window, when it is an http or https address.
  void openPictureAuthorURL(const std::string& url) const {
    if (url.size() < 3) return;
    const std::string address = url.substr(1, url.size() - 3);
    if (!isWebAddress(address)) return;
    openPageQuietly(address, "_blank");
  }

  static void resetState() {
    State::resetState();
    gameURLS.reset();
  }

 private:
  static std::string titleLink(const std::string& gamename, const std::string& portalCode) {
    if (!gameURLS) return "";
    auto title = gameURLS->gamesurls.find(gamename);
    if (title == gameURLS->gamesurls.end()) return "";
    auto link = title->second.find(portalCode);
    return link == title->second.end() ? "" : link->second;
  }
  static bool isWebAddress(const std::string& s) {
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
  }
};

}  // namespace common::links
