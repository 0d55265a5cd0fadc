#pragma once

#include "engine/code/ModuleApi.h"
#include "games/common/links/LinkClips.h"
#include "games/zorbo/URLHandler.h"

namespace zorbo {

// The links of the game's link clips, through the link handler `Handler` of
// the build that registers them.
template <class Handler>
struct Links {
  static void mainSite() { Handler::openMainSiteURL(); }
  static void moreGames() { Handler::openAPKMoreGames(); }
  static void pelmora() { Handler::getGameLink(ZorboLinkSettings::kTitlePelmora); }
  static void vostrel() { Handler::getGameLink(ZorboLinkSettings::kTitleVostrel); }
};

// A link that listens from frame `Frame` and stops there when `Stops`.
template <int Frame, bool Stops, void (*Link)()>
struct LinkAt {
  static constexpr int kFrame = Frame;
  static constexpr bool kStops = Stops;
  static void onTap() { Link(); }
};

template <class Handler>
struct QXLogoTraits {
  static void onTap() { Links<Handler>::mainSite(); }
};
// The logo: its `btnLogo` opens the main site.
template <class Handler>
using QXLogo = common::links::SingleFrameLogoClip<QXLogoTraits<Handler>>;
// Picture links to two other titles of the maker.
template <class Handler>
using moregames_Pelmora_1226 = common::links::LinkClip<LinkAt<1, false, &Links<Handler>::pelmora>>;
template <class Handler>
using moregames_vostrel_1229 = common::links::LinkClip<LinkAt<1, false, &Links<Handler>::vostrel>>;
// The more-games clip that holds the welcome screen's `BtnMoreGame`.
template <class Handler>
using mowel_1213 = common::links::LinkClip<LinkAt<2, true, &Links<Handler>::moreGames>>;

// Registers the clips above under their symbol names, with the link handler
// of the build.
template <class Handler = URLHandler>
void registerLinkClips(engine::ModuleRegistrar& r) {
  r.registerClass<QXLogo<Handler>>("QXLogo");
  r.registerClass<moregames_Pelmora_1226<Handler>>("moregames_Pelmora_1226");
  r.registerClass<moregames_vostrel_1229<Handler>>("moregames_vostrel_1229");
  r.registerClass<mowel_1213<Handler>>("mowel_1213");
}

}  // namespace zorbo
