/*
 * Gives the level container the level number from the game's class-wide state.
 */
#include "games/zorbo/Container_Zorbo.h"

#include "games/zorbo/Zorbo.h"

namespace zorbo {

int ContainerTraits_Zorbo::currentLevel() {
  return Zorbo::currentLevel;
}

}  // namespace zorbo
