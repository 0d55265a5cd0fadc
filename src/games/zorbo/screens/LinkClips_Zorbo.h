#pragma once

#include "engine/code/ModuleApi.h"
#include "games/common/links/LinkClips.h"
#include "games/zorbo/URLHandler.h"

namespace zorbo {

// A link that listens from frame `Frame` and stops there when `Stops`.
template <int Frame, bool Stops, void (*Link)()>
struct LinkAt {
  static constexpr int kFrame = Frame;
  static constexpr bool kStops = Stops;
  static void onTap() { Link(); }
};

inline void openMainSite() {
  URLHandler::openMainSiteURL();
}
inline void openMoreGames() {
  URLHandler::openAPKMoreGames();
}
inline void openPelmora() {
  URLHandler::getGameLink(ZorboLinkSettings::kTitlePelmora);
}
inline void openVostrel() {
  URLHandler::getGameLink(ZorboLinkSettings::kTitleVostrel);
}

struct QXLogoTraits {
  static void onTap() { openMainSite(); }
};
// The logo: its `btnLogo` opens the main site.
class QXLogo : public common::links::SingleFrameLogoClip<QXLogoTraits> {};
// Picture links to two other titles of the maker.
class moregames_Pelmora_1226 : public common::links::LinkClip<LinkAt<1, false, openPelmora>> {};
class moregames_vostrel_1229 : public common::links::LinkClip<LinkAt<1, false, openVostrel>> {};
// The more-games clip that holds the welcome screen's `BtnMoreGame`.
class mowel_1213 : public common::links::LinkClip<LinkAt<2, true, openMoreGames>> {};

// Registers the clips above under their symbol names.
void registerLinkClips(engine::ModuleRegistrar& registrar);

}  // namespace zorbo
