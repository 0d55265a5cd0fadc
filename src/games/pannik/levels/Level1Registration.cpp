/*
 * Makes the first level known to the engine: the level and the clips with a C++ class of their own
 * enter by name through registerClass, while the script-driven clips enter together as one list.
 */
#include "games/pannik/levels/Level1Registration.h"

#include "games/pannik/clips/common/Levelup_221.h"
#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/clips/common/PannikGameBar.h"
#include "games/pannik/clips/level1/Level1Clips.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik {

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step1_Pannik>("Step1_Pannik");
  r.registerClass<clips::Levelup_221>("Levelup_221");
  r.registerClass<clips::PannikGameBar>("PannikGameBar");
  common::levels::registerScripts(r, clips::clipGame(), clips::level1Scripts());
  r.registerClass<clips::carrot01_127>("carrot01_127");
}

}  // namespace pannik
