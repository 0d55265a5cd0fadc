#include "games/pannik/levels/Level2Registration.h"

#include "games/pannik/clips/level2/SmallClips_Level2.h"
#include "games/pannik/clips/level2/cookinganimation_347.h"
#include "games/pannik/levels/Step2_Pannik.h"

namespace pannik {

void registerLevel2(engine::ModuleRegistrar& r) {
  r.registerClass<Step2_Pannik>("Step2_Pannik");
  r.registerClass<clips::cookinganimation_347>("cookinganimation_347");
  r.registerClass<clips::hintanimation2_331>("hintanimation2_331");
  r.registerClass<clips::Mc_emptybowl3copy6_302>("Mc_emptybowl3copy6_302");
  r.registerClass<clips::bodyBabysayingno_327>("bodyBabysayingno_327");
  r.registerClass<clips::demo_446>("demo_446");
}

}  // namespace pannik
