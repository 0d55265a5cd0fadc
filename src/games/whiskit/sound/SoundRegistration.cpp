/*
 * Registers the music switch and the effects switch with the engine in one call.
 */
#include "games/whiskit/sound/SoundRegistration.h"

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundSymbol1_Whiskit.h"
#include "games/whiskit/sound/SoundSymbol_Whiskit.h"

namespace whiskit {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol_Whiskit, SoundSymbol1_Whiskit>();
}

}  // namespace whiskit
