#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace pannik {

// Pages of the maker's portal and titles that the screens and clips use.
struct PannikLinkSettings {
  // Title keys of the title-link table, carried by the picture links.
  static constexpr const char* kTitleSymbol41 = "QXHaybell";
  static constexpr const char* kTitleImgLink1 = "QXPosyla";
  // Portal pages of two other titles, opened directly by the end screens.
  static constexpr const char* kGame1Page = "https://www.fnp-portal.example/games/haybell";
  static constexpr const char* kGame2Page = "https://www.fnp-portal.example/games/posyla";
};

// The game's link handler, keyed by its link table (which gives it class-wide
// state of its own): in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<PannikLinkSettings>;

}  // namespace pannik
