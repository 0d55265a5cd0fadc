/*
 * Registers the music switch and the effects switch together, so that the game's module can supply
 * both classes.
 */
#include "games/crumpla/sound/SoundRegistration.h"

#include "games/crumpla/Crumpla.h"
#include "games/crumpla/sound/SoundSymbol1_Crumpla.h"
#include "games/crumpla/sound/SoundSymbol_Crumpla.h"

namespace crumpla {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol_Crumpla, SoundSymbol1_Crumpla>();
}

}  // namespace crumpla
