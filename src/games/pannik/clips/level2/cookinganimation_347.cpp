#include "games/pannik/clips/level2/cookinganimation_347.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step2_Pannik.h"

namespace pannik::clips {

namespace {

using SC = SoundController_Pannik;

void stopEffect(int id) {
  if (auto& s = Pannik::soundController) s->stopSound(id);
}

void setBabyVisible(Step2_Pannik& level, bool visible) {
  if (auto* baby = level.baby()) baby->setVisible(visible);
}

}  // namespace

cookinganimation_347::cookinganimation_347() {
  using Clip = cookinganimation_347;
  using Level = Step2_Pannik;
  auto callNext = [](Clip&, Level& l) { l.callNext(); };
  auto childrenTakeTaps = [](Clip& c, Level&) { c.setMouseChildren(true); };

  stopAt(1, childrenTakeTaps);
  stopAt(2);
  stopAt(3);
  stopAt(19, callNext);
  stopAt(20);
  stopAt(35, callNext);
  stopAt(36);
  stopAt(37, [](Clip&, Level& l) { setBabyVisible(l, false); });
  actAt(38, [](Clip&, Level& l) { l.playEffects("grind"); });
  actAt(72, [](Clip&, Level&) { stopEffect(SC::SOUND_GRIND); });
  actAt(77, [](Clip&, Level& l) {
    setBabyVisible(l, true);
    l.canDrag = true;
  });
  stopAt(78, callNext);
  stopAt(79);
  actAt(90, [](Clip&, Level& l) {
    if (auto* steps = l.machinery().clip("steps")) steps->gotoAndStop(4);
  });
  actAt(98, [](Clip&, Level& l) {
    l.machinery().nextAction = "fr_on";
    l.machinery().showBubble = true;
  });
  stopAt(99, [](Clip&, Level& l) { l.canDrag = true; });
  stopAt(100, [](Clip&, Level& l) { l.playEffects("boil"); });
  stopAt(101, callNext);
  stopAt(102);
  stopAt(117, callNext);
  stopAt(118);
  stopAt(133, callNext);
  stopAt(134);
  stopAt(148, [](Clip&, Level& l) { l.vegComplete(); });
  stopAt(149, [](Clip&, Level& l) {
    l.machinery().faceTo("watch");
    l.machinery().isWaiting = true;
  });
  stopAt(150);
  actAt(151, [](Clip&, Level&) { stopEffect(SC::SOUND_BOIL); });
  stopAt(168, [](Clip&, Level& l) {
    l.canDrag = true;
    l.callNext();
  });
  stopAt(169);
  stopAt(191, callNext);
  stopAt(192);
  stopAt(193, [](Clip&, Level& l) { setBabyVisible(l, false); });
  actAt(194, [](Clip&, Level& l) { l.playEffects("grind"); });
  actAt(227, [](Clip&, Level&) { stopEffect(SC::SOUND_GRIND); });
  actAt(233, [](Clip&, Level& l) {
    l.machinery().nextAction = "fr_on";
    l.machinery().showBubble = true;
    l.canDrag = true;
  });
  stopAt(234, [](Clip&, Level& l) {
    setBabyVisible(l, true);
    l.machinery().isWaiting = false;
  });
  stopAt(235, callNext);
  stopAt(236);
  stopAt(247, callNext);
  stopAt(248);
  stopAt(271, callNext);
  stopAt(272);
  stopAt(295, [](Clip& c, Level& l) {
    c.setMouseChildren(true);
    l.callNext();
  });
  stopAt(296);
  stopAt(297, [](Clip&, Level& l) { setBabyVisible(l, false); });
  actAt(298, [](Clip&, Level& l) { l.playEffects("mix"); });
  actAt(327, [](Clip&, Level&) { stopEffect(SC::SOUND_MIX); });
  actAt(336, [](Clip&, Level& l) { setBabyVisible(l, true); });
  actAt(352, [](Clip&, Level& l) { l.canDrag = true; });
  stopAt(353, callNext);
  stopAt(354);
  actAt(355, [](Clip&, Level& l) { setBabyVisible(l, false); });
  actAt(406, [](Clip&, Level& l) { setBabyVisible(l, true); });
  stopAt(407, callNext);
  stopAt(408);
  stopAt(kLastFrame, [](Clip&, Level& l) { l.levelDone(); });
}

Step2_Pannik* cookinganimation_347::level() const {
  return dynamic_cast<Step2_Pannik*>(parent());
}

void cookinganimation_347::stopAt(int frame, void (*action)(cookinganimation_347&, Step2_Pannik&)) {
  addFrameScript(frame, [this, action] {
    stop();
    if (!action) return;
    if (Step2_Pannik* holder = level()) action(*this, *holder);
  });
}

void cookinganimation_347::actAt(int frame, void (*action)(cookinganimation_347&, Step2_Pannik&)) {
  addFrameScript(frame, [this, action] {
    if (Step2_Pannik* holder = level()) action(*this, *holder);
  });
}

}  // namespace pannik::clips
