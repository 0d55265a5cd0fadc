#pragma once

#include <memory>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"
#include "games/common/links/LinkClips.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/Whiskit.h"

namespace whiskit {

// A link that listens from frame `Frame` and stops there when `Stops`.
template <int Frame, bool Stops, void (*Link)()>
struct LinkAt {
  static constexpr int kFrame = Frame;
  static constexpr bool kStops = Stops;
  static void onTap() { Link(); }
};

using Settings = WhiskitLinkSettings;
inline void openMainSite() {
  URLHandler::openMainSiteURL();
}
inline void openFacebook() {
  URLHandler::openFBURL();
}
inline void openFNPFacebook() {
  common::links::openPage(common::links::LinkSettings::kFNPFacebook, "Symbol85_520 link");
}
inline void openOwnApple() {
  URLHandler::openApplePlayBtn(Settings::kTitleSelf);
}
inline void openOtherApple() {
  URLHandler::openApplePlayBtn(Settings::kTitleStore);
}
inline void openOwnGoogle() {
  URLHandler::openGooglePlayBtn(Settings::kTitleSelf);
}
inline void openOtherGoogle() {
  URLHandler::openGooglePlayBtn(Settings::kTitleStore);
}
inline void openMoreGames1() {
  URLHandler::getGameLink(Settings::kTitleMoreGames1);
}
inline void openMoreGames2() {
  URLHandler::getGameLink(Settings::kTitleMoreGames2);
}

struct QXLogoTraits {
  static std::shared_ptr<engine::MovieClip>& externalLogo() { return Whiskit::mcExt; }
  static constexpr bool kListens = true;
  static void onTap() { URLHandler::openPlayMoreGames(Settings::kFranchiseCategory); }
};
// The logo: shows a host's logo when one is set, else its `btnLogo` opens the
// franchise's games. Its third frame only stops.
class QXLogo : public common::links::ExternalLogoClip<QXLogoTraits> {
 public:
  QXLogo() {
    addFrameScript(3, [this] { stop(); });
  }
};

struct MainSiteLogoTraits {
  static void onTap() { openMainSite(); }
};
class Symbol2logo_68 : public common::links::SingleFrameLogoClip<MainSiteLogoTraits> {};
// Holds a `button_FB`: the FNP portal's Facebook page, opened directly.
class Symbol85_520 : public common::links::LinkClip<LinkAt<1, false, openFNPFacebook>> {};
class applebtn_111 : public common::links::LinkClip<LinkAt<2, true, openOtherApple>> {};
class applebtn_logo_52 : public common::links::LinkClip<LinkAt<2, true, openOwnApple>> {};
class fbbutton_43 : public common::links::LinkClip<LinkAt<2, true, openFacebook>> {};
class gp_109 : public common::links::LinkClip<LinkAt<2, true, openOtherGoogle>> {};
class gp_logo_50 : public common::links::LinkClip<LinkAt<2, true, openOwnGoogle>> {};
// Holds a `funNestPlays`; it plays on through its frames.
class linkfnp_108 : public common::links::LinkClip<LinkAt<2, false, openMainSite>> {};
class moregames_1_969 : public common::links::LinkClip<LinkAt<1, false, openMoreGames1>> {};
class moregames_2_966 : public common::links::LinkClip<LinkAt<1, false, openMoreGames2>> {};
// Holds a `button_FB`: the current portal's Facebook page, through the handler.
class fnpFaceBookMc_107 : public common::links::LinkClip<LinkAt<1, false, openFacebook>> {};

// Registers the clips above under their symbol names.
void registerLinkClips(engine::ModuleRegistrar& registrar);

}  // namespace whiskit
