#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "games/common/links/LinkClips.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/URLHandler.h"

namespace posyla {

// The link clips of this game all listen from their first frame and play on.
template <void (*Link)()>
struct FirstFrameLink {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { Link(); }
};

inline void openMoreGames() {
  URLHandler::openAPKMoreGames();
}
inline void openFacebook() {
  URLHandler::openFBURL();
}
inline void openMainSite() {
  URLHandler::openMainSiteURL();
}
inline void openTitle1() {
  URLHandler::getGameLink(PosylaLinkSettings::kTitleImgLink1);
}
inline void openTitle2() {
  URLHandler::getGameLink(PosylaLinkSettings::kTitleImgLink2);
}

// The more-games clip that holds the button `BtnMoreGame`.
class Symbol20ghkhjkjhk_546 : public common::links::LinkClip<FirstFrameLink<openMoreGames>> {};
// The Facebook button.
class fbbutton_996 : public common::links::LinkClip<FirstFrameLink<openFacebook>> {};
// The store button: the more-games page.
class gp_1194 : public common::links::LinkClip<FirstFrameLink<openMoreGames>> {};
// Picture links to two other titles of the maker.
class imglink1_540 : public common::links::LinkClip<FirstFrameLink<openTitle1>> {};
class imglink2_542 : public common::links::LinkClip<FirstFrameLink<openTitle2>> {};
// The portal link.
class linkk_2 : public common::links::LinkClip<FirstFrameLink<openMainSite>> {};

struct LogoTraits {
  static std::shared_ptr<engine::MovieClip>& externalLogo() { return Posyla::mcExt; }
  static constexpr bool kListens = true;
  static void onTap() {
    common::links::openPage(common::links::LinkSettings::kRAZHome, "Symbol2logo_383 link", nullptr,
                            "_blank");
  }
};
// The logo: shows a host's logo when one is set, else opens the RAZ portal.
class Symbol2logo_383 : public common::links::ExternalLogoClip<LogoTraits> {};

// The welcome screen's baby: still on frame 1; from frame 2 it loops to 82,
// laughing from frame 53 to frame 81.
class Babynormaldropcoincopy_1182 : public engine::MovieClip {
 public:
  static constexpr int kLaughOn = 53, kLaughOff = 81, kLoopEnd = 82, kLoopStart = 2;
  Babynormaldropcoincopy_1182();
};

}  // namespace posyla
