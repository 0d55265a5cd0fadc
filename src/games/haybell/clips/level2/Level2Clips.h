#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace haybell::clips {

// The clips of the farm visit that act on their frames: each reports to the
// level at the frame where its animation is complete, counts its passes in a
// counter of the level, moves the scene on, or asks for a cue. A clip marked
// for this level acts only under the level 2 class.
#define HAYBELL_LEVEL2_CLIP(name)         \
  class name : public engine::MovieClip { \
   public:                                \
    name();                               \
  };

HAYBELL_LEVEL2_CLIP(Mc_uncleins2position2_511)
HAYBELL_LEVEL2_CLIP(tractorcomingin_441)
HAYBELL_LEVEL2_CLIP(goingbackLEVEL2_443)
HAYBELL_LEVEL2_CLIP(Symbol4_678)
HAYBELL_LEVEL2_CLIP(mc_unclewaterpouringinbucket_517)
HAYBELL_LEVEL2_CLIP(Mc_cowawake_481)
HAYBELL_LEVEL2_CLIP(Mc_Coweatinggrass_487)
HAYBELL_LEVEL2_CLIP(mc_uncleletscleanthecow_519)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4hurray_talk_559)
HAYBELL_LEVEL2_CLIP(mc_unclerubbingwithbrush_534)
HAYBELL_LEVEL2_CLIP(mc_uncledrop_soap_on_cow111_536)
HAYBELL_LEVEL2_CLIP(mc_unclerubbingwithsponge_522)
HAYBELL_LEVEL2_CLIP(mc_unclewashingcow_524)
HAYBELL_LEVEL2_CLIP(mc_unclecleanwithbroom_525)
HAYBELL_LEVEL2_CLIP(mc_uncletalktotovi8_533)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4lookingatunclesayok_L2copy_569)
HAYBELL_LEVEL2_CLIP(Mc_Swingtovi_say_ok_LEVEL2_468)
HAYBELL_LEVEL2_CLIP(bodyBabynormalthink_L2_587)
HAYBELL_LEVEL2_CLIP(bodyBabyremovedirtygrass_583)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4normallookatsheep_L2_619)
HAYBELL_LEVEL2_CLIP(bodyBabynormaltalknowatergiven_588)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4normalpour_water_in_bucket_579)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4Throw_apple_L2_618)
HAYBELL_LEVEL2_CLIP(pigeatingapple_547)
HAYBELL_LEVEL2_CLIP(bodyBabythrowseed_624)
HAYBELL_LEVEL2_CLIP(mc_unclestandtalk_level2_592)
HAYBELL_LEVEL2_CLIP(bodyBabynormalthanku_L2_630)
HAYBELL_LEVEL2_CLIP(duckflytowardspond_649)
HAYBELL_LEVEL2_CLIP(hengoingout_656)
HAYBELL_LEVEL2_CLIP(Mc_Henreating_672)
HAYBELL_LEVEL2_CLIP(Symbol12_635)
HAYBELL_LEVEL2_CLIP(movinginwater_638)
HAYBELL_LEVEL2_CLIP(duckflytowardspondcopy3_650)
HAYBELL_LEVEL2_CLIP(Mc_Duckall_662)
HAYBELL_LEVEL2_CLIP(Mc_duckeating_669)
HAYBELL_LEVEL2_CLIP(duckwalk_663)
HAYBELL_LEVEL2_CLIP(duckflytowardspondcopy_651)
HAYBELL_LEVEL2_CLIP(duckflytowardspondcopy2_652)
HAYBELL_LEVEL2_CLIP(goingtonest_673)
HAYBELL_LEVEL2_CLIP(bodyBabyopeningthedoor_622)
HAYBELL_LEVEL2_CLIP(water_broom_anim_446)
HAYBELL_LEVEL2_CLIP(Mc_Shampooanim1_498)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4normalswitch_on_d_tap_606)
HAYBELL_LEVEL2_CLIP(bodyBabynormallookingatsheep_627)
HAYBELL_LEVEL2_CLIP(bodyBaby3_4lookingatunclesayIcleaned_573)
HAYBELL_LEVEL2_CLIP(bodyBabynormallookatuncle_508)
HAYBELL_LEVEL2_CLIP(bodyBabytalktouncleclosehand_509)
HAYBELL_LEVEL2_CLIP(mc_uncletalktotovi_531)
HAYBELL_LEVEL2_CLIP(mc_unclethrowingappletopig_526)
HAYBELL_LEVEL2_CLIP(mc_unclestandtalktotovi_539)
HAYBELL_LEVEL2_CLIP(mc_unclestandtalktotovi02_541)
// Shared with the later farm level: the bubbles, the swing, the duck's walk
// to the seed and the hen's roaming walk.
HAYBELL_LEVEL2_CLIP(Mc_HintinS2_681)
HAYBELL_LEVEL2_CLIP(Mc_HintinS2uncle_685)
HAYBELL_LEVEL2_CLIP(Mc_Swingtovi_466)
HAYBELL_LEVEL2_CLIP(duckwalkcopy_668)
HAYBELL_LEVEL2_CLIP(roaming_671)

#undef HAYBELL_LEVEL2_CLIP

void registerLevel2Clips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
