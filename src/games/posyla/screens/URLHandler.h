#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace posyla {

// Title keys of the title-link table, carried by the picture links.
struct PosylaLinkSettings {
  static constexpr const char* kTitleImgLink1 = "QXPannik";
  static constexpr const char* kTitleImgLink2 = "QXHaybell";
};

// The game's link handler, keyed by its link table (which gives it class-wide
// state of its own): in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<PosylaLinkSettings>;

}  // namespace posyla
