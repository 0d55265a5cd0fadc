#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace zorbo {

// Title keys of the title-link table that the picture links carry.
struct ZorboLinkSettings {
  static constexpr const char* kTitlePelmora = "QXPelmora";
  static constexpr const char* kTitleVostrel = "QXVostrel";
};

// The game's link handler, keyed by its link table (which gives it class-wide
// state of its own): in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<ZorboLinkSettings>;

}  // namespace zorbo
