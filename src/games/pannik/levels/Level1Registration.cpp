#include "games/pannik/levels/Level1Registration.h"

#include "games/pannik/clips/common/Levelup_221.h"
#include "games/pannik/clips/common/PannikGameBar.h"
#include "games/pannik/clips/level1/Level1Clips.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik {

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step1_Pannik>("Step1_Pannik");
  r.registerClass<clips::Levelup_221>("Levelup_221");
  r.registerClass<clips::PannikGameBar>("PannikGameBar");
  r.registerClass<clips::Symbol33_55>("Symbol33_55");
  r.registerClass<clips::objrackanimation_135>("objrackanimation_135");
  r.registerClass<clips::hintanimation1_192>("hintanimation1_192");
  r.registerClass<clips::bodyBabyhappymallcopy_77>("bodyBabyhappymallcopy_77");
  r.registerClass<clips::bodyBabylaughmallcopy3_76>("bodyBabylaughmallcopy3_76");
  r.registerClass<clips::bodyBabysayingnomall_73>("bodyBabysayingnomall_73");
  r.registerClass<clips::Symbol22_203>("Symbol22_203");
  r.registerClass<clips::Symbol23_206>("Symbol23_206");
  r.registerClass<clips::Symbol26_210>("Symbol26_210");
  r.registerClass<clips::brinjalbunch_173>("brinjalbunch_173");
  r.registerClass<clips::tomatobunch_170>("tomatobunch_170");
  r.registerClass<clips::carrot001_128>("carrot001_128");
  r.registerClass<clips::carrot01_127>("carrot01_127");
}

}  // namespace pannik
