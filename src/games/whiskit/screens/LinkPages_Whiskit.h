#pragma once

#include "games/common/links/LinkPages.h"

namespace whiskit {

// Pages that the screens open directly: the shared ones and the game's own
// store page.
struct LinkPages_Whiskit : common::links::LinkPages {
  static constexpr const char* storePage =
      "https://play.google.com/store/apps/details?id=com.tovi.whiskit";
};

}  // namespace whiskit
