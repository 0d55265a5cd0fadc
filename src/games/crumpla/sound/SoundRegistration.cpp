#include "games/crumpla/sound/SoundRegistration.h"

#include "games/crumpla/sound/SoundSymbol1_Crumpla.h"
#include "games/crumpla/sound/SoundSymbol_Crumpla.h"

namespace crumpla {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClass<SoundSymbol_Crumpla>("SoundSymbol_Crumpla");
  r.registerClass<SoundSymbol1_Crumpla>("SoundSymbol1_Crumpla");
}

}  // namespace crumpla
