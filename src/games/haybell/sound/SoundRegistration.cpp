/*
 * Registers the music and the effects switch with the engine, apart from the screens, which have
 * their own registration.
 */
#include "games/haybell/sound/SoundRegistration.h"

#include "games/haybell/Haybell.h"
#include "games/haybell/sound/SoundSymbol1_Haybell.h"
#include "games/haybell/sound/SoundSymbol_Haybell.h"

namespace haybell {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol_Haybell, SoundSymbol1_Haybell>();
}

}  // namespace haybell
