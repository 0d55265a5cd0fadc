/*
 * Hands the registrar to the child, friend and scene script registrations in turn, then binds
 * three clip classes to names of the same spelling.
 */
#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/levels/LevelRegistration.h"

namespace crumpla {

void registerLevel4Clips(engine::ModuleRegistrar& r) {
  clips::registerChildScripts(r);
  clips::registerFriendScripts(r);
  clips::registerSceneScripts(r);
  r.registerClass<clips::tji_04_1149>("tji_04_1149");
  r.registerClass<clips::tjitoopendoor_1128>("tjitoopendoor_1128");
  r.registerClass<clips::Bella_1296>("Bella_1296");
}

}  // namespace crumpla
