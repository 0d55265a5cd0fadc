/*
 * Binds the string Step4_Posyla to its class, then passes the same registrar to the clip
 * registration.
 */
#include "games/posyla/levels/Level4Registration.h"

#include "games/posyla/clips/level4/Level4Clips.h"
#include "games/posyla/levels/Step4_Posyla.h"

namespace posyla {

void registerLevel4(engine::ModuleRegistrar& r) {
  r.registerClass<Step4_Posyla>("Step4_Posyla");
  clips::registerLevel4Clips(r);
}

}  // namespace posyla
