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

namespace zorbo::clips {

namespace {

using common::levels::ClipStage;

// An activity's counters are its own, by name.
template <class Scene>
class Stage : public common::levels::LevelStage<Scene> {
 public:
  using common::levels::LevelStage<Scene>::LevelStage;
  int* counter(std::string_view name) override { return this->level_.counter(name); }
};

class ZorboGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    return common::levels::stageOfLevel<Stage, Step1_Zorbo, Step2_Zorbo, Step3_Zorbo, Step4_Zorbo,
                                        Step5_Zorbo, Step6_Zorbo, Step7_Zorbo, Kitchen_Zorbo,
                                        BathRoom_Zorbo, BedRoom_Zorbo, LeavingRoom_Zorbo>(clip,
                                                                                          owner);
  }
  void stopSound(int id) const override {
    if (auto* s = Zorbo::soundController.get()) s->stopSound(id);
  }
};

}  // namespace

const common::levels::ClipGame& clipGame() {
  static const ZorboGame game;
  return game;
}

}  // namespace zorbo::clips
