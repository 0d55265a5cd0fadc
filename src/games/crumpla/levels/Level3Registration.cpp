#include "games/crumpla/levels/Level3Registration.h"

#include "games/crumpla/clips/level3/Level3Clips.h"
#include "games/crumpla/clips/level3/Level3Rigs.h"

namespace crumpla {

void registerLevel3Clips(engine::ModuleRegistrar& r) {
  r.registerClass<clips::babyonstool_02_990>("babyonstool_02_990");
  r.registerClass<clips::babyneardog_03_825>("babyneardog_03_825");
  r.registerClass<clips::tji_hint_03_1005>("tji_hint_03_1005");
  r.registerClass<clips::applynailpaint_991>("applynailpaint_991");
  r.registerClass<clips::dogontwolegs_928>("dogontwolegs_928");
  r.registerClass<clips::dragfrokdown_929>("dragfrokdown_929");
  r.registerClass<clips::dogjump_920>("dogjump_920");
  r.registerClass<clips::tjiangry_826>("tjiangry_826");
  r.registerClass<clips::in_969>("in_969");
  r.registerClass<clips::momtalk_Calmdownbaby_974>("momtalk_Calmdownbaby_974");
  r.registerClass<clips::tjiajumpwithjpy_828>("tjiajumpwithjpy_828");
  r.registerClass<clips::momtalk___Iamarrangingyourcrumpla_975>(
      "momtalk___Iamarrangingyourcrumpla_975");
  r.registerClass<clips::tjiwithnewdresslookmomsayok_832>("tjiwithnewdresslookmomsayok_832");
  r.registerClass<clips::goingtokitchencopy_967>("goingtokitchencopy_967");
  r.registerClass<clips::holdnewdress_833>("holdnewdress_833");
  r.registerClass<clips::tjidogtalk_838>("tjidogtalk_838");
  r.registerClass<clips::tjipamperdog_844>("tjipamperdog_844");
  r.registerClass<clips::tjidogboetietodog_849>("tjidogboetietodog_849");
  r.registerClass<clips::dogjumpfromtji_850>("dogjumpfromtji_850");
  r.registerClass<clips::bodyBabynewlaugh_843>("bodyBabynewlaugh_843");
  r.registerClass<clips::bodyBabynormal_applylipstick_857>("bodyBabynormal_applylipstick_857");
  r.registerClass<clips::wearcrown_940>("wearcrown_940");
  r.registerClass<clips::bodyBabyhappycopy_875>("bodyBabyhappycopy_875");
  r.registerClass<clips::brushdip_983>("brushdip_983");
  r.registerClass<clips::bodyBabynormal_makeupbrush_876>("bodyBabynormal_makeupbrush_876");
  r.registerClass<clips::bodyBabynormal_neckless_thimking_889>(
      "bodyBabynormal_neckless_thimking_889");
  r.registerClass<clips::tjitalkl_oh_yestiara_893>("tjitalkl_oh_yestiara_893");
  r.registerClass<clips::tjitalk__CattyGivemytiaraback_896>("tjitalk__CattyGivemytiaraback_896");
  r.registerClass<clips::catnoanim_945>("catnoanim_945");
  r.registerClass<clips::tjihavingdomeidia_897>("tjihavingdomeidia_897");
  r.registerClass<clips::cateatbidcute_952>("cateatbidcute_952");
  r.registerClass<clips::bodyBabylaughwithcrown_901>("bodyBabylaughwithcrown_901");
  r.registerClass<clips::tjiwearshoes_902>("tjiwearshoes_902");
  r.registerClass<clips::momin_withwind_978>("momin_withwind_978");
  r.registerClass<clips::momtalk___ohmyprincessislookingsobeautiful__976>(
      "momtalk___ohmyprincessislookingsobeautiful__976");
  r.registerClass<clips::bodyBabynormal_withwandanim_913>("bodyBabynormal_withwandanim_913");
  r.registerClass<clips::cattablemeow_936>("cattablemeow_936");
  r.registerClass<clips::cattablemeowcrown_943>("cattablemeowcrown_943");
  r.registerClass<clips::catonbed_937>("catonbed_937");
  r.registerClass<clips::neckl3001_104>("neckl3001_104");
  r.registerClass<clips::octagonpearl_1001>("octagonpearl_1001");
}

}  // namespace crumpla
