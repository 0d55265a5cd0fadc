#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the living room (level 8): its bubble, the heroine's parting
// line and exit, the alien stroked, on the chair with the remote, the rays,
// the dance, the juice and its sleep, and the props (TV, video game, juice,
// speech circle).
class Mc_Hint_living_Room_622 : public engine::MovieClip {
 public:
  Mc_Hint_living_Room_622();
};
class Babystnd_Talk_To_User_626 : public engine::MovieClip {
 public:
  Babystnd_Talk_To_User_626();
};
class Out_SCreen_627 : public engine::MovieClip {
 public:
  Out_SCreen_627();
};
class Mc_alien_Hand_mOVING_587 : public engine::MovieClip {
 public:
  Mc_alien_Hand_mOVING_587();
};
class Mc_alien_Funny_FAce_155 : public engine::MovieClip {
 public:
  Mc_alien_Funny_FAce_155();
};
class Mc_alien_wid_Rmote_594 : public engine::MovieClip {
 public:
  Mc_alien_wid_Rmote_594();
};
class Mc_alien_Rayes_004_600 : public engine::MovieClip {
 public:
  Mc_alien_Rayes_004_600();
};
class Mc_alien_Setting_DancingWhilenjoyingTV_604 : public engine::MovieClip {
 public:
  Mc_alien_Setting_DancingWhilenjoyingTV_604();
};
class Mc_alien_Setting_drinkingJuice_605 : public engine::MovieClip {
 public:
  Mc_alien_Setting_drinkingJuice_605();
};
class Mc_alien_Setting_alienSleepyAnimation_608 : public engine::MovieClip {
 public:
  Mc_alien_Setting_alienSleepyAnimation_608();
};
class tva_562 : public engine::MovieClip {
 public:
  tva_562();
};
class Mc_Gmae_D_578 : public engine::MovieClip {
 public:
  Mc_Gmae_D_578();
};
class dfbmkfgdb_585 : public engine::MovieClip {
 public:
  dfbmkfgdb_585();
};
class gfdgf_576 : public engine::MovieClip {
 public:
  gfdgf_576();
};
class MC_Lemonade_619 : public engine::MovieClip {
 public:
  MC_Lemonade_619();
};
class MC_In_Out_629 : public engine::MovieClip {
 public:
  MC_In_Out_629();
};
class Mc_Mask0_182 : public engine::MovieClip {
 public:
  Mc_Mask0_182();
};
class MC_Tovaa_Text_Stgep_003_195 : public engine::MovieClip {
 public:
  MC_Tovaa_Text_Stgep_003_195();
};

void registerLivingRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
