#pragma once

#include <algorithm>
#include <cstddef>

#include "games/common/sound/CustomSound.h"
#include "games/common/sound/SoundController.h"
#include "games/common/sound/SoundEntry.h"

namespace common {

// A game's name as a template argument: GameSoundTag<"Pannik">.
template <std::size_t N>
struct GameName {
  char text[N]{};
  constexpr GameName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT
};

// Names a game to the shared sound code: its own CustomSound and controller
// classes (one per name, so one per game), and the prefix of its script keys.
template <GameName Name>
struct GameSoundTag {
  static constexpr const char* kGame = Name.text;
};

}  // namespace common
