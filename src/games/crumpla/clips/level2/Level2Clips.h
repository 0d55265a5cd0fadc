#pragma once

#include "engine/display/MovieClip.h"

namespace crumpla::clips {

// The timeline clips of level 2, the kitchen. Each plays at one label of a
// character or prop of the level (or is one of the level's instances) and
// hands the story on at its last scripted frame; the frames and what each
// does are in the constructors.
class tji_hint_02_802 : public engine::MovieClip {
 public:
  tji_hint_02_802();
};
class tji_hint_02mom_812 : public engine::MovieClip {
 public:
  tji_hint_02mom_812();
};
class droppinghibiscus_643 : public engine::MovieClip {
 public:
  droppinghibiscus_643();
};
class Mc_smoke_777 : public engine::MovieClip {
 public:
  Mc_smoke_777();
};
class tjismelltea_713 : public engine::MovieClip {
 public:
  tjismelltea_713();
};
class tji02talk__Momwhichspecialtea_714 : public engine::MovieClip {
 public:
  tji02talk__Momwhichspecialtea_714();
};
class momtalk_ok_youcanjoinme_640 : public engine::MovieClip {
 public:
  momtalk_ok_youcanjoinme_640();
};
class momtalk__Dropitintopot_659 : public engine::MovieClip {
 public:
  momtalk__Dropitintopot_659();
};
class dropingsugar_736 : public engine::MovieClip {
 public:
  dropingsugar_736();
};
class bodyBaby3_4laugh_01_143 : public engine::MovieClip {
 public:
  bodyBaby3_4laugh_01_143();
};
class eatchockletwafer_740 : public engine::MovieClip {
 public:
  eatchockletwafer_740();
};
class waitinganimcopy_641 : public engine::MovieClip {
 public:
  waitinganimcopy_641();
};
class antwithsugar_763 : public engine::MovieClip {
 public:
  antwithsugar_763();
};
class Symbol29copy_762 : public engine::MovieClip {
 public:
  Symbol29copy_762();
};
class bodyBaby3_4shockanim_755 : public engine::MovieClip {
 public:
  bodyBaby3_4shockanim_755();
};
class antwithsugarwalk_764 : public engine::MovieClip {
 public:
  antwithsugarwalk_764();
};
class tjiwithMglasstalk_756 : public engine::MovieClip {
 public:
  tjiwithMglasstalk_756();
};
class droppants_616 : public engine::MovieClip {
 public:
  droppants_616();
};
class bodyBaby3_4claping_01_155 : public engine::MovieClip {
 public:
  bodyBaby3_4claping_01_155();
};
class waitinganim_689 : public engine::MovieClip {
 public:
  waitinganim_689();
};
class momtalk_remember_690 : public engine::MovieClip {
 public:
  momtalk_remember_690();
};
class momtalk_Babybringstrawberry_691 : public engine::MovieClip {
 public:
  momtalk_Babybringstrawberry_691();
};
class tjitalk__yesmom_copy_613 : public engine::MovieClip {
 public:
  tjitalk__yesmom_copy_613();
};
class dogjumptotji_kitchen_550 : public engine::MovieClip {
 public:
  dogjumptotji_kitchen_550();
};
class jumpintohand_562 : public engine::MovieClip {
 public:
  jumpintohand_562();
};
class tjitalk_Leoyouareverynaughty_569 : public engine::MovieClip {
 public:
  tjitalk_Leoyouareverynaughty_569();
};
class dogjumpoutwindow_573 : public engine::MovieClip {
 public:
  dogjumpoutwindow_573();
};
class bodyBaby3_4normalaskmom_757 : public engine::MovieClip {
 public:
  bodyBaby3_4normalaskmom_757();
};
class momtalk__Dropitintopotcopy_692 : public engine::MovieClip {
 public:
  momtalk__Dropitintopotcopy_692();
};
class dropinstrobery_751 : public engine::MovieClip {
 public:
  dropinstrobery_751();
};
class boilingwate_Sberycopy_775 : public engine::MovieClip {
 public:
  boilingwate_Sberycopy_775();
};
class momtalk_let_sarrangethefoodforparty_693 : public engine::MovieClip {
 public:
  momtalk_let_sarrangethefoodforparty_693();
};
class tjitalk__yesmom__754 : public engine::MovieClip {
 public:
  tjitalk__yesmom__754();
};
class looktea_697 : public engine::MovieClip {
 public:
  looktea_697();
};
class momtalk_Teaisready____695 : public engine::MovieClip {
 public:
  momtalk_Teaisready____695();
};
class yippeeanimation__724 : public engine::MovieClip {
 public:
  yippeeanimation__724();
};
class puttingmeshstrainer_717 : public engine::MovieClip {
 public:
  puttingmeshstrainer_717();
};
class grd_699 : public engine::MovieClip {
 public:
  grd_699();
};
class pouringteaintpot_661 : public engine::MovieClip {
 public:
  pouringteaintpot_661();
};
class grdcopy_700 : public engine::MovieClip {
 public:
  grdcopy_700();
};
class momtalksmellgood_696 : public engine::MovieClip {
 public:
  momtalksmellgood_696();
};
class keepcakeplateintray_680 : public engine::MovieClip {
 public:
  keepcakeplateintray_680();
};
class keepcakepointray_682 : public engine::MovieClip {
 public:
  keepcakepointray_682();
};
class keepcookiesintray_673 : public engine::MovieClip {
 public:
  keepcookiesintray_673();
};
class mouthlickinganim_719 : public engine::MovieClip {
 public:
  mouthlickinganim_719();
};
class trytopickcookies_726 : public engine::MovieClip {
 public:
  trytopickcookies_726();
};
class momtalk_WaitTovi_686 : public engine::MovieClip {
 public:
  momtalk_WaitTovi_686();
};
class givecookitotji_684 : public engine::MovieClip {
 public:
  givecookitotji_684();
};
class takingcookiestomom_725 : public engine::MovieClip {
 public:
  takingcookiestomom_725();
};
class tji02talksaythankyou_728 : public engine::MovieClip {
 public:
  tji02talksaythankyou_728();
};

}  // namespace crumpla::clips
