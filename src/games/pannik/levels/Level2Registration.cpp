/*
 * Hands the registrar the second level and one bowl clip as classes, plus two script lists: the
 * cooking script wrapped as a one-element list, then the list level2Scripts() returns.
 */
#include "games/pannik/levels/Level2Registration.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/clips/level2/SmallClips_Level2.h"
#include "games/pannik/clips/level2/cookinganimation_347.h"
#include "games/pannik/levels/Step2_Pannik.h"

namespace pannik {

void registerLevel2(engine::ModuleRegistrar& r) {
  r.registerClass<Step2_Pannik>("Step2_Pannik");
  common::levels::registerScripts(r, clips::clipGame(), {clips::cookingScript()});
  common::levels::registerScripts(r, clips::clipGame(), clips::level2Scripts());
  r.registerClass<clips::Mc_emptybowl3copy6_302>("Mc_emptybowl3copy6_302");
}

}  // namespace pannik
