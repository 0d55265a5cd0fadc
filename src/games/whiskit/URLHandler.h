#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace whiskit {

// Gives this game's link handler its own class-wide state.
struct WhiskitLinks {};

// The game's link handler: in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<WhiskitLinks>;

// Title keys of the title-link table that the link clips carry.
struct WhiskitLinkSettings {
  static constexpr const char* kTitleSelf = "QXWhiskit";
  static constexpr const char* kTitleStore = "QXCrumpla";
  static constexpr const char* kTitleMoreGames1 = "QXPannik";
  static constexpr const char* kTitleMoreGames2 = "QXPosyla";
  // The franchise's category on the portal, opened by the logo.
  static constexpr const char* kFranchiseCategory = "baby-tovi";
};

}  // namespace whiskit
