#include "games/posyla/Registration.h"

#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Level1Registration.h"
#include "games/posyla/levels/Level2Registration.h"
#include "games/posyla/levels/Level3Registration.h"
#include "games/posyla/levels/Level4Registration.h"
#include "games/posyla/screens/ScreenRegistration.h"
#include "games/posyla/sound/SoundRegistration.h"

namespace posyla_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace posyla {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(posyla_data::libraries());
  r.registerClass<Posyla>("Posyla");
  r.registerClass<Container_Posyla>("Container_Posyla");
  r.registerClass<Step_Posyla>("Step_Posyla");
  registerLevel1(r);
  registerLevel2(r);
  registerLevel3(r);
  registerLevel4(r);
  registerScreenClasses(r);
  registerSoundClasses(r);
  r.setRootClass("Posyla");
}

}  // namespace posyla
