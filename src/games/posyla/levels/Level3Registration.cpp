/*
 * Binds the string Step3_Posyla to its class, then passes the same registrar to the clip
 * registration.
 */
#include "games/posyla/levels/Level3Registration.h"

#include "games/posyla/clips/level3/Level3Clips.h"
#include "games/posyla/levels/Step3_Posyla.h"

namespace posyla {

void registerLevel3(engine::ModuleRegistrar& r) {
  r.registerClass<Step3_Posyla>("Step3_Posyla");
  clips::registerLevel3Clips(r);
}

}  // namespace posyla
