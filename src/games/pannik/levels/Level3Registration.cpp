/*
 * Enters the third level and its level bar as classes by name, and the clips level3Scripts()
 * returns as a script list under clipGame().
 */
#include "games/pannik/levels/Level3Registration.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/clips/level3/Level3Clips.h"
#include "games/pannik/clips/level3/LevelBar3_Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"

namespace pannik {

void registerLevel3(engine::ModuleRegistrar& r) {
  r.registerClass<Step3_Pannik>("Step3_Pannik");
  common::levels::registerScripts(r, clips::clipGame(), level3Scripts());
  r.registerClass<LevelBar3_Pannik>("LevelBar3_Pannik");
}

}  // namespace pannik
