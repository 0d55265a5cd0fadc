/*
 * Lets the table-driven clip scripts reach Posyla's levels by name. stage() climbs from a clip to
 * its level and wraps it in a Stage, which turns the names used in the tables into pointers to
 * that level's own fields. The counters therefore live in the level and are shared by the clips
 * that name them.
 */
#include "games/posyla/clips/PosylaClips.h"

#include <memory>

#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step4_Posyla.h"
#include "games/posyla/levels/machinery/LevelHost.h"

namespace posyla::clips {

namespace {

using common::levels::ClipStage;
using machinery::LevelHost;

// What the steps reach of a level of the shared machinery (through the
// machinery it holds) or of level 4.
template <class Level>
class Stage : public common::levels::LevelStage<Level> {
 public:
  using common::levels::LevelStage<Level>::LevelStage;

  int* counter(std::string_view name) override {
    // The branch is picked at compile time because each one names members of a single level type
    // and would not compile for the other.
    if constexpr (std::is_same_v<Level, LevelHost>) {
      if (name == "loopCnt") return &level_.machinery().loopCnt;
    } else {
      if (name == "laughCount") return &level_.laughCount;
      if (name == "talkCount") return &level_.talkCount;
      if (name == "playCount") return &level_.playCount;
      if (name == "orderTime") return &level_.orderTime;
    }
    return nullptr;
  }

  void set(std::string_view name, int value) override {
    // The this-> is needed because the new variable hides the method of the same name. A name is
    // tried as a flag first, where any nonzero value means true, then as a counter; an unknown
    // name changes nothing.
    if (bool* flag = this->flag(name)) *flag = value != 0;
    if (int* c = counter(name)) *c = value;
  }

  void showHint(const std::string& key) override {
    if constexpr (!std::is_same_v<Level, LevelHost>) level_.showHint(key);
  }
  void calm() override {
    if constexpr (!std::is_same_v<Level, LevelHost>) level_.responseTime = 0;
  }

 private:
  bool* flag(std::string_view name) {
    if constexpr (std::is_same_v<Level, LevelHost>) {
      if (name == "showBubble") return &level_.machinery().showBubble;
      if (name == "showBubble1") return &level_.machinery().showBubble1;
    } else {
      if (name == "busy") return &level_.busy;
      if (name == "dadAsk") return &level_.dadAsk;
      if (name == "dadHintCalled") return &level_.dadHintCalled;
    }
    return nullptr;
  }

  using common::levels::LevelStage<Level>::level_;
};

class PosylaGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    if (owner.level == 4) {
      auto* level = common::levels::owningLevel<Step4_Posyla>(clip, owner.up);
      return level ? std::make_unique<Stage<Step4_Posyla>>(*level) : nullptr;
    }
    auto* level = common::levels::owningLevel<LevelHost>(clip, owner.up);
    // A level of the shared machinery with another number yields no stage, so a clip scripted for
    // level 2 does not act on level 3.
    if (!level || level->machinery().params().level != owner.level) return nullptr;
    return std::make_unique<Stage<LevelHost>>(*level);
  }
  void stopSound(int id) const override {
    if (Posyla::soundController) Posyla::soundController->stopSound(id);
  }
};

}  // namespace

const common::levels::ClipGame& clipGame() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for scripts that run much later.
  static const PosylaGame game;
  return game;
}

}  // namespace posyla::clips
