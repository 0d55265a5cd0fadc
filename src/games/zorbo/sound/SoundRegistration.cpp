/*
 * Registers the game's two sound switch classes, music and effects, with the engine's module
 * registrar.
 */
#include "games/zorbo/sound/SoundRegistration.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundSymbol1_Zorbo.h"
#include "games/zorbo/sound/SoundSymbol_Zorbo.h"

namespace zorbo {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<SoundSymbol_Zorbo, SoundSymbol1_Zorbo>();
}

}  // namespace zorbo
