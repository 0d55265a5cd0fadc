#include "games/zorbo/screens/ScreenClips_Zorbo.h"

#include "games/zorbo/screens/ButtonFaces_Zorbo.h"
#include "games/zorbo/screens/LinkClips_Zorbo.h"

namespace zorbo {

void registerScreenClips(engine::ModuleRegistrar& r) {
  r.registerClasses<FULLBUTTON_16_40, sadfssdf_24, MusicBTcopy2_47>();
  // The effects picture behaves as the music one.
  r.registerClass<MusicBTcopy2_47>("EffectsBTcopy2_Zorbo");
  r.registerClass<block1_663>("block1_663");
  registerLinkClips(r);
}

}  // namespace zorbo
