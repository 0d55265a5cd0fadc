/*
 * Reads the level number for the container's traits from Whiskit's class-wide field.
 */
#include "games/whiskit/Container_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

int ContainerTraits_Whiskit::currentLevel() {
  return Whiskit::currentLevel;
}

}  // namespace whiskit
