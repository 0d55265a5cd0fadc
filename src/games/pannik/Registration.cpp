#include "games/pannik/Registration.h"

#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Level1Registration.h"
#include "games/pannik/levels/Level2Registration.h"
#include "games/pannik/levels/Level3Registration.h"
#include "games/pannik/levels/Level4Registration.h"
#include "games/pannik/screens/ScreenRegistration.h"
#include "games/pannik/sound/SoundRegistration.h"

namespace pannik_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace pannik {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(pannik_data::libraries());
  r.registerClass<Pannik>("Pannik");
  r.registerClass<Container_Pannik>("Container_Pannik");
  r.registerClass<Step_Pannik>("Step_Pannik");
  registerLevel1(r);
  registerLevel2(r);
  registerLevel3(r);
  registerLevel4(r);
  registerScreenClasses(r);
  registerSoundClasses(r);
  r.setRootClass("Pannik");
}

}  // namespace pannik
