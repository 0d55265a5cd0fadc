#include "games/haybell/sound/SoundRegistration.h"

#include "games/haybell/sound/SoundSymbol1_Haybell.h"
#include "games/haybell/sound/SoundSymbol_Haybell.h"

namespace haybell {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClass<SoundSymbol_Haybell>("SoundSymbol_Haybell");
  r.registerClass<SoundSymbol1_Haybell>("SoundSymbol1_Haybell");
}

}  // namespace haybell
