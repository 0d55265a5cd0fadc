/*
 * Binds two clip classes to names of the same spelling and leaves the rest of Level 3 to
 * registerLevel3Scripts.
 */
#include "games/crumpla/levels/Level3Registration.h"

#include "games/crumpla/clips/level3/Level3Clips.h"
#include "games/crumpla/clips/level3/Level3Rigs.h"

namespace crumpla {

void registerLevel3Clips(engine::ModuleRegistrar& r) {
  r.registerClass<clips::babyonstool_02_990>("babyonstool_02_990");
  r.registerClass<clips::babyneardog_03_825>("babyneardog_03_825");
  clips::registerLevel3Scripts(r);
}

}  // namespace crumpla
