#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the ship's cockpit (level 5). The heroine's and the alien's
// clips sit on their seat clips and find the cockpit two parents up; the sun
// and the moon act on their own holder, the view.
#define ZORBO_STEP5_CLIP(Name)            \
  class Name : public engine::MovieClip { \
   public:                                \
    Name();                               \
  };
ZORBO_STEP5_CLIP(Baby_Pullsthelever_782)
ZORBO_STEP5_CLIP(Baby_Pullsthelever_Lift_Right_795)
ZORBO_STEP5_CLIP(Baby_Stop_793)
ZORBO_STEP5_CLIP(Baby_Say_to_Moun_789)
ZORBO_STEP5_CLIP(Baby_Say_we_vesomething0_790)
ZORBO_STEP5_CLIP(Baby_Say_we_vesomething2_791)
ZORBO_STEP5_CLIP(Babystnd_Isthisyourplanetlittlealien__02_736)
ZORBO_STEP5_CLIP(Baby_Say_Found_Planet0_792)
ZORBO_STEP5_CLIP(Baby_Bye_0_794)
ZORBO_STEP5_CLIP(Baby_Preparingfortakeoff_775)
ZORBO_STEP5_CLIP(Baby_Shaking_Space_Ship_787)
ZORBO_STEP5_CLIP(Mc_Baby_insiderocket_773)
ZORBO_STEP5_CLIP(Mc_alien_Shaking0_700)
ZORBO_STEP5_CLIP(Mc_alien_Show_Snap_701)
ZORBO_STEP5_CLIP(Mc_alien_Show_Snap_N_Match_703)
ZORBO_STEP5_CLIP(MC_Grha_01_687)
ZORBO_STEP5_CLIP(grahsdf_686)
ZORBO_STEP5_CLIP(Mc_Popup_2_809)
#undef ZORBO_STEP5_CLIP

void registerStep5Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
