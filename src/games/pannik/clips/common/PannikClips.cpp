/*
 * Connects the shared clip scripts to this game's levels and sounds. clipGame() hands out one
 * PannikGame, whose stage() offers the four level classes to stageOfLevel() with Stage as the
 * wrapper. Through a Stage, a script turns a counter's name into a pointer to the level's own int,
 * so a count is changed in place.
 */
#include "games/pannik/clips/common/PannikClips.h"

#include <memory>

#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step1_Pannik.h"
#include "games/pannik/levels/Step2_Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"
#include "games/pannik/levels/Step4_Pannik.h"

namespace pannik::clips {

namespace {

using common::levels::ClipStage;

// The counters of a level's own, by name.
int* ownCounter(Step1_Pannik&, std::string_view) {
  return nullptr;
}
int* ownCounter(Step2_Pannik&, std::string_view) {
  return nullptr;
}
int* ownCounter(Step3_Pannik& level, std::string_view name) {
  if (name == "lollyCnt") return &level.lollyCnt;
  return name == "teddyCnt" ? &level.teddyCnt : nullptr;
}
int* ownCounter(Step4_Pannik& level, std::string_view name) {
  if (name == "rattleCnt") return &level.rattleCnt;
  return name == "teddyCnt" ? &level.teddyCnt : nullptr;
}

template <class Level>
class Stage : public common::levels::LevelStage<Level> {
 public:
  using common::levels::LevelStage<Level>::LevelStage;

  // "waitingTime" works for every level; other names go to the ownCounter() overload for the
  // level's type. "teddyCnt" thus reaches a field of level 3 or of level 4, and gives null on
  // levels 1 and 2.
  int* counter(std::string_view name) override {
    if (name == "waitingTime") return &level_.machinery().waitingTime;
    return ownCounter(level_, name);
  }

 private:
  using common::levels::LevelStage<Level>::level_;
};

class PannikGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    return common::levels::stageOfLevel<Stage, Step1_Pannik, Step2_Pannik, Step3_Pannik,
                                        Step4_Pannik>(clip, owner);
  }
  void stopSound(int id) const override {
    if (auto& s = Pannik::soundController) s->stopSound(id);
  }
};

}  // namespace

const common::levels::ClipGame& clipGame() {
  static const PannikGame game;
  return game;
}

}  // namespace pannik::clips
