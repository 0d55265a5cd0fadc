#pragma once

#include <memory>
#include <span>
#include <string>

#include "games/whiskit/Step_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHooks.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"

namespace whiskit::machinery {

// The base of Whiskit's level classes. It holds the level frame `m`, made
// with the level's row of the level table and the level itself as its
// hooks; it hands the container's start, tick and taps and the clips' cues
// on to it, and gives the levels' rules their small scene helpers. A level
// says what it does differently by overriding the hooks, its start state,
// its callbacks and its clips' counters.
class Level : public Step_Whiskit, public LevelHost, public LevelHooks {
 public:
  // `cues`: the level's own cue table (it outlives the level).
  Level(const LevelParams& params, std::span<const Cue> cues);

  // The frame's start (clock, score, shared flags), then the level's own
  // start state.
  void init() override;
  void onEnter(engine::Event& e) override;
  void onDown(engine::MouseEvent& e) override;

  void playEffects(const std::string& cue) override { m.playEffects(cue); }
  // The frame's own callback (`actHint`), else the level's.
  bool callLevel(const std::string& method) override;
  std::span<const Cue> cues() const override { return cues_; }
  LevelMachinery& machinery() override { return m; }

  LevelMachinery m;

 protected:
  // The level's scene as it starts and its first demand.
  virtual void setInitState() = 0;
  // The level's own operations that its clips call by name; false when it
  // has no such operation.
  virtual bool ownCall(const std::string& method) = 0;

  // The carried copy overlaps the instance at `path` (hidden ones too).
  bool overlaps(const std::string& path) const;
  void takesTaps(const std::string& path, bool taps);
  void send(const std::string& path, const std::string& label);
  void show(const std::string& path, bool shown, double alpha = 1);
  // Tovi's copy `baby` is picked up: her voice stops, the bubble hides, the
  // Tovi in the scene goes blank and `dropPlace` takes the drop.
  Pick liftTovi(std::shared_ptr<engine::MovieClip> baby, const std::string& dropPlace);

 private:
  std::span<const Cue> cues_;
};

}  // namespace whiskit::machinery
