#include "games/whiskit/sound/SoundRegistration.h"

#include "games/whiskit/sound/SoundSymbol1_Whiskit.h"
#include "games/whiskit/sound/SoundSymbol_Whiskit.h"

namespace whiskit {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClass<SoundSymbol_Whiskit>("SoundSymbol_Whiskit");
  r.registerClass<SoundSymbol1_Whiskit>("SoundSymbol1_Whiskit");
}

}  // namespace whiskit
