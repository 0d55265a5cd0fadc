#pragma once

#include "games/common/links/LinkSettings.h"

namespace zorbo {

// Pages that the screens open directly, in every build, without the link
// handler. They are settings: the shared ones live with the link settings,
// the game's own store page here.
struct LinkPages_Zorbo {
  using Shared = common::links::LinkSettings;
  static constexpr const char* companySite = Shared::kCompanySite;
  static constexpr const char* fnpHome = Shared::kFNPHome;
  static constexpr const char* razHome = Shared::kRAZHome;
  static constexpr const char* razFacebook = Shared::kRAZFacebook;
  static constexpr const char* storePage =
      "https://play.google.com/store/apps/details?id=com.tovi.zorbo";
};

}  // namespace zorbo
