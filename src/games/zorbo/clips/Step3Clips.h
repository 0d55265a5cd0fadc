#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the heroine's room (level 3). Each acts only when the object
// one or two parents up is a Step3_Zorbo; otherwise it only stops.

// Level 1: the parcel, the cutter, the alien, the shelf and the duck.
class Babystnd_Push_Box_1052 : public engine::MovieClip {
 public:
  Babystnd_Push_Box_1052();
};
class Babystnd_Zip_zap_1062 : public engine::MovieClip {
 public:
  Babystnd_Zip_zap_1062();
};
class Baby_Remove_Dori_1064 : public engine::MovieClip {
 public:
  Baby_Remove_Dori_1064();
};
class Babystnd3_4tovi_Cutting_Box_1068 : public engine::MovieClip {
 public:
  Babystnd3_4tovi_Cutting_Box_1068();
};
class MC_Zoom_Box_1189 : public engine::MovieClip {
 public:
  MC_Zoom_Box_1189();
};
class MC_Box_Cutting_Ani_1193 : public engine::MovieClip {
 public:
  MC_Box_Cutting_Ani_1193();
};
class pencilcase_1186 : public engine::MovieClip {
 public:
  pencilcase_1186();
};
class MC_Wid_Alien_1055 : public engine::MovieClip {
 public:
  MC_Wid_Alien_1055();
};
class Babystnd_Horribal_1077 : public engine::MovieClip {
 public:
  Babystnd_Horribal_1077();
};
class Babystnd_Zip_1078 : public engine::MovieClip {
 public:
  Babystnd_Zip_1078();
};
class Babystnd_Dwn_1080 : public engine::MovieClip {
 public:
  Babystnd_Dwn_1080();
};
class Mc_alien_Look_Tova_N_Run0_1119 : public engine::MovieClip {
 public:
  Mc_alien_Look_Tova_N_Run0_1119();
};
class Babystnd3_4_horribel_02_1083 : public engine::MovieClip {
 public:
  Babystnd3_4_horribel_02_1083();
};
class Mc_Run_03_1120 : public engine::MovieClip {
 public:
  Mc_Run_03_1120();
};
class Mc_alien_Dwn_0_1121 : public engine::MovieClip {
 public:
  Mc_alien_Dwn_0_1121();
};
class MC_sa_1188 : public engine::MovieClip {
 public:
  MC_sa_1188();
};
class Mc_Alien_Wid_1122 : public engine::MovieClip {
 public:
  Mc_Alien_Wid_1122();
};
class Babystnd3_4_Laf_Back_Cot_1089 : public engine::MovieClip {
 public:
  Babystnd3_4_Laf_Back_Cot_1089();
};
class Mc_Alien_Look_At_Toy_0_1139 : public engine::MovieClip {
 public:
  Mc_Alien_Look_At_Toy_0_1139();
};
class Babystnd_surprised_1090 : public engine::MovieClip {
 public:
  Babystnd_surprised_1090();
};
class Mc_Alien_Look_At_Toy_N_Normalcopy_1161 : public engine::MovieClip {
 public:
  Mc_Alien_Look_At_Toy_N_Normalcopy_1161();
};
class Mc_Alien_Playing_Wid_Alien_1141 : public engine::MovieClip {
 public:
  Mc_Alien_Playing_Wid_Alien_1141();
};
class Babystnd_coughs_1091 : public engine::MovieClip {
 public:
  Babystnd_coughs_1091();
};
class Mc_Alien_Playing_Stop_Play__1143 : public engine::MovieClip {
 public:
  Mc_Alien_Playing_Stop_Play__1143();
};
class Babystnd_Talk_To_Alien_1092 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_Alien_1092();
};
class Mc_alien_Talk_0_1144 : public engine::MovieClip {
 public:
  Mc_alien_Talk_0_1144();
};
class Babystnd_Talk_To_Alien_02_1107 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_Alien_02_1107();
};
class Mc_alien_sadexpression_1145 : public engine::MovieClip {
 public:
  Mc_alien_sadexpression_1145();
};
class Mc_alien_sadexpression_Rpt_1146 : public engine::MovieClip {
 public:
  Mc_alien_sadexpression_Rpt_1146();
};
class Mc_alien_got_idea_1147 : public engine::MovieClip {
 public:
  Mc_alien_got_idea_1147();
};
class Mc_alien_Jadduu_1148 : public engine::MovieClip {
 public:
  Mc_alien_Jadduu_1148();
};

// Level 2: first aid, the window and the high five.
class Babystnd_Talk_To_Alien_03_1108 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_Alien_03_1108();
};
class Babystnd_Talk_To_Alien_name_u_blix_1109 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_Alien_name_u_blix_1109();
};
class Babystnd_Talk_To_Alien_treat_you_1110 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_Alien_treat_you_1110();
};
class firstedbox000_1171 : public engine::MovieClip {
 public:
  firstedbox000_1171();
};
class Babystnd3_4First_AidBox_Open_1103 : public engine::MovieClip {
 public:
  Babystnd3_4First_AidBox_Open_1103();
};
class Mc_alien_Talk_no_1152 : public engine::MovieClip {
 public:
  Mc_alien_Talk_no_1152();
};
class Mc_alien_Poiting_Towards_1160 : public engine::MovieClip {
 public:
  Mc_alien_Poiting_Towards_1160();
};
class Mc_alien_Talk_1_1151 : public engine::MovieClip {
 public:
  Mc_alien_Talk_1_1151();
};
class Mc_Curtan_1039 : public engine::MovieClip {
 public:
  Mc_Curtan_1039();
};
class MC_Curtan_002_1040 : public engine::MovieClip {
 public:
  MC_Curtan_002_1040();
};
class Mc_alien_CutsGet_disappear_1153 : public engine::MovieClip {
 public:
  Mc_alien_CutsGet_disappear_1153();
};
class Babystnd_shockedExp_1106 : public engine::MovieClip {
 public:
  Babystnd_shockedExp_1106();
};
class Babystnd_look_alright_now_1105 : public engine::MovieClip {
 public:
  Babystnd_look_alright_now_1105();
};
class Babystnd_Hi_FivecGHJHGJ_1111 : public engine::MovieClip {
 public:
  Babystnd_Hi_FivecGHJHGJ_1111();
};
class Oinmentcreem000_1174 : public engine::MovieClip {
 public:
  Oinmentcreem000_1174();
};
class votttonbunsh_1179 : public engine::MovieClip {
 public:
  votttonbunsh_1179();
};

// The alien's happy jump, placed in levels 3, 4 and 5 and on the win screen.
class Mc_alien_Jumpingcopy_1162 : public engine::MovieClip {
 public:
  Mc_alien_Jumpingcopy_1162();
};

void registerStep3Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
