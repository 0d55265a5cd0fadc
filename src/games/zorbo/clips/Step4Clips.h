#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the alien's planet (level 4). Each finds its owner two
// parents up (the shout's inner call three) and acts only for an owner of its
// class; the heroine's shout also calls her name on the title screen.
class Babystnd_Isthisyourplanet_007_743 : public engine::MovieClip {
 public:
  Babystnd_Isthisyourplanet_007_743();
};
class Babystnd_says_bye_s4_745 : public engine::MovieClip {
 public:
  Babystnd_says_bye_s4_745();
};
class Babystnd_thanx_744 : public engine::MovieClip {
 public:
  Babystnd_thanx_744();
};
class Babystnd_Hand_waving_746 : public engine::MovieClip {
 public:
  Babystnd_Hand_waving_746();
};
class Babystnd3_4_Get_Frame_755 : public engine::MovieClip {
 public:
  Babystnd3_4_Get_Frame_755();
};
class Babystnd3_4_Shout_blix_blix_752 : public engine::MovieClip {
 public:
  Babystnd3_4_Shout_blix_blix_752();
};
class sDJHNFGRWJ_753 : public engine::MovieClip {
 public:
  sDJHNFGRWJ_753();
};
class Mc_alien_Looking_here_N_There_711 : public engine::MovieClip {
 public:
  Mc_alien_Looking_here_N_There_711();
};
class mc_Run_Away_710 : public engine::MovieClip {
 public:
  mc_Run_Away_710();
};
class Mc_alien_Normal_Holding_Snap_appear_inScreen_712 : public engine::MovieClip {
 public:
  Mc_alien_Normal_Holding_Snap_appear_inScreen_712();
};
class Mc_alien_Normal_Holding_Snap_magic_in_photo_713 : public engine::MovieClip {
 public:
  Mc_alien_Normal_Holding_Snap_magic_in_photo_713();
};
class mc_NEar_Go__TOvaa_715 : public engine::MovieClip {
 public:
  mc_NEar_Go__TOvaa_715();
};
class Mc_alien_Stop_02_717 : public engine::MovieClip {
 public:
  Mc_alien_Stop_02_717();
};
class Mc_alien_Give_Tovaa__718 : public engine::MovieClip {
 public:
  Mc_alien_Give_Tovaa__718();
};
class mc_NEar_Go__TOvaacopyfhgfh_716 : public engine::MovieClip {
 public:
  mc_NEar_Go__TOvaacopyfhgfh_716();
};
class Mc_alien_Hand_Waving_Look_at_TOvaa_705 : public engine::MovieClip {
 public:
  Mc_alien_Hand_Waving_Look_at_TOvaa_705();
};
class Mc_alien_Jumping_704 : public engine::MovieClip {
 public:
  Mc_alien_Jumping_704();
};

void registerStep4Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
