#pragma once

#include <span>
#include <string>

#include "engine/display/MovieClip.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/machinery/LevelHooks.h"
#include "games/crumpla/levels/machinery/LevelMachinery.h"
#include "games/crumpla/levels/machinery/LevelParams.h"

namespace crumpla::machinery {

// A tea-party level as its container and its clips see it: it holds the
// machinery, made with the level's values and the level itself as the
// hooks; the container's calls run that machinery, in its fixed order, and
// the clips reach it and the steps of it they call on every level.
class LevelHost : public Step_Crumpla, public LevelHooks {
 public:
  LevelMachinery& machinery() { return m; }
  const LevelMachinery& machinery() const { return m; }

  // The machinery's start, which ends with the level's starting scene.
  void init() override {
    Step_Crumpla::init();
    m.init();
  }
  void onDown(engine::MouseEvent& e) override { m.onDown(e); }
  void onEnter(engine::Event&) override { m.onEnter(); }

  // --- what the clips call ---
  void showHint(const std::string& label) { m.showHint(label); }
  void actHint() { m.actHint(); }
  void SetHand() { m.SetHand(); }
  void playEffects(const std::string& cue) { m.playEffects(cue); }
  engine::MovieClip* clip(const std::string& path) const { return m.clip(path); }

  std::span<const Cue> cues() const override { return cues_; }

  LevelMachinery m;

 protected:
  LevelHost(const LevelParams& params, std::span<const Cue> cues)
      : m(*this, params, *this), cues_(cues) {}

 private:
  std::span<const Cue> cues_;
};

}  // namespace crumpla::machinery
