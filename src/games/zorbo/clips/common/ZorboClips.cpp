/*
 * Connects the shared clip scripts to this game. For a clip and its owner, ZorboGame looks up the
 * holding screen or level and wraps it in a stage, through which the script's steps play cues,
 * call methods and reach counters. Sounds given by id bypass the stage and go straight to the
 * global sound controller.
 */
#include "games/zorbo/clips/common/ZorboClips.h"

#include <memory>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/BathRoom_Zorbo.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/levels/LeavingRoom_Zorbo.h"
#include "games/zorbo/levels/Step1_Zorbo.h"
#include "games/zorbo/levels/Step2_Zorbo.h"
#include "games/zorbo/levels/Step3_Zorbo.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "games/zorbo/levels/Step6_Zorbo.h"
#include "games/zorbo/levels/Step7_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"

namespace zorbo::clips {

namespace {

using common::levels::ClipStage;

// An activity's counters are its own, by name.
template <class Scene>
class Stage : public common::levels::LevelStage<Scene> {
 public:
  using common::levels::LevelStage<Scene>::LevelStage;
  // Returns a pointer into the level, so a step changes the level's own count. The `requires`
  // checks are settled at compile time, which lets one template serve levels with or without these
  // members. "loopCnt" is looked for in `m` first; a name that nobody knows gives null.
  int* counter(std::string_view name) override {
    if constexpr (requires { this->level_.m.loopCnt; })
      if (name == "loopCnt") return &this->level_.m.loopCnt;
    if constexpr (requires { this->level_.counter(name); }) return this->level_.counter(name);
    return nullptr;
  }
};

// The title screen: its cues, and the end of the heroine's call.
class WelcomeStage : public ClipStage {
 public:
  explicit WelcomeStage(Welcome_Zorbo& screen) : screen_(screen) {}
  engine::DisplayObject& level() override { return screen_; }
  void playEffects(const std::string& cue) override { screen_.playEffects(cue); }
  // The result tells whether the method was known here; any name but this one is refused without
  // effect.
  bool callLevel(const std::string& method) override {
    if (method != "callNextActivity") return false;
    screen_.callNextActivity();
    return true;
  }
  engine::DisplayObject* find(const std::string&) override { return nullptr; }

 private:
  Welcome_Zorbo& screen_;
};

class ZorboGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    // The title screen is not a level, so it gets its own stage; null means that no such screen
    // sits `up` parents above the clip.
    if (owner.level == kWelcome) {
      auto* screen = common::levels::owningLevel<Welcome_Zorbo>(clip, owner.up);
      return screen ? std::make_unique<WelcomeStage>(*screen) : nullptr;
    }
    // The classes follow the order of Activity, from kStep1 = 1 to kLivingRoom = 11, where
    // LeavingRoom_Zorbo stands; a change to one list must be matched in the other.
    return common::levels::stageOfLevel<Stage, Step1_Zorbo, Step2_Zorbo, Step3_Zorbo, Step4_Zorbo,
                                        Step5_Zorbo, Step6_Zorbo, Step7_Zorbo, Kitchen_Zorbo,
                                        BathRoom_Zorbo, BedRoom_Zorbo, LeavingRoom_Zorbo>(clip,
                                                                                          owner);
  }
  // Only a win-screen frame can be refused here. For other owners the answer is true even when the
  // level is not found, so a clip still does its own steps, such as stopping.
  bool plays(const engine::MovieClip& clip, const Owner& owner) const override {
    return owner.level != kWinScreen ||
           common::levels::owningLevel<YouWin_Zorbo>(clip, owner.up) != nullptr;
  }
  void stopSound(int id) const override {
    // Without a sound controller the request is dropped silently, here and in playSound.
    if (auto* s = Zorbo::soundController.get()) s->stopSound(id);
  }
  void playSound(int id) const override {
    if (auto* s = Zorbo::soundController.get()) s->playSound(id);
  }
};

}  // namespace

const common::levels::ClipGame& clipGame() {
  // Built on the first call and kept until the program ends, so references to it stay valid; it
  // holds no data of its own.
  static const ZorboGame game;
  return game;
}

}  // namespace zorbo::clips
