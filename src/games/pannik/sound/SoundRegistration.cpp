/*
 * Hands both toggle classes to the registrar by type, in a single call.
 */
#include "games/pannik/sound/SoundRegistration.h"

#include "games/pannik/Pannik.h"
#include "games/pannik/sound/SoundSymbol.h"
#include "games/pannik/sound/SoundSymbol1.h"

namespace pannik {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol, SoundSymbol1>();
}

}  // namespace pannik
