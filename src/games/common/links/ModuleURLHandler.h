#pragma once

#include <string>

#include "games/common/links/URLHandlerState.h"
#include "services/Sdk.h"

namespace common::links {

// How the module form asks the host for an interstitial advert.
struct HostAdvert {
  static void request() { services::showAD(); }
};

// The link handler of a game module. The host shell owns every outbound page
// here, so each link operation only asks the host for an interstitial advert,
// exactly once and whatever its argument, and opens nothing. The portal code
// and the links are still kept, as the standalone form keeps them.
//
// A game names its own: `using URLHandler = ModuleURLHandler<MyGameLinks>;`
template <class Tag, class Advert = HostAdvert>
class ModuleURLHandler : public URLHandlerState<Tag> {
  using State = URLHandlerState<Tag>;

 public:
  ModuleURLHandler() { State::buildTables(); }

  static void getGameLink(const std::string& /*gamename*/) { Advert::request(); }
  static void openPlayMoreGames(const std::string& /*categoryName*/) { Advert::request(); }
  static void openAPKMoreGames() { Advert::request(); }
  static void openGooglePlayBtn(const std::string& /*gamename*/) { Advert::request(); }
  static void openApplePlayBtn(const std::string& /*gamename*/) { Advert::request(); }
  static void openSiteURL() { Advert::request(); }
  static void openAddMoreGames() { Advert::request(); }
  static void openMainSiteURL() { Advert::request(); }
  static void openFBURL() { Advert::request(); }
  void openPictureAuthorURL(const std::string& /*url*/) const { Advert::request(); }
};

}  // namespace common::links
