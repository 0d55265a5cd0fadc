#include "games/pannik/sound/SoundRegistration.h"

#include "games/pannik/sound/SoundSymbol.h"
#include "games/pannik/sound/SoundSymbol1.h"

namespace pannik {

void registerSoundClasses(engine::ModuleRegistrar& r) {
  r.registerClass<SoundSymbol>("SoundSymbol");
  r.registerClass<SoundSymbol1>("SoundSymbol1");
}

}  // namespace pannik
