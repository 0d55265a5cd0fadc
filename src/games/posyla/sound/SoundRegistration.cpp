/*
 * Passes the two sound switch classes to the registrar, taking their full definitions from the
 * headers included here.
 */
#include "games/posyla/sound/SoundRegistration.h"

#include "games/posyla/Posyla.h"
#include "games/posyla/sound/SoundSymbol1_Posyla.h"
#include "games/posyla/sound/SoundSymbol_Posyla.h"

namespace posyla {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol_Posyla, SoundSymbol1_Posyla>();
}

}  // namespace posyla
