#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "games/common/links/LinkClips.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/URLHandler.h"

namespace pannik {

struct ExternalLogoTraits {
  static std::shared_ptr<engine::MovieClip>& externalLogo() { return Pannik::mcExt; }
  static constexpr bool kListens = false;
  static void onTap() {}
};
// The logo slot: shows a host's logo when one is set; its own logo links nowhere.
class Symbol2externallogo_35 : public common::links::ExternalLogoClip<ExternalLogoTraits> {};

struct Symbol41Traits {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { URLHandler::getGameLink(PannikLinkSettings::kTitleSymbol41); }
};
// A picture link to another of the maker's titles.
class Symbol41_604 : public common::links::LinkClip<Symbol41Traits> {};

struct ImgLink1Traits {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { URLHandler::getGameLink(PannikLinkSettings::kTitleImgLink1); }
};
// A picture link to a second title of the maker.
class imglink1copy_602 : public common::links::LinkClip<ImgLink1Traits> {};

struct MainSiteTraits {
  static constexpr int kFrame = 2;
  static constexpr bool kStops = true;
  static void onTap() { URLHandler::openMainSiteURL(); }
};
// The portal link.
class linkk_15 : public common::links::LinkClip<MainSiteTraits> {};

struct MoreGamesTraits {
  static constexpr int kFrame = 2;
  static constexpr bool kStops = true;
  static void onTap() { URLHandler::openAPKMoreGames(); }
};
// The more-games button (holds the button `BtnMoreGame`).
class moregames_595 : public common::links::LinkClip<MoreGamesTraits> {};

// The pause screen's hand cursor: it stays on frame 1 and never takes a tap.
class handcursorcopy_287 : public engine::MovieClip {
 public:
  handcursorcopy_287() {
    setMouseEnabled(false);
    setMouseChildren(false);
    addFrameScript(1, [this] { stop(); });
  }
};

}  // namespace pannik
