#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace haybell::clips {

// The clips of the day on the farm that act on their frames: each reports
// to the level at the frame where its animation is complete, counts its
// passes in a counter of the level, moves the scene on, or asks for a cue.
#define HAYBELL_LEVEL3_CLIP(name)         \
  class name : public engine::MovieClip { \
   public:                                \
    name();                               \
  };

HAYBELL_LEVEL3_CLIP(Mc_Cowcollectmilkinbucket_727)
HAYBELL_LEVEL3_CLIP(Mc_Swingtovithink_467)
HAYBELL_LEVEL3_CLIP(Mc_Swingtovithinkcopy_717)
HAYBELL_LEVEL3_CLIP(Mc_Unclebuneating_812)
HAYBELL_LEVEL3_CLIP(Mc_Unclesoupeating_814)
HAYBELL_LEVEL3_CLIP(Mc_Uncledrinkingwater01copy_815)
HAYBELL_LEVEL3_CLIP(Mc_Unclenormal_talk_anim_L3copy_816)
HAYBELL_LEVEL3_CLIP(bodyBabyeatingbanana_802)
HAYBELL_LEVEL3_CLIP(bodyBabysoupeating_803)
HAYBELL_LEVEL3_CLIP(bodyBabywaterdrinkcopy_797)
HAYBELL_LEVEL3_CLIP(bodyBabywaterremove_800)
HAYBELL_LEVEL3_CLIP(bodyBabynormal_say_ok_L3copy_806)
HAYBELL_LEVEL3_CLIP(objectall_828)
HAYBELL_LEVEL3_CLIP(mc_unclekeepingbucket_737)
HAYBELL_LEVEL3_CLIP(Mc_woolremovingfromsheep_837)
HAYBELL_LEVEL3_CLIP(Mc_woolremovingfromloop_840)
HAYBELL_LEVEL3_CLIP(Mc_woolremovingfromsheephair_841)
HAYBELL_LEVEL3_CLIP(bodyBabykeepinginbasket_757)
HAYBELL_LEVEL3_CLIP(bodyBabygettingshocked_761)
HAYBELL_LEVEL3_CLIP(bodyBabyclaping_so_cute_764)
HAYBELL_LEVEL3_CLIP(eggbreakingcopy2_744)
HAYBELL_LEVEL3_CLIP(bodyBabythrowseedst3_765)
HAYBELL_LEVEL3_CLIP(mc_unclestandtalkcopy_753)
HAYBELL_LEVEL3_CLIP(mc_unclestandtalk_go_back_L3_754)
HAYBELL_LEVEL3_CLIP(bodyBabynormallookatUncle3_ok_L3_772)
HAYBELL_LEVEL3_CLIP(bodyBabynormallookatUncle3_ok_L3copy_773)
HAYBELL_LEVEL3_CLIP(mc_eggdispar123_s_746)
HAYBELL_LEVEL3_CLIP(bodyBabycollectingeggs_782)
HAYBELL_LEVEL3_CLIP(bodyBabykeepingduckling_778)
HAYBELL_LEVEL3_CLIP(bodyBabycallinguncle_780)
HAYBELL_LEVEL3_CLIP(mc_unclestandtalk_750)
HAYBELL_LEVEL3_CLIP(babywalkforfood_846)
HAYBELL_LEVEL3_CLIP(babywalkforfoodcopy_849)
HAYBELL_LEVEL3_CLIP(goingback_711)

#undef HAYBELL_LEVEL3_CLIP

void registerLevel3Clips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
