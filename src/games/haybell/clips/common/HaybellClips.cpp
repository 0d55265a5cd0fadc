/*
 * Connects the clip scripts to this game's levels and sounds. For a clip and its owner, the game
 * object looks up the level and wraps it in a stage, through which a script reaches the level's
 * counters by name. Sounds are stopped through the class-wide sound controller.
 */
#include "games/haybell/clips/common/HaybellClips.h"

#include <memory>

#include "games/haybell/Haybell.h"
#include "games/haybell/levels/Step1_Haybell.h"
#include "games/haybell/levels/Step2_Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"

namespace haybell::clips {

namespace {

using common::levels::ClipStage;

template <class Level>
class Stage : public common::levels::LevelStage<Level> {
 public:
  using common::levels::LevelStage<Level>::LevelStage;

  // loopCnt1 must exist in every level class used here. The other counters are compiled in only
  // where the class has such a field, so asking a level for one it lacks gives null.
  int* counter(std::string_view name) override {
    if (name == "loopCnt1") return &level_.loopCnt1;
    if constexpr (requires { level_.drinkCnt; })
      if (name == "drinkCnt") return &level_.drinkCnt;
    if constexpr (requires { level_.drinkH; })
      if (name == "drinkH") return &level_.drinkH;
    if constexpr (requires { level_.eatDuck; })
      if (name == "eatDuck") return &level_.eatDuck;
    if constexpr (requires { level_.eatHen; })
      if (name == "eatHen") return &level_.eatHen;
    if constexpr (requires { level_.walkHen; })
      if (name == "walkHen") return &level_.walkHen;
    return nullptr;
  }

 private:
  using common::levels::LevelStage<Level>::level_;
};

// Passes a failed lookup on as a null stage, so the callers need no check of their own.
template <class Level>
std::unique_ptr<ClipStage> stageOf(Level* level) {
  return level ? std::make_unique<Stage<Level>>(*level) : nullptr;
}

class HaybellGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    using common::levels::owningLevel;
    switch (owner.level) {
      case 1:
        return stageOf(owningLevel<Step1_Haybell>(clip, owner.up));
      case 2:
        return stageOf(owningLevel<Step2_Haybell>(clip, owner.up));
      case 3:
        return stageOf(owningLevel<Step3_Haybell>(clip, owner.up));
      // The level's class is not known beforehand, so the casts are tried in turn; a level of none
      // of these classes ends as a null stage.
      case kAnyLevel: {
        auto* level = owningLevel<common::levels::LevelHost>(clip, owner.up);
        if (auto* l1 = dynamic_cast<Step1_Haybell*>(level)) return stageOf(l1);
        if (auto* l2 = dynamic_cast<Step2_Haybell*>(level)) return stageOf(l2);
        return stageOf(dynamic_cast<Step3_Haybell*>(level));
      }
      default:
        return nullptr;
    }
  }
  void stopSound(int id) const override {
    // The controller is null after resetState; the request is then dropped.
    if (auto& s = Haybell::soundController) s->stopSound(id);
  }
};

}  // namespace

// One object, built at the first call and kept until the program ends, so the reference stays
// valid for the registered scripts.
const common::levels::ClipGame& clipGame() {
  static const HaybellGame game;
  return game;
}

void registerScripts(engine::ModuleRegistrar& r, std::vector<ClipScript> scripts) {
  common::levels::registerScripts(r, clipGame(), std::move(scripts));
}

}  // namespace haybell::clips
