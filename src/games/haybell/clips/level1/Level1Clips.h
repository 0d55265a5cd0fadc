#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace haybell::clips {

// The clips of the morning level that act on their frames: each reports to
// the level (its parent's parent, or its parent when placed on the level) at
// the frame where its animation is complete, counts its passes in a counter
// of the level, or asks for a cue. A clip that counts passes starts its
// counter at 0 when it is created, so a count left by an earlier clip can
// neither end it early nor keep it from ending.
#define HAYBELL_LEVEL1_CLIP(name)         \
  class name : public engine::MovieClip { \
   public:                                \
    name();                               \
  };

HAYBELL_LEVEL1_CLIP(Mc_Unclereadingmagazine_91)
HAYBELL_LEVEL1_CLIP(bodyBaby3_4combinghair_248)
HAYBELL_LEVEL1_CLIP(Coffeepouring_205)
HAYBELL_LEVEL1_CLIP(Mc_Unclecoffeedrink_96)
HAYBELL_LEVEL1_CLIP(Mc_Uncletalktotoviforbreakfast_100)
HAYBELL_LEVEL1_CLIP(bodyBaby3_4talkwhilefeeding_254)
HAYBELL_LEVEL1_CLIP(bodyBaby3_4feedingmilk_250)
HAYBELL_LEVEL1_CLIP(_3_4keepingthedoll_271)
HAYBELL_LEVEL1_CLIP(apple_cutting_Anim1234_108)
HAYBELL_LEVEL1_CLIP(Mc_Unclecuttingapple_121)
HAYBELL_LEVEL1_CLIP(bodyBabyeatingapple_176)
HAYBELL_LEVEL1_CLIP(bodyBabymilkdrinksitinsofa_170)
HAYBELL_LEVEL1_CLIP(bodyBabymilkremovesitinsofa_173)
HAYBELL_LEVEL1_CLIP(Mc_Uncledrinkingwater01_140)
HAYBELL_LEVEL1_CLIP(Mc_Uncletalktotovitoplay_144)
HAYBELL_LEVEL1_CLIP(bodyBabynormalsitinsofa_hurray_181)
HAYBELL_LEVEL1_CLIP(Mc_Uncletalktotovitogetready_147)
HAYBELL_LEVEL1_CLIP(bodyBabytalkokuncle_186)
HAYBELL_LEVEL1_CLIP(unclegoingout_197)
HAYBELL_LEVEL1_CLIP(bodyBabywearingshoe_288)
HAYBELL_LEVEL1_CLIP(bodyBabywearinghat_297)
HAYBELL_LEVEL1_CLIP(bodyBabynormalhat_iAmReady_300)
HAYBELL_LEVEL1_CLIP(Symbol10_335)
HAYBELL_LEVEL1_CLIP(tractorgoing_416)
HAYBELL_LEVEL1_CLIP(Mc_Uncletalktotoviok_146)
HAYBELL_LEVEL1_CLIP(bodyBabytalkwithuncle01_182)
HAYBELL_LEVEL1_CLIP(bodyBabytalkwithuncle_185)

#undef HAYBELL_LEVEL1_CLIP

void registerLevel1Clips(engine::ModuleRegistrar& r);

}  // namespace haybell::clips
