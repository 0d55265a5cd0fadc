#include "games/zorbo/screens/LinkClips_Zorbo.h"

namespace zorbo {

void registerLinkClips(engine::ModuleRegistrar& r) {
  r.registerClass<QXLogo>("QXLogo");
  r.registerClass<moregames_Pelmora_1226>("moregames_Pelmora_1226");
  r.registerClass<moregames_vostrel_1229>("moregames_vostrel_1229");
  r.registerClass<mowel_1213>("mowel_1213");
}

}  // namespace zorbo
