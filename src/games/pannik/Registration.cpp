/*
 * Hands the game to the shared frame in one call: the root, container and step classes go in as
 * template arguments, followed by the string pairs from pannik_data and six registration
 * functions, for four levels, the screens and the sounds.
 */
#include "games/pannik/Registration.h"

#include "games/common/frame/GameModule.h"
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
  common::frame::registerGameModule<Pannik, Container_Pannik, Step_Pannik>(
      r, pannik_data::libraries(),
      {registerLevel1, registerLevel2, registerLevel3, registerLevel4, registerScreenClasses,
       registerSoundClasses});
}

}  // namespace pannik
