#include "games/pannik/levels/Level3Registration.h"

#include "games/pannik/clips/level3/Level3Clips.h"
#include "games/pannik/clips/level3/LevelBar3_Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"

namespace pannik {

void registerLevel3(engine::ModuleRegistrar& r) {
  r.registerClass<Step3_Pannik>("Step3_Pannik");
  r.registerClass<bodyBabyeatinglollypopsit_474>("bodyBabyeatinglollypopsit_474");
  r.registerClass<bodyBabyplayingtoysit_475>("bodyBabyplayingtoysit_475");
  r.registerClass<wipebox_453>("wipebox_453");
  r.registerClass<wipeboxcopy_494>("wipeboxcopy_494");
  r.registerClass<LevelBar3_Pannik>("LevelBar3_Pannik");
}

}  // namespace pannik
