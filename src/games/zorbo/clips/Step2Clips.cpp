/*
 * Sets up the clips around the parcel at the door. Most are table rows that report back to the
 * scene by method name, but the door is a class of its own, because its second frame must also
 * start another clip that it finds by path.
 */
#include "games/zorbo/clips/Step2Clips.h"

#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/common/ZorboClips.h"

namespace zorbo::clips {

namespace {

constexpr Owner kOnCharacter = levelUp(kStep2, 2);
constexpr Owner kInHeroine = levelUp(kStep2, 3);

std::vector<ScriptFrame> doorFrames() {
  return {{1, {stop()}}, {3, {cue("door_open")}}, {19, {stop()}}};
}

}  // namespace

Mc_Open_Door_1031::Mc_Open_Door_1031() {
  // These frames depend on the owner for their cue, while the script added below for frame 2 makes
  // no owner check.
  common::levels::scriptClip(*this, clipGame(), kInHeroine, doorFrames());
  // The heroine's own opening starts with the door's, whoever holds them.
  addFrameScript(2, [this] {
    // Climbs two parents and looks for the nested clip from there; if either step finds nothing,
    // the door opens alone.
    const auto* holder = parent() ? parent()->parent() : nullptr;
    if (auto* baby = holder ? common::levels::clipAt(*holder, "baby.baby") : nullptr)
      baby->gotoAndPlay(2);
  });
}

void registerStep2Clips(engine::ModuleRegistrar& r) {
  // Registered as a class and not as a row, since the constructor attaches the extra frame script.
  r.registerClass<Mc_Open_Door_1031>("Mc_Open_Door_1031");
  common::levels::registerScripts(
      r, clipGame(),
      {{"Babystnd_Open_1021", kInHeroine, {{1, {stop()}}, {14, {stop(), call("afterOpenDoor")}}}},
       // Ten passes of the shake, the sound on the first of every ten.
       {"MC_Box_Shaking_1036",
        kOnCharacter,
        {{1, {stop()}},
         {2, {cue("boxShake")}},
         {12,
          {stop(), needsLevel(), countCycle("laughCnt", 10, {playFrom(2)}, {playFrom("s1")})}}}},
       {"Babystnd_Shoking_1024",
        kInHeroine,
        {{4, {cue("tovi_shocked")}}, {21, {stop(), call("afterExp")}}}},
       {"Babystnd3_4_Talk_To_User_Do_U_Knw_1025",
        kInHeroine,
        {{4, {cue("toviSays_whatInBox")}},
         {53, {stop()}},
         {53, {call("afterExp")}},
         {53, levelUp(kBedRoom, 3), {call("afterToviWakeUp")}}}}});
}

}  // namespace zorbo::clips
