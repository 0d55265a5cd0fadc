/*
 * Registers the link clips with the module's registrar; a clip class added to the header must join
 * this list too.
 */
#include "games/whiskit/screens/LinkClips_Whiskit.h"

namespace whiskit {

void registerLinkClips(engine::ModuleRegistrar& r) {
  r.registerClasses<QXLogo, Symbol2logo_68, Symbol85_520, applebtn_111, applebtn_logo_52,
                    fbbutton_43, gp_109, gp_logo_50, linkfnp_108, moregames_1_969, moregames_2_966,
                    fnpFaceBookMc_107>();
}

}  // namespace whiskit
