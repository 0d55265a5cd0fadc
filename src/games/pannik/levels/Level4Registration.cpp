#include "games/pannik/levels/Level4Registration.h"

#include "games/pannik/clips/level4/FaceClips4.h"
#include "games/pannik/clips/level4/SceneClips4.h"
#include "games/pannik/levels/Step4_Pannik.h"

namespace pannik {

void registerLevel4(engine::ModuleRegistrar& r) {
  r.registerClass<Step4_Pannik>("Step4_Pannik");
  r.registerClass<Mc_Babyfeeding_501>("Mc_Babyfeeding_501");
  r.registerClass<bodyBabyeatingcookiesfeed_518>("bodyBabyeatingcookiesfeed_518");
  r.registerClass<bodyBabyeatingpizzafeed_525>("bodyBabyeatingpizzafeed_525");
  r.registerClass<bodyBabyeatingguavafeed_528>("bodyBabyeatingguavafeed_528");
  r.registerClass<bodyBabywaterdrinkfeed_531>("bodyBabywaterdrinkfeed_531");
  r.registerClass<bodyBabyeatingpureefeed_530>("bodyBabyeatingpureefeed_530");
  r.registerClass<bodyBabyplayingtoyfeed_512>("bodyBabyplayingtoyfeed_512");
  r.registerClass<bodyBabyrattlefeed_513>("bodyBabyrattlefeed_513");
  r.registerClass<bodyBabysayingnofeed_517>("bodyBabysayingnofeed_517");
  r.registerClass<bodyBabymessyapplefeed_535>("bodyBabymessyapplefeed_535");
  r.registerClass<bodyBabymessyvegfeed_533>("bodyBabymessyvegfeed_533");
  r.registerClass<hintanimation4_553>("hintanimation4_553");
  r.registerClass<Mc_pureebowlcopy_574>("Mc_pureebowlcopy_574");
  r.registerClass<Mc_vegpureebowlcopy_564>("Mc_vegpureebowlcopy_564");
  r.registerClass<Mc_rabbit_looking_541>("Mc_rabbit_looking_541");
  r.registerClass<Mc_rabbit_smell_544>("Mc_rabbit_smell_544");
  r.registerClass<mc_carrot_573>("mc_carrot_573");
  r.registerClass<guavabowl_566>("guavabowl_566");
  r.registerClass<table3_536>("table3_536");
}

}  // namespace pannik
