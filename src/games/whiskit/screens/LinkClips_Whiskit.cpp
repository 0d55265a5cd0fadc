#include "games/whiskit/screens/LinkClips_Whiskit.h"

namespace whiskit {

void registerLinkClips(engine::ModuleRegistrar& r) {
  r.registerClass<QXLogo>("QXLogo");
  r.registerClass<Symbol2logo_68>("Symbol2logo_68");
  r.registerClass<Symbol85_520>("Symbol85_520");
  r.registerClass<applebtn_111>("applebtn_111");
  r.registerClass<applebtn_logo_52>("applebtn_logo_52");
  r.registerClass<fbbutton_43>("fbbutton_43");
  r.registerClass<gp_109>("gp_109");
  r.registerClass<gp_logo_50>("gp_logo_50");
  r.registerClass<linkfnp_108>("linkfnp_108");
  r.registerClass<moregames_1_969>("moregames_1_969");
  r.registerClass<moregames_2_966>("moregames_2_966");
  r.registerClass<fnpFaceBookMc_107>("fnpFaceBookMc_107");
}

}  // namespace whiskit
