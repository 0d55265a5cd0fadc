#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace posyla {

// Gives this game's link handler its own class-wide state.
struct PosylaLinks {};

// The game's link handler: in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<PosylaLinks>;

// Title keys of the title-link table, carried by the picture links.
struct PosylaLinkSettings {
  static constexpr const char* kTitleImgLink1 = "QXPannik";
  static constexpr const char* kTitleImgLink2 = "QXHaybell";
};

}  // namespace posyla
