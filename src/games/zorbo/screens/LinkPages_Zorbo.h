#pragma once

#include "games/common/links/LinkPages.h"

namespace zorbo {

// Pages that the screens open directly: the shared ones and the game's own
// store page.
struct LinkPages_Zorbo : common::links::LinkPages {
  static constexpr const char* storePage =
      "https://play.google.com/store/apps/details?id=com.tovi.zorbo";
};

}  // namespace zorbo
