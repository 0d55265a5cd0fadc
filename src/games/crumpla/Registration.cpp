/*
 * Ties the names by which the game creates its objects to their C++ types. registerModule() runs
 * the shared registrations first, then adds the screens with URLHandler as their link class, and
 * last registers the document class and names it as the root.
 */
#include "games/crumpla/Registration.h"

#include "games/common/levels/BarClip.h"
#include "games/crumpla/Container_Crumpla.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/Level3Registration.h"
#include "games/crumpla/levels/LevelRegistration.h"
#include "games/crumpla/levels/Levels_Crumpla.h"
#include "games/crumpla/screens/ScreenRegistration.h"
#include "games/crumpla/screens/URLHandler.h"
#include "games/crumpla/sound/SoundRegistration.h"

namespace crumpla_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace crumpla {

void registerSharedClasses(engine::ModuleRegistrar& r) {
  r.addLibraries(crumpla_data::libraries());
  // The text must equal the name given to create(): startLevel() asks the domain for
  // "Container_Crumpla".
  r.registerClass<Container_Crumpla>("Container_Crumpla");
  r.registerClass<Step_Crumpla>("Step_Crumpla");
  r.registerClass<common::levels::BarClip>("LevelBar_Crumpla");
  registerLevelClips(r);
  registerLevel1(r);
  registerLevel2(r);
  registerLevel3Clips(r);
  r.registerClass<Step3_Crumpla>("Step3_Crumpla");
  r.registerClass<Step4_Crumpla>("Step4_Crumpla");
  registerSoundClasses(r);
  registerLevel4Clips(r);
}

void registerModule(engine::ModuleRegistrar& r) {
  registerSharedClasses(r);
  registerScreens<URLHandler>(r);
  r.registerClass<Crumpla>("Crumpla");
  r.setRootClass("Crumpla");
}

}  // namespace crumpla
