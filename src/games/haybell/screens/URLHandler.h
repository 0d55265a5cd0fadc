#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace haybell {

// Gives this game's link handler its own class-wide state.
struct HaybellLinks {};

// The game's link handler: in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<HaybellLinks>;

// Title keys of the title-link table, carried by the picture links.
struct HaybellLinkSettings {
  static constexpr const char* kTitleQuendor = "QXPannik";
  static constexpr const char* kTitleLirrup = "QXPosyla";
};

}  // namespace haybell
