#pragma once

#include "games/common/links/ModuleURLHandler.h"

namespace pannik {

// Gives this game's link handler its own class-wide state.
struct PannikLinks {};

// The game's link handler: in this module every link asks the host for an advert.
using URLHandler = common::links::ModuleURLHandler<PannikLinks>;

// Pages of the maker's portal and titles that the screens and clips use.
struct PannikLinkSettings {
  // Title keys of the title-link table, carried by the picture links.
  static constexpr const char* kTitleSymbol41 = "QXHaybell";
  static constexpr const char* kTitleImgLink1 = "QXPosyla";
  // Portal pages of two other titles, opened directly by the end screens.
  static constexpr const char* kGame1Page = "https://www.fnp-portal.example/games/haybell";
  static constexpr const char* kGame2Page = "https://www.fnp-portal.example/games/posyla";
};

}  // namespace pannik
