/*
 * Registers the four link clip classes with the registrar in one call.
 */
#include "games/zorbo/screens/LinkClips_Zorbo.h"

namespace zorbo {

void registerLinkClips(engine::ModuleRegistrar& r) {
  r.registerClasses<QXLogo, moregames_Pelmora_1226, moregames_vostrel_1229, mowel_1213>();
}

}  // namespace zorbo
