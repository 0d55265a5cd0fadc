/*
 * Registers the game with the engine: its symbol libraries, then its classes under the names by
 * which they are created, and last the class to start from. The strings are the link between code
 * and registry, so a class renamed here must be renamed where it is created.
 */
#include "games/haybell/Registration.h"

#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/clips/common/SharedClips.h"
#include "games/haybell/clips/level1/Level1Clips.h"
#include "games/haybell/clips/level2/Level2Clips.h"
#include "games/haybell/clips/level3/Level3Clips.h"
#include "games/haybell/levels/Step1_Haybell.h"
#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"
#include "games/haybell/screens/ScreenRegistration.h"
#include "games/haybell/sound/SoundRegistration.h"

namespace haybell_data {
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace haybell {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(haybell_data::libraries());
  r.registerClass<Haybell>("Haybell");
  // startLevel creates the container by exactly this string.
  r.registerClass<Container_Haybell>("Container_Haybell");
  r.registerClass<Step_Haybell>("Step_Haybell");
  r.registerClass<Step1_Haybell>("Step1_Haybell");
  r.registerClass<Step2_Haybell>("Step2_Haybell");
  r.registerClass<Step3_Haybell>("Step3_Haybell");
  clips::registerSharedClips(r);
  clips::registerLevel1Clips(r);
  clips::registerLevel2Clips(r);
  clips::registerLevel3Clips(r);
  registerScreenClasses(r);
  registerSoundClasses(r);
  // Must name a class registered above.
  r.setRootClass("Haybell");
}

}  // namespace haybell
