/*
 * Gives a starting level its music volume: 0 with musicOff set, else 80.
 */
#include "games/crumpla/Container_Crumpla.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla {

void ContainerTraits_Crumpla::levelStarted() {
  if (Crumpla::soundController)
    Crumpla::soundController->setMusicVolume(Crumpla::musicOff ? 0 : 80);
}

}  // namespace crumpla
