/*
 * Scripts the timelines of the news, surprise and rocket scenes: which frames stop, sound a cue,
 * steer another clip or report to the level. The frame tables are registered together with
 * clipGame(), through which their steps reach that level. The landing rocket gets its table in a
 * constructor instead, since one of its frames runs code of its own. Replays are counted on the
 * level's laughCnt, so where a clip goes next depends on a count kept outside it.
 */
#include "games/zorbo/clips/Step6Clips.h"

#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Step6_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Step6_Zorbo;

constexpr Owner kScene = levelUp(kStep6, 2);
// For clips shared with other levels: a frame listed with one of these owners adds to the same
// frame's entry without an owner, which falls back to the clip's kScene.
constexpr Owner kPlanet = levelUp(kStep4, 2);
constexpr Owner kCockpit = levelUp(kStep5, 2);

std::vector<ScriptFrame> landingFrames() {
  return {{1, {stop()}}, {4, {cue("spaceship_go")}}, {38, {stop(), call("afterRocketComeDown")}}};
}

// On the planet and in the cockpit the alien jumps twice, then goes on.
std::vector<Step> jumpPass() {
  return {countCycle("laughCnt", 2, {call("afterAlienAction")}, {playFrom(2)})};
}

// On the planet it jumps twice, the fun sound on the first pass only.
std::vector<ScriptFrame> jumpFrames() {
  // On the planet laughCnt is 0 in the first pass, so frames 4 and 20 sound; frame 39 raises it to
  // 1 and replays from frame 2, now silent. The second pass reaches 2, which resets the count and
  // calls afterAlienAction.
  const std::vector<Step> fun{cue("alienFun")};
  std::vector<ScriptFrame> frames;
  for (int frame : {4, 20}) {
    frames.push_back({frame, fun});
    frames.push_back({frame, kPlanet, then({when("laughCnt", 0)}, fun)});
    frames.push_back({frame, kCockpit, fun});
  }
  // This stop holds for the planet and the cockpit too, as jumpPass() has none; it comes first so
  // that their playFrom(2) can restart the clip.
  frames.push_back({39, {stop(), call("afterAlienExp")}});
  frames.push_back({39, kCockpit, jumpPass()});
  frames.push_back({39, kPlanet, jumpPass()});
  return frames;
}

}  // namespace

MC_Rocket_818::MC_Rocket_818() {
  common::levels::scriptClip(*this, clipGame(), kScene, landingFrames());
  // Not tied to an owner, unlike the landing frames; a rocket without that inner clip is left as
  // it is.
  addFrameScript(35, [this] {
    if (auto* inside = common::levels::clipAt(*this, "body.toviInside"))
      inside->gotoAndStop("blank");
  });
}

void registerStep6Clips(engine::ModuleRegistrar& r) {
  r.registerClass<MC_Rocket_818>("MC_Rocket_818");
  // The presenter's frame 27 counts before it tests: from 0 the count becomes 1, so the replay
  // from "talk" is skipped and the panel goes off. The launch's frame 46 needs no stop in its
  // planet entry, because the entry before it already stops the clip.
  common::levels::registerScripts(
      r, clipGame(),
      {{"panel_875",
        kScene,
        {{1, {stop()}},
         {5, {stop(), call("afterPanelOut")}},
         {6, {send("reporter", "normal")}},
         {16, {stop(), on<L>([](L& l) { l.comeToStep1(); })}}}},
       // The presenter talks once, then the panel slides out.
       {"Nanny_Talking_on_Tv_885",
        kScene,
        {{4, {cue("reporter")}},
         {27, {stop(), needsLevel(), count("laughCnt")}},
         {27, {needsLevel(), unless("laughCnt", 1), playFrom("talk")}},
         {27, {atCount("laughCnt", 1, {play("newsPanel.panel", "goOff")})}}}},
       {"Mc_Zip_734", kScene, {{5, {stop(), call("afterEnterInRoom")}}}},
       {"Babystnd_surprise_for_alien_747",
        kScene,
        {{5, {cue("toviSays_surprise")}}, {55, {stop(), call("afterToviAction")}}}},
       {"Baby_stand_take_fgh_733",
        kScene,
        {{5, {cue("toviSays_letsGo")}},
         {40,
          {stop(), needsLevel(), send("alien", "sayYes"), host("normalLookingAtAlienWithBP")}}}},
       {"Mc_alien_Happy_611",
        kScene,
        {{11, {cue("alienSays_positive")}},
         {17, {cue("alienSays_positive")}},
         {26, {stop(), call("afterAlienHappy")}}}},
       {"MC_Rocket_Go_Erth_830",
        kScene,
        {{1, {stop()}},
         {3, {cue("spaceship_go")}},
         {3, kPlanet, {cue("spaceship_go")}},
         {46, {stop(), call("afterFlyingRocket")}},
         {46, kPlanet, {call("afterFlyingRocket")}}}},
       {"Mc_alien_jump___clap_719", kScene, jumpFrames()}});
}

}  // namespace zorbo::clips
