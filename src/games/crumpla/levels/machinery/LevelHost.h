#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/machinery/LevelMachinery.h"

namespace crumpla::machinery {

// A tea-party level as its container and its clips see it: the container's
// calls run the machinery the level holds, in its fixed order, and the
// clips reach that machinery and the steps of it they call on every level.
class LevelHost : public Step_Crumpla {
 public:
  virtual LevelMachinery& machinery() = 0;
  virtual const LevelMachinery& machinery() const = 0;

  // The machinery's start, which ends with the level's starting scene.
  void init() override {
    Step_Crumpla::init();
    machinery().init();
  }
  void onDown(engine::MouseEvent& e) override { machinery().onDown(e); }
  void onEnter(engine::Event&) override { machinery().onEnter(); }

  // --- what the clips call ---
  void showHint(const std::string& label) { machinery().showHint(label); }
  void actHint() { machinery().actHint(); }
  void SetHand() { machinery().SetHand(); }
  void playEffects(const std::string& cue) { machinery().playEffects(cue); }
  engine::MovieClip* clip(const std::string& path) const { return machinery().clip(path); }
};

}  // namespace crumpla::machinery
