#pragma once

#include "games/common/levels/LevelEntry.h"

namespace common::frame {

// The table a game's level container reads, in its usual form: the game's
// step base, the class of each level by the game's level table (from level
// 1), and the document class whose `currentLevel` says which level plays.
// `Game` may still be incomplete where the container is declared. A game
// whose container listens for more events, or names itself, derives from this
// and adds `kEvents`, `kContainerName` or `levelStarted()`.
template <class StepT, const auto& Levels, class Game>
struct LevelContainerTraits {
  using Step = StepT;
  static constexpr auto levelClasses = common::levels::levelClasses(Levels);
  static int currentLevel() { return Game::currentLevel; }
};

}  // namespace common::frame
