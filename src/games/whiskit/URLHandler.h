#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace whiskit {

// Title keys of the title-link table that the link clips carry.
struct WhiskitLinkSettings {
  static constexpr const char* kTitleSelf = "QXWhiskit";
  static constexpr const char* kTitleStore = "QXCrumpla";
  static constexpr const char* kTitleMoreGames1 = "QXPannik";
  static constexpr const char* kTitleMoreGames2 = "QXPosyla";
  // The franchise's category on the portal, opened by the logo.
  static constexpr const char* kFranchiseCategory = "baby-tovi";
};

// The game's link handler, keyed by its link table (which gives it class-wide
// state of its own): in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<WhiskitLinkSettings>;

}  // namespace whiskit
