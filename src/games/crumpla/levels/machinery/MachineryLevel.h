#pragma once

#include <string>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/machinery/LevelMachinery.h"

namespace crumpla::machinery {

// The shape of every tea-party level class: its machinery, made with the
// level's row of the level table and its hooks, runs on the level's frame
// ticks and taps; the level sets up its starting scene once the machinery
// has started. What the level's clips call on every level forwards to the
// machinery here.
class MachineryLevel : public Step_Crumpla {
 public:
  void init() override {
    Step_Crumpla::init();
    m_.init();
    setInitState();
  }
  // The tapped object's instance name goes to the machinery's tap handler.
  void onDown(engine::MouseEvent& e) override {
    auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
    m_.onDown(target ? target->name() : std::string());
  }
  void onEnter(engine::Event&) override { m_.onEnter(); }

  LevelMachinery& machinery() { return m_; }

  // --- what the clips call ---
  void showHint(const std::string& label) { m_.showHint(label); }
  void actHint() { m_.actHint(); }
  void SetHand() { m_.SetHand(); }
  void playEffects(const std::string& cue) { m_.playEffects(cue); }
  engine::MovieClip* clip(const std::string& path) const { return m_.clip(path); }

 protected:
  MachineryLevel(const LevelParams& params, LevelMachinery::Hooks hooks)
      : m_(*this, params, std::move(hooks)) {}

  // The level's starting scene, after the machinery's start.
  virtual void setInitState() = 0;

  LevelMachinery m_;
};

}  // namespace crumpla::machinery
