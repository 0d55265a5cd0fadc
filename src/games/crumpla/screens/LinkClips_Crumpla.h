#pragma once

#include "games/common/links/LinkClips.h"

namespace crumpla {

// The title keys that the picture links carry: two other titles of the maker
// in the title-link table.
inline constexpr const char* kTitleKeyGame1 = "QXHaybell";
inline constexpr const char* kTitleKeyGame2 = "QXPosyla";

// The link clips of the game's library. Each listens from its first frame and
// plays on; `Handler` is the link handler of the build that registers them.
template <class Handler>
struct imglink2_1461_Link {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { Handler::getGameLink(kTitleKeyGame1); }
};

template <class Handler>
struct imglink2copy_1463_Link {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { Handler::getGameLink(kTitleKeyGame2); }
};

template <class Handler>
struct moregames_1428_Link {
  static constexpr int kFrame = 1;
  static constexpr bool kStops = false;
  static void onTap() { Handler::openMainSiteURL(); }
};

template <class Handler>
using imglink2_1461 = common::links::LinkClip<imglink2_1461_Link<Handler>>;
template <class Handler>
using imglink2copy_1463 = common::links::LinkClip<imglink2copy_1463_Link<Handler>>;
template <class Handler>
using moregames_1428 = common::links::LinkClip<moregames_1428_Link<Handler>>;

}  // namespace crumpla
