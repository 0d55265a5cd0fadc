#include "games/zorbo/sound/SoundRegistration.h"

#include "games/zorbo/sound/SoundSymbol1_Zorbo.h"
#include "games/zorbo/sound/SoundSymbol_Zorbo.h"

namespace zorbo {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClass<SoundSymbol_Zorbo>("SoundSymbol_Zorbo");
  r.registerClass<SoundSymbol1_Zorbo>("SoundSymbol1_Zorbo");
}

}  // namespace zorbo
