/*
 * Binds the strings Step1_Posyla and Levelup_354 to their classes, then passes the same registrar
 * on for the level's clips.
 */
#include "games/posyla/levels/Level1Registration.h"

#include "games/posyla/clips/Levelup_354.h"
#include "games/posyla/clips/level1/Level1Clips.h"
#include "games/posyla/levels/Step1_Posyla.h"

namespace posyla {

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step1_Posyla>("Step1_Posyla");
  r.registerClass<clips::Levelup_354>("Levelup_354");
  clips::registerLevel1Clips(r);
}

}  // namespace posyla
