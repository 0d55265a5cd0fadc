#include "games/pannik/clips/level2/SmallClips_Level2.h"

#include "games/pannik/clips/common/PannikClips.h"

namespace pannik::clips {

namespace {
// Stopped on both its frames.
std::vector<ScriptFrame> stoppedFrames() {
  return atEach({1, 2}, {stop()});
}
}  // namespace

std::vector<ClipScript> level2Scripts() {
  constexpr Owner kOnLevel = levelUp(2, 1);
  return {
      // The hint bubble: closed and stopped on frame 1; played from frame 2
      // it opens and stops on frame 4 ("canAct"), where it asks the level to
      // accept a requested thing that is already carried (actProp). Its
      // `hint` shows only while the bubble is open.
      {"hintanimation2_331",
       kOnLevel,
       {{1, {stop(), visible("hint", false)}},
        {2, {visible("hint", true)}},
        {4, {stop(), visible("hint", true), call("actProp")}}}},
      // The head-shake body inside the face clip: at its end it sends the
      // face back to "normal".
      {"bodyBabysayingno_327", levelUp(2, 2), {{9, {needsLevel(), host("normal")}}}},
      // A second bubble clip holding a `hint`: stopped on frame 1, where it
      // asks the level to accept a requested thing that is already carried.
      {"demo_446", kOnLevel, {{1, {stop(), call("actProp")}}}},
  };
}

Mc_emptybowl3copy6_302::Mc_emptybowl3copy6_302() {
  setMouseChildren(false);
  common::levels::scriptClip(*this, clipGame(), kAlone, stoppedFrames());
}

}  // namespace pannik::clips
