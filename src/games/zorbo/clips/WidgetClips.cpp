#include "games/zorbo/clips/WidgetClips.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo::clips {

namespace {

using machinery::ownerAt;
using Owners = std::span<const std::string_view>;

constexpr std::string_view kStep1Bubble[] = {"Step1_Zorbo", "LeavingRoom_Zorbo", "Step2_Zorbo"};
constexpr std::string_view kStep3Bubble[] = {"Step3_Zorbo"};
constexpr std::string_view kStep7Bubble[] = {"Step1_Zorbo", "LeavingRoom_Zorbo", "Step6_Zorbo"};
constexpr std::string_view kCircleOwners[] = {"Step1_Zorbo", "LeavingRoom_Zorbo", "BedRoom_Zorbo",
                                              "Step5_Zorbo", "BathRoom_Zorbo"};
constexpr std::string_view kCircleGoOff[] = {"Step1_Zorbo", "LeavingRoom_Zorbo", "BathRoom_Zorbo"};
constexpr std::string_view kThree[] = {"Step5_Zorbo", "Step4_Zorbo"};
constexpr std::string_view kTwoOne[] = {"Step5_Zorbo", "Step4_Zorbo", "Step6_Zorbo"};
constexpr std::string_view kEnd2[] = {"Step6_Zorbo", "Step4_Zorbo"};
constexpr std::string_view kTVOwners[] = {"Step1_Zorbo", "Step3_Zorbo"};

// A bubble: stops at frame 1, and at its resting frame stops and calls
// actHint on its parent when the parent is an owner.
void bubble(engine::MovieClip& clip, int resting, Owners owners) {
  common::levels::stopAt(clip, 1);
  clip.addFrameScript(resting, [&clip, owners] {
    clip.stop();
    if (auto* owner = ownerAt(clip, 1, owners)) owner->callLevel("actHint");
  });
}

void cue(engine::MovieClip& clip, int up, Owners owners, const char* name) {
  if (auto* owner = ownerAt(clip, up, owners)) owner->playEffects(name);
}

// The counter of the arrow's owner: laughCnt in the rooms and the cockpit,
// glowCnt in the living rooms.
int* arrowCounter(machinery::ActivityHost& owner) {
  if (int* glow = owner.counter("glowCnt")) return glow;
  return owner.counter("laughCnt");
}

}  // namespace

Mc_Hint_Step1_811::Mc_Hint_Step1_811() {
  bubble(*this, 2, kStep1Bubble);
}
Mc_Hint_Step3_1204::Mc_Hint_Step3_1204() {
  bubble(*this, 2, kStep3Bubble);
}
Mc_Hint_Step7_866::Mc_Hint_Step7_866() {
  bubble(*this, 3, kStep7Bubble);
}

bathroombtncopy_261::bathroombtncopy_261() {
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [this] { cue(*this, 1, kCircleOwners, "circle_icon"); });
  addFrameScript(8, [this] {
    stop();
    if (auto* arrow = common::levels::clipAt(*this, "circle")) arrow->gotoAndPlay(2);
  });
  addFrameScript(10, [this] {
    if (auto* arrow = common::levels::clipAt(*this, "circle")) arrow->gotoAndStop(1);
  });
  addFrameScript(16, [this] {
    if (auto* owner = ownerAt(*this, 1, kCircleGoOff)) owner->callLevel("circleGoOff");
  });
}

batharrowcopy_262::batharrowcopy_262() {
  common::levels::stopAt(*this, 1);
  addFrameScript(4, [this] { cue(*this, 2, kCircleOwners, "highlight"); });
  // Each loop plays twice, then the other one: the owner's counter says which.
  const auto loopEnd = [this](const char* again, const char* other) {
    stop();
    auto* owner = ownerAt(*this, 2, kCircleOwners);
    int* count = owner ? arrowCounter(*owner) : nullptr;
    if (!count) return;
    if (++*count == 2) {
      *count = 0;
      gotoAndPlay(other);
    } else {
      gotoAndPlay(again);
    }
  };
  addFrameScript(10, [loopEnd] { loopEnd("l1", "l2"); });
  addFrameScript(18, [loopEnd] { loopEnd("l2", "l1"); });
}

Mc_counting_805::Mc_counting_805() {
  const auto rest = [this](Owners owners) {
    stop();
    if (auto* owner = ownerAt(*this, 1, owners)) owner->callLevel("afterCounting");
  };
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [this] { cue(*this, 1, kThree, "count3"); });
  addFrameScript(6, [rest] { rest(kThree); });
  addFrameScript(7, [this] { cue(*this, 1, kTwoOne, "count2"); });
  addFrameScript(11, [rest] { rest(kEnd2); });
  addFrameScript(12, [this] { cue(*this, 1, kTwoOne, "count1"); });
  addFrameScript(17, [rest] { rest(kTwoOne); });
}

Mc_fdgh_992::Mc_fdgh_992() {
  common::levels::stopAt(*this, 1);
  addFrameScript(4, [this] {
    stop();
    if (auto* owner = ownerAt(*this, 1, kTVOwners)) owner->callLevel("afterTVTransition");
  });
}

namespace {

constexpr std::string_view kZipOwners[] = {"LeavingRoom_Zorbo", "BathRoom_Zorbo", "Kitchen_Zorbo",
                                           "Step6_Zorbo"};

// The zip-in stops at `frame`: the rooms are told it has entered, the
// kitchen and the rocket site settle the alien clip at its label.
void zipIn(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] {
    clip.stop();
    auto* owner = ownerAt(clip, 2, kZipOwners);
    if (!owner) return;
    const std::string_view name = dynamic_cast<engine::Object*>(owner)->className();
    auto* alien = clip.parent() ? clip.parent()->asMovieClip() : nullptr;
    if (name == "Kitchen_Zorbo") {
      if (alien) alien->gotoAndStop("normal");
    } else if (name == "Step6_Zorbo") {
      if (alien) alien->gotoAndStop("normalInBlind");
    } else {
      owner->callLevel("afterEntreInRoom");
    }
  });
}

}  // namespace

Mc_Alien_Zip_Pan_147::Mc_Alien_Zip_Pan_147() {
  zipIn(*this, 5);
}
Mc_Alien_Zip_Pan_blind_fold_706::Mc_Alien_Zip_Pan_blind_fold_706() {
  zipIn(*this, 6);
}

Levelup_418::Levelup_418() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
  });
  addFrameScript(15, [this] {
    stop();
    // The player needs the pointer for the panel's buttons.
    engine::Runtime::current().pointer().setCursorVisible(true);
    setMouseEnabled(true);
    if (auto* stars = common::levels::clipAt(*this, "scoreBox.mySmiley")) stars->gotoAndPlay(2);
  });
}

int star_appe4_003_426::starsFor(double star) {
  return static_cast<int>(std::clamp(std::lround(star), 1L, 3L));
}

star_appe4_003_426::star_appe4_003_426() {
  using SC = SoundController_Zorbo;
  const auto sound = [](int id) {
    if (auto* s = Zorbo::soundController.get()) s->playSound(id);
  };
  // Stops after `stars` stars when the rating shows that many.
  const auto stopFor = [this](int stars) {
    if (stars < 3 && starsFor(Zorbo::star) != stars) return;
    stop();
    Zorbo::clickLevelup = true;
  };
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [sound] { sound(SC::SOUND_LEVELUP_STAR1); });
  addFrameScript(10, [stopFor] { stopFor(1); });
  addFrameScript(11, [sound] { sound(SC::SOUND_LEVELUP_STAR2); });
  addFrameScript(20, [stopFor] { stopFor(2); });
  addFrameScript(21, [sound] { sound(SC::SOUND_LEVELUP_STAR3); });
  addFrameScript(30, [stopFor] { stopFor(3); });
}

void registerWidgetClips(engine::ModuleRegistrar& r) {
  r.registerClass<Mc_Hint_Step1_811>("Mc_Hint_Step1_811");
  r.registerClass<Mc_Hint_Step3_1204>("Mc_Hint_Step3_1204");
  r.registerClass<Mc_Hint_Step7_866>("Mc_Hint_Step7_866");
  r.registerClass<bathroombtncopy_261>("bathroombtncopy_261");
  r.registerClass<batharrowcopy_262>("batharrowcopy_262");
  r.registerClass<Mc_counting_805>("Mc_counting_805");
  r.registerClass<Mc_fdgh_992>("Mc_fdgh_992");
  r.registerClass<Mc_Alien_Zip_Pan_147>("Mc_Alien_Zip_Pan_147");
  r.registerClass<Mc_Alien_Zip_Pan_blind_fold_706>("Mc_Alien_Zip_Pan_blind_fold_706");
  r.registerClass<Levelup_418>("Levelup_418");
  r.registerClass<star_appe4_003_426>("star_appe4_003_426");
}

}  // namespace zorbo::clips
