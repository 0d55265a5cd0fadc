/*
 * Registers Posyla with the engine in one call: its root, container and step classes, its symbol
 * libraries, and the registration functions of the four levels, the screens and the sounds.
 */
#include "games/posyla/Registration.h"

#include "games/common/frame/GameModule.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Level1Registration.h"
#include "games/posyla/levels/Level2Registration.h"
#include "games/posyla/levels/Level3Registration.h"
#include "games/posyla/levels/Level4Registration.h"
#include "games/posyla/screens/ScreenRegistration.h"
#include "games/posyla/sound/SoundRegistration.h"

namespace posyla_data {
// Declared here by hand rather than through a header, so it must keep matching its definition.
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace posyla {

void registerModule(engine::ModuleRegistrar& r) {
  common::frame::registerGameModule<Posyla, Container_Posyla, Step_Posyla>(
      r, posyla_data::libraries(),
      {registerLevel1, registerLevel2, registerLevel3, registerLevel4, registerScreenClasses,
       registerSoundClasses});
}

}  // namespace posyla
