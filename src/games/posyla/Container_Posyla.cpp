/*
 * Reads the class-wide level from the document class for the container.
 */
#include "games/posyla/Container_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

int ContainerTraits_Posyla::currentLevel() {
  return Posyla::currentLevel;
}

}  // namespace posyla
