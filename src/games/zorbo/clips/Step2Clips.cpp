#include "games/zorbo/clips/Step2Clips.h"

#include <string_view>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/levels/Step2_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::levelAt;
using common::levels::stopAt;

constexpr int kTwoUp = 2;
constexpr int kThreeUp = 3;
constexpr std::string_view kTalkOwners[] = {"Step2_Zorbo", "BedRoom_Zorbo"};

Step2_Zorbo* scene(engine::MovieClip& clip, int up) {
  return levelAt<Step2_Zorbo>(clip, up);
}

void cueAt(engine::MovieClip& clip, int frame, int up, const char* cue) {
  clip.addFrameScript(frame, [&clip, up, cue] {
    if (auto* s = scene(clip, up)) s->playEffects(cue);
  });
}

}  // namespace

Mc_Open_Door_1031::Mc_Open_Door_1031() {
  stopAt(*this, 1);
  // The heroine's own opening starts with the door's, whoever holds them.
  addFrameScript(2, [this] {
    const auto* holder = parent() ? parent()->parent() : nullptr;
    if (auto* baby = holder ? common::levels::clipAt(*holder, "baby.baby") : nullptr)
      baby->gotoAndPlay(2);
  });
  cueAt(*this, 3, kThreeUp, "door_open");
  stopAt(*this, 19);
}

Babystnd_Open_1021::Babystnd_Open_1021() {
  stopAt(*this, 1);
  addFrameScript(14, [this] {
    stop();
    if (auto* s = scene(*this, kThreeUp)) s->afterOpenDoor();
  });
}

MC_Box_Shaking_1036::MC_Box_Shaking_1036() {
  stopAt(*this, 1);
  cueAt(*this, 2, kTwoUp, "boxShake");
  // Ten passes of the shake, the sound on the first of every ten.
  addFrameScript(12, [this] {
    stop();
    auto* s = scene(*this, kTwoUp);
    if (!s) return;
    if (++s->laughCnt == 10) {
      s->laughCnt = 0;
      gotoAndPlay(2);
    } else {
      gotoAndPlay("s1");
    }
  });
}

Babystnd_Shoking_1024::Babystnd_Shoking_1024() {
  cueAt(*this, 4, kThreeUp, "tovi_shocked");
  addFrameScript(21, [this] {
    stop();
    if (auto* s = scene(*this, kThreeUp)) s->afterExp();
  });
}

Babystnd3_4_Talk_To_User_Do_U_Knw_1025::Babystnd3_4_Talk_To_User_Do_U_Knw_1025() {
  cueAt(*this, 4, kThreeUp, "toviSays_whatInBox");
  addFrameScript(53, [this] {
    stop();
    auto* owner = machinery::ownerAt(*this, kThreeUp, kTalkOwners);
    if (!owner) return;
    if (auto* s = scene(*this, kThreeUp)) {
      s->afterExp();
    } else {
      owner->callLevel("afterToviWakeUp");
    }
  });
}

void registerStep2Clips(engine::ModuleRegistrar& r) {
  r.registerClass<Mc_Open_Door_1031>("Mc_Open_Door_1031");
  r.registerClass<Babystnd_Open_1021>("Babystnd_Open_1021");
  r.registerClass<MC_Box_Shaking_1036>("MC_Box_Shaking_1036");
  r.registerClass<Babystnd_Shoking_1024>("Babystnd_Shoking_1024");
  r.registerClass<Babystnd3_4_Talk_To_User_Do_U_Knw_1025>("Babystnd3_4_Talk_To_User_Do_U_Knw_1025");
}

}  // namespace zorbo::clips
