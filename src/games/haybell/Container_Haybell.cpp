/*
 * Tells the shared level container which level to build, reading the document class's static at
 * each call.
 */
#include "games/haybell/Container_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

int ContainerTraits_Haybell::currentLevel() {
  return Haybell::currentLevel;
}

}  // namespace haybell
