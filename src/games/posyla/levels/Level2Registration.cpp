/*
 * Binds the string Step2_Posyla to its class, then passes the same registrar to the clip
 * registration.
 */
#include "games/posyla/levels/Level2Registration.h"

#include "games/posyla/clips/level2/Level2Clips.h"
#include "games/posyla/levels/Step2_Posyla.h"

namespace posyla {

void registerLevel2(engine::ModuleRegistrar& r) {
  r.registerClass<Step2_Posyla>("Step2_Posyla");
  clips::registerLevel2Clips(r);
}

}  // namespace posyla
