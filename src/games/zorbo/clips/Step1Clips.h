#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the family living room (level 1). Each acts only when the
// object one or two parents up is a Step1_Zorbo; otherwise it only stops.
class Baby_Sit_3_4_Take_Remote_986 : public engine::MovieClip {
 public:
  Baby_Sit_3_4_Take_Remote_986();
};
class Baby_Sit_Say_Ok_Mom_983 : public engine::MovieClip {
 public:
  Baby_Sit_Say_Ok_Mom_983();
};
class Baby_Sit_Say_dontknow_Mom_985 : public engine::MovieClip {
 public:
  Baby_Sit_Say_dontknow_Mom_985();
};
class Baby_Sit_Talk_To_User_989 : public engine::MovieClip {
 public:
  Baby_Sit_Talk_To_User_989();
};
class Baby_stand_Talk_To_User_919 : public engine::MovieClip {
 public:
  Baby_stand_Talk_To_User_919();
};
class Baby_stand_take_InMyRoom_920 : public engine::MovieClip {
 public:
  Baby_stand_take_InMyRoom_920();
};
class Babystnd3_4_Dance_917 : public engine::MovieClip {
 public:
  Babystnd3_4_Dance_917();
};
class MC_Tv_894 : public engine::MovieClip {
 public:
  MC_Tv_894();
};
class Mc_Door_knock_892 : public engine::MovieClip {
 public:
  Mc_Door_knock_892();
};
class baby_Talk2mom_904 : public engine::MovieClip {
 public:
  baby_Talk2mom_904();
};
class nillo_Call_Mom_967 : public engine::MovieClip {
 public:
  nillo_Call_Mom_967();
};
class nillo_Pplayxylophone_959 : public engine::MovieClip {
 public:
  nillo_Pplayxylophone_959();
};
class nillo_hungryanimation_962 : public engine::MovieClip {
 public:
  nillo_hungryanimation_962();
};
class mom_Talk_To_Tovi_932 : public engine::MovieClip {
 public:
  mom_Talk_To_Tovi_932();
};
class mom_Talk_To_Whatishappening_______935 : public engine::MovieClip {
 public:
  mom_Talk_To_Whatishappening_______935();
};
class mom_feeding_time_934 : public engine::MovieClip {
 public:
  mom_feeding_time_934();
};
class mom_Zip_1005 : public engine::MovieClip {
 public:
  mom_Zip_1005();
};

void registerStep1Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
