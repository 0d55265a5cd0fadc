/*
 * Tells the shared level container which level to create, read from the game's class-wide field.
 * It stands here because the container's header only forward-declares Pannik.
 */
#include "games/pannik/Container_Pannik.h"

#include "games/pannik/Pannik.h"

namespace pannik {

int ContainerTraits_Pannik::currentLevel() {
  return Pannik::currentLevel;
}

}  // namespace pannik
