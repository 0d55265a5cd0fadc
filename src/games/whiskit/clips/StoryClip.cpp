/*
 * Connects the shared clip scripts to a running level. For a clip and the owner named by its
 * frame, the game object climbs to the level above, checks its number and wraps it in a stage; the
 * script's steps then reach sounds, counters, hints and level calls through that stage. Frames
 * owned by the win screen get no stage, because the clip plays there without a level. A stage
 * keeps plain references to its level, so it must not outlive it.
 */
#include "games/whiskit/clips/StoryClip.h"

#include <memory>

#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::clips {

namespace {

using common::levels::ClipStage;

class Stage : public ClipStage {
 public:
  Stage(engine::DisplayObject& object, machinery::LevelHost& host)
      : object_(object), host_(host), m_(host.machinery()) {}

  engine::DisplayObject& level() override { return object_; }
  void playEffects(const std::string& cue) override { host_.playEffects(cue); }
  bool callLevel(const std::string& method) override { return host_.callLevel(method); }
  engine::DisplayObject* find(const std::string& path) override { return m_.probe(path); }
  int* counter(std::string_view name) override { return host_.counter(name); }
  void set(std::string_view name, int value) override {
    // This flag lives in the machinery as a bool, so any nonzero value sets it; other names go to
    // the base class.
    if (name == "toviHintCalled")
      m_.toviHintCalled = value != 0;
    else
      ClipStage::set(name, value);
  }
  void showHint(const std::string& key) override { m_.showHint(key); }
  void hintAt(double x, double y) override { m_.setHintPos(x, y); }
  void mirrorHint() override {
    if (auto* bubble = m_.find("hint")) bubble->setScaleX(-bubble->scaleX());
    // The demand inside turns with it, so that its words still read from
    // left to right.
    if (auto* demand = m_.find("hint.hint")) demand->setScaleX(-demand->scaleX());
  }
  void calm() override { m_.responseTime = 0; }
  void think(const std::string& key) override { m_.showThinking(key); }

 private:
  engine::DisplayObject& object_;
  machinery::LevelHost& host_;
  machinery::LevelMachinery& m_;
};

class WhiskitGame : public common::levels::ClipGame {
 public:
  std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                   const Owner& owner) const override {
    if (owner.level == kOnWinScreen) return nullptr;
    auto* host = common::levels::owningLevel<machinery::LevelHost>(clip, owner.up);
    // A level of another number counts as no level: a frame owned by level 2 gets no stage when
    // its clip sits in level 3.
    if (!host || host->machinery().params().level != owner.level) return nullptr;
    auto* object = dynamic_cast<engine::DisplayObject*>(host);
    return object ? std::make_unique<Stage>(*object, *host) : nullptr;
  }
  // A frame for a level plays only where that level holds the clip.
  bool plays(const engine::MovieClip& clip, const Owner& owner) const override {
    // Level 0 ties the frame to no level, so it plays wherever the clip is.
    if (owner.level == 0) return true;
    if (owner.level != kOnWinScreen) return stage(clip, owner) != nullptr;
    auto* holder = clip.parent();
    return holder && dynamic_cast<YouWin_Whiskit*>(holder->parent());
  }
  void stopSound(int id) const override { effects::stop(id); }
  void playSound(int id) const override { effects::play(id); }
};

}  // namespace

const common::levels::ClipGame& clipGame() {
  // Built on first use and then shared, so clips and registration refer to the same object.
  static const WhiskitGame game;
  return game;
}

void registerScripts(engine::ModuleRegistrar& r, const std::vector<ClipScript>& scripts) {
  common::levels::registerScripts(r, clipGame(), scripts);
}

}  // namespace whiskit::clips
