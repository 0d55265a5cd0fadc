#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace zorbo {

// Gives this game's link handler its own class-wide state.
struct ZorboLinks {};

// The game's link handler: in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<ZorboLinks>;

// Title keys of the title-link table that the picture links carry.
struct ZorboLinkSettings {
  static constexpr const char* kTitlePelmora = "QXPelmora";
  static constexpr const char* kTitleVostrel = "QXVostrel";
};

}  // namespace zorbo
