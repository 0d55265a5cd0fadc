#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the bedroom (level 9): its bubble and speech circle, the
// heroine's lines, the alien's animations in bed, the mosquito, the kiss icon
// and spots, the ball and the props. The dream line also serves the parcel
// scene and the laugh with hearts the first-aid scene.
class Mc_Hint_Mini_Game_Bedroom_414 : public engine::MovieClip {
 public:
  Mc_Hint_Mini_Game_Bedroom_414();
};
class mC_0023_388 : public engine::MovieClip {
 public:
  mC_0023_388();
};
class Babystnd3_4_Wak_Up_BLixcopy_215 : public engine::MovieClip {
 public:
  Babystnd3_4_Wak_Up_BLixcopy_215();
};
class Babystnd3_4_Wak_Up_BLix_199 : public engine::MovieClip {
 public:
  Babystnd3_4_Wak_Up_BLix_199();
};
class Babystnd3_4_lets_go_bath_216 : public engine::MovieClip {
 public:
  Babystnd3_4_lets_go_bath_216();
};
class Babylaugh_heart_at_Alien_218 : public engine::MovieClip {
 public:
  Babylaugh_heart_at_Alien_218();
};
class alien_Frnt_Normalcopy_330 : public engine::MovieClip {
 public:
  alien_Frnt_Normalcopy_330();
};
class Mc_Mosqiuto_Shadow_405 : public engine::MovieClip {
 public:
  Mc_Mosqiuto_Shadow_405();
};
class Mc_Come_In_411 : public engine::MovieClip {
 public:
  Mc_Come_In_411();
};
class alien_Frnt_Scary_03_346 : public engine::MovieClip {
 public:
  alien_Frnt_Scary_03_346();
};
class alien_Frnt_Rayes__Butterfly_358 : public engine::MovieClip {
 public:
  alien_Frnt_Rayes__Butterfly_358();
};
class alien_PhotoFrame_Wid_362 : public engine::MovieClip {
 public:
  alien_PhotoFrame_Wid_362();
};
class alien_PhotoFrame_Wid_Bubble_365 : public engine::MovieClip {
 public:
  alien_PhotoFrame_Wid_Bubble_365();
};
class alien_Frnt_Normalcopy3_373 : public engine::MovieClip {
 public:
  alien_Frnt_Normalcopy3_373();
};
class alien_PhotoFrame_Drop_Rayes_364 : public engine::MovieClip {
 public:
  alien_PhotoFrame_Drop_Rayes_364();
};
class alien_PhotoFrame_sad_372 : public engine::MovieClip {
 public:
  alien_PhotoFrame_sad_372();
};
class alien_Frnt_Scary_338 : public engine::MovieClip {
 public:
  alien_Frnt_Scary_338();
};
class ball_385 : public engine::MovieClip {
 public:
  ball_385();
};
class alien_Frnt_No_Ani_Bedroom_374 : public engine::MovieClip {
 public:
  alien_Frnt_No_Ani_Bedroom_374();
};
class alien_Frnt_Play_Wid_Toy2_326 : public engine::MovieClip {
 public:
  alien_Frnt_Play_Wid_Toy2_326();
};
class alien_playingwith_doll_328 : public engine::MovieClip {
 public:
  alien_playingwith_doll_328();
};
class MC_Kiss_In_400 : public engine::MovieClip {
 public:
  MC_Kiss_In_400();
};
class lipsicon_403 : public engine::MovieClip {
 public:
  lipsicon_403();
};
class Symbol22_380 : public engine::MovieClip {
 public:
  Symbol22_380();
};
class lipsanimation_381 : public engine::MovieClip {
 public:
  lipsanimation_381();
};
class Mc_musicboxcopy_392 : public engine::MovieClip {
 public:
  Mc_musicboxcopy_392();
};
class DOLL_289 : public engine::MovieClip {
 public:
  DOLL_289();
};
class Rtoyanimst3_292 : public engine::MovieClip {
 public:
  Rtoyanimst3_292();
};
class glowc_296 : public engine::MovieClip {
 public:
  glowc_296();
};
class alien_wakingup_325 : public engine::MovieClip {
 public:
  alien_wakingup_325();
};
class Babystnd3_4_Wakingup_310 : public engine::MovieClip {
 public:
  Babystnd3_4_Wakingup_310();
};
class Babystnd3_4_Oh_No_Just_Dream_311 : public engine::MovieClip {
 public:
  Babystnd3_4_Oh_No_Just_Dream_311();
};
class Babystnd3_4_Wid_Toy_312 : public engine::MovieClip {
 public:
  Babystnd3_4_Wid_Toy_312();
};
class Babystnd3_4happyhart_306 : public engine::MovieClip {
 public:
  Babystnd3_4happyhart_306();
};

void registerBedRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
