#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace haybell {

// Title keys of the title-link table, carried by the picture links.
struct HaybellLinkSettings {
  static constexpr const char* kTitleQuendor = "QXPannik";
  static constexpr const char* kTitleLirrup = "QXPosyla";
};

// The game's link handler, keyed by its link table (which gives it class-wide
// state of its own): in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<HaybellLinkSettings>;

}  // namespace haybell
