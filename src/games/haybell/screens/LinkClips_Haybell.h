#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "games/common/links/LinkClips.h"
#include "games/common/links/LinkSettings.h"
#include "games/common/links/OpenPage.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/screens/URLHandler.h"

namespace haybell {

struct QuendorTraits {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { URLHandler::getGameLink(HaybellLinkSettings::kTitleQuendor); }
};
// A picture link to another of the maker's titles.
class MC_quendor_894 : public common::links::LinkClip<QuendorTraits> {};

struct LirrupTraits {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { URLHandler::getGameLink(HaybellLinkSettings::kTitleLirrup); }
};
// A picture link to a second title of the maker.
class MC_lirrup_896 : public common::links::LinkClip<LirrupTraits> {};

struct MoreGamesTraits {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { URLHandler::openAPKMoreGames(); }
};
// The more-games button.
class moregamesbatan_885 : public common::links::LinkClip<MoreGamesTraits> {};

struct LogoTraits {
  static std::shared_ptr<engine::MovieClip>& externalLogo() { return Haybell::mcExt; }
  static constexpr bool kListens = true;
  static void onTap() {
    common::links::openPage(common::links::LinkSettings::kGPDeveloperPage, "Symbol2logo_47 link",
                            nullptr, "_blank");
  }
};
// The logo: shows a host's logo when one is set, else opens the maker's
// developer page in the Android store.
class Symbol2logo_47 : public common::links::ExternalLogoClip<LogoTraits> {};

}  // namespace haybell
