#include "games/crumpla/levels/LevelRegistration.h"

#include "games/crumpla/clips/common/StateClips.h"
#include "games/crumpla/clips/level1/Level1Clips.h"
#include "games/crumpla/clips/level2/Level2Clips.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"

namespace crumpla {

void registerLevelClips(engine::ModuleRegistrar& r) {
  r.registerClass<clips::babyonsofa_01_129>("babyonsofa_01_129");
  r.registerClass<clips::babyforcraft_359>("babyforcraft_359");
  r.registerClass<clips::tjiinkitchen_701>("tjiinkitchen_701");
  r.registerClass<clips::tjileftchair_730>("tjileftchair_730");
  r.registerClass<clips::babynearfridge_548>("babynearfridge_548");
  r.registerClass<clips::tjiwithant_Crumpla>("tjiwithant_Crumpla");
  r.registerClass<clips::Levelup_486>("Levelup_486");
  r.registerClass<clips::Symbol10icopy_1407>("Symbol10icopy_1407");
  r.registerClass<clips::Symbol10i_478>("Symbol10i_478");
}

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step1_Crumpla>("Step1_Crumpla");
  clips::registerLevel1Scripts(r);
}

void registerLevel2(engine::ModuleRegistrar& r) {
  r.registerClass<Step2_Crumpla>("Step2_Crumpla");
  r.registerClass<clips::tji_hint_02_802>("tji_hint_02_802");
  r.registerClass<clips::tji_hint_02mom_812>("tji_hint_02mom_812");
  r.registerClass<clips::droppinghibiscus_643>("droppinghibiscus_643");
  r.registerClass<clips::Mc_smoke_777>("Mc_smoke_777");
  r.registerClass<clips::tjismelltea_713>("tjismelltea_713");
  r.registerClass<clips::tji02talk__Momwhichspecialtea_714>("tji02talk__Momwhichspecialtea_714");
  r.registerClass<clips::momtalk_ok_youcanjoinme_640>("momtalk_ok_youcanjoinme_640");
  r.registerClass<clips::momtalk__Dropitintopot_659>("momtalk__Dropitintopot_659");
  r.registerClass<clips::dropingsugar_736>("dropingsugar_736");
  r.registerClass<clips::bodyBaby3_4laugh_01_143>("bodyBaby3_4laugh_01_143");
  r.registerClass<clips::eatchockletwafer_740>("eatchockletwafer_740");
  r.registerClass<clips::waitinganimcopy_641>("waitinganimcopy_641");
  r.registerClass<clips::antwithsugar_763>("antwithsugar_763");
  r.registerClass<clips::Symbol29copy_762>("Symbol29copy_762");
  r.registerClass<clips::bodyBaby3_4shockanim_755>("bodyBaby3_4shockanim_755");
  r.registerClass<clips::antwithsugarwalk_764>("antwithsugarwalk_764");
  r.registerClass<clips::tjiwithMglasstalk_756>("tjiwithMglasstalk_756");
  r.registerClass<clips::droppants_616>("droppants_616");
  r.registerClass<clips::bodyBaby3_4claping_01_155>("bodyBaby3_4claping_01_155");
  r.registerClass<clips::waitinganim_689>("waitinganim_689");
  r.registerClass<clips::momtalk_remember_690>("momtalk_remember_690");
  r.registerClass<clips::momtalk_Babybringstrawberry_691>("momtalk_Babybringstrawberry_691");
  r.registerClass<clips::tjitalk__yesmom_copy_613>("tjitalk__yesmom_copy_613");
  r.registerClass<clips::dogjumptotji_kitchen_550>("dogjumptotji_kitchen_550");
  r.registerClass<clips::jumpintohand_562>("jumpintohand_562");
  r.registerClass<clips::tjitalk_Leoyouareverynaughty_569>("tjitalk_Leoyouareverynaughty_569");
  r.registerClass<clips::dogjumpoutwindow_573>("dogjumpoutwindow_573");
  r.registerClass<clips::bodyBaby3_4normalaskmom_757>("bodyBaby3_4normalaskmom_757");
  r.registerClass<clips::momtalk__Dropitintopotcopy_692>("momtalk__Dropitintopotcopy_692");
  r.registerClass<clips::dropinstrobery_751>("dropinstrobery_751");
  r.registerClass<clips::boilingwate_Sberycopy_775>("boilingwate_Sberycopy_775");
  r.registerClass<clips::momtalk_let_sarrangethefoodforparty_693>(
      "momtalk_let_sarrangethefoodforparty_693");
  r.registerClass<clips::tjitalk__yesmom__754>("tjitalk__yesmom__754");
  r.registerClass<clips::looktea_697>("looktea_697");
  r.registerClass<clips::momtalk_Teaisready____695>("momtalk_Teaisready____695");
  r.registerClass<clips::yippeeanimation__724>("yippeeanimation__724");
  r.registerClass<clips::puttingmeshstrainer_717>("puttingmeshstrainer_717");
  r.registerClass<clips::grd_699>("grd_699");
  r.registerClass<clips::pouringteaintpot_661>("pouringteaintpot_661");
  r.registerClass<clips::grdcopy_700>("grdcopy_700");
  r.registerClass<clips::momtalksmellgood_696>("momtalksmellgood_696");
  r.registerClass<clips::keepcakeplateintray_680>("keepcakeplateintray_680");
  r.registerClass<clips::keepcakepointray_682>("keepcakepointray_682");
  r.registerClass<clips::keepcookiesintray_673>("keepcookiesintray_673");
  r.registerClass<clips::mouthlickinganim_719>("mouthlickinganim_719");
  r.registerClass<clips::trytopickcookies_726>("trytopickcookies_726");
  r.registerClass<clips::momtalk_WaitTovi_686>("momtalk_WaitTovi_686");
  r.registerClass<clips::givecookitotji_684>("givecookitotji_684");
  r.registerClass<clips::takingcookiestomom_725>("takingcookiestomom_725");
  r.registerClass<clips::tji02talksaythankyou_728>("tji02talksaythankyou_728");
}

}  // namespace crumpla
