/*
 * Builds the script of the recipe timeline: small helpers make the steps, and one table says which
 * run on which frame. Each kNext frame stops and reports through callNext, and a kRest frame
 * follows it directly, as 19 and 20 do. The stretches between stops carry the animation, with the
 * baby hidden and sounds cued and silenced on the way.
 */
#include "games/pannik/clips/level2/cookinganimation_347.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/levels/Step2_Pannik.h"
#include "games/pannik/sound/SoundController_Pannik.h"

namespace pannik::clips {

namespace {

using L = Step2_Pannik;
using SC = SoundController_Pannik;

// Ends the recipe with levelDone where earlier steps report callNext.
constexpr int kLastFrame = 415;

// A step of the recipe done: the clip rests and the level moves on.
const std::vector<Step> kNext{stop(), call("callNext")};
const std::vector<Step> kRest{stop()};

// Hiding and showing come in pairs: 37 and 77, 193 and 234, 297 and 336, 355 and 406. A jump out
// of one of these stretches would leave the baby hidden.
Step babyShown(bool shown) {
  return show("baby", shown);
}
// Only turns dragging on; no frame of this script turns it off.
Step canDrag() {
  return on<L>([](L& l) { l.canDrag = true; });
}
// The bubble opens on the fire's request.
Step askFire() {
  return on<L>([](L& l) {
    l.machinery().nextAction = "fr_on";
    l.machinery().showBubble = true;
  });
}
// Set at frame 149 and cleared at 234.
Step waiting(bool yes) {
  return on<L>([yes](L& l) { l.machinery().isWaiting = yes; });
}
// The grinder's, the pot's and the mixer's sounds end with their step.
std::vector<Step> silenced(int effect) {
  // Each cue has its silencing frame: grind 38 to 72 and 194 to 227, boil 100 to 151, mix 298 to
  // 327. The boil therefore spans the stops from 100 to 150.
  return {needsLevel(), silence(effect)};
}

}  // namespace

// The fire is asked for at 98 and 233, each one frame before a stop, so the request is already set
// when the clip comes to rest.
common::levels::ClipScript cookingScript() {
  return {"cookinganimation_347",
          levelUp(2, 1),
          {{1, {stop(), needsLevel(), children(true)}},
           {2, kRest},
           {3, kRest},
           {19, kNext},
           {20, kRest},
           {35, kNext},
           {36, kRest},
           {37, {stop(), babyShown(false)}},
           {38, {cue("grind")}},
           {72, silenced(SC::SOUND_GRIND)},
           {77, {babyShown(true), canDrag()}},
           {78, kNext},
           {79, kRest},
           {90, {frame("steps", 4)}},
           {98, {askFire()}},
           {99, {stop(), canDrag()}},
           {100, {stop(), cue("boil")}},
           {101, kNext},
           {102, kRest},
           {117, kNext},
           {118, kRest},
           {133, kNext},
           {134, kRest},
           {148, {stop(), call("vegComplete")}},
           {149, {stop(), on<L>([](L& l) { l.machinery().faceTo("watch"); }), waiting(true)}},
           {150, kRest},
           {151, silenced(SC::SOUND_BOIL)},
           {168, {stop(), canDrag(), call("callNext")}},
           {169, kRest},
           {191, kNext},
           {192, kRest},
           {193, {stop(), babyShown(false)}},
           {194, {cue("grind")}},
           {227, silenced(SC::SOUND_GRIND)},
           {233, {askFire(), canDrag()}},
           {234, {stop(), babyShown(true), waiting(false)}},
           {235, kNext},
           {236, kRest},
           {247, kNext},
           {248, kRest},
           {271, kNext},
           {272, kRest},
           {295, {stop(), needsLevel(), children(true), call("callNext")}},
           {296, kRest},
           {297, {stop(), babyShown(false)}},
           {298, {cue("mix")}},
           {327, silenced(SC::SOUND_MIX)},
           {336, {babyShown(true)}},
           {352, {canDrag()}},
           {353, kNext},
           {354, kRest},
           {355, {babyShown(false)}},
           {406, {babyShown(true)}},
           {407, kNext},
           {408, kRest},
           {kLastFrame, {stop(), call("levelDone")}}}};
}

}  // namespace pannik::clips
