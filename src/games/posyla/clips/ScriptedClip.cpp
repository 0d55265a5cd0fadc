/*
 * Turns table rows into movie clips whose frames run lists of acts. registerScripts() installs a
 * factory for each symbol; the clip it builds hooks one callback per listed frame, and run()
 * carries out that frame's acts in order through runOne(). The level is looked up anew for each
 * act, since an earlier act may have moved the clip, and acts that need a level do nothing without
 * one.
 */
#include "games/posyla/clips/ScriptedClip.h"

#include <memory>

#include "games/common/levels/ClipCallbacks.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/machinery/LevelMachinery.h"

namespace posyla::clips {

using machinery::LevelMachinery;

namespace {

// A clip whose frame actions come from its table row.
class ScriptedClip : public engine::MovieClip {
 public:
  ScriptedClip(int level, const ClipScript& script) : level_(level), up_(script.up) {
    // Each callback holds its own copy of the acts, so the script passed in need not outlive the
    // constructor.
    for (const FrameActs& frame : script.frames)
      addFrameScript(frame.frame, [this, acts = frame.acts] { run(acts); });
  }

 private:
  // The level that holds the clip, when it is one of the clip's own kind.
  LevelMachinery* owner() const {
    if (up_ <= 0) return nullptr;
    // Being the right number of parents up is not enough: the level's number must match too, or
    // the clip gets no level.
    auto* level = common::levels::levelAt<LevelMachinery>(*this, up_);
    return level && level->params().level == level_ ? level : nullptr;
  }

  void run(const std::vector<Act>& acts) {
    // A callback may take the clip off its holder: it lives until its frame is done.
    const std::shared_ptr<engine::Object> keep = shared_from_this();
    for (const Act& act : acts) {
      if (!runOne(act)) return;
    }
  }

  // One action; false when the clip left its holder (nothing more runs).
  bool runOne(const Act& act) {
    LevelMachinery* level = owner();
    engine::MovieClip* holder = parent() ? parent()->asMovieClip() : nullptr;
    switch (act.kind) {
      case Act::Stop:
        stop();
        break;
      case Act::Cue:
        if (level) level->playEffects(act.text);
        break;
      case Act::StopSound:
        if (Posyla::soundController) Posyla::soundController->stopSound(act.n);
        break;
      case Act::HolderTo:
        if (holder) holder->gotoAndStop(act.text);
        // Moving the holder to another frame may take this clip off it, so the list ends here even
        // if there was no holder. Acts written after this one in the same list never run.
        return false;
      case Act::HolderFrame:
        if (holder) holder->gotoAndStop(act.n);
        return false;
      case Act::OuterTo:
        if (auto* outer = holder && holder->parent() ? holder->parent()->asMovieClip() : nullptr)
          outer->gotoAndStop(act.text);
        return false;
      case Act::Call:
        if (level) level->callLevel(act.text);
        // The level's operation may have removed this clip; the remaining acts run only if it
        // still has a parent.
        return parent() != nullptr;
      case Act::ChildTo:
        if (level) level->to(act.text, act.text2);
        break;
      case Act::ChildFrame:
        if (level) level->toFrame(act.text, act.n);
        break;
      case Act::ChildNext:
        if (auto* c = level ? level->clip(act.text) : nullptr)
          c->gotoAndStop(c->currentFrame() + 1);
        break;
      case Act::ChildShow:
        if (level) level->show(act.text);
        break;
      case Act::LevelPlay:
        if (level) level->gotoAndPlay(act.n);
        break;
      case Act::RaiseBubble:
        if (level) (act.n == 1 ? level->showBubble1 : level->showBubble) = true;
        break;
      case Act::CountPasses:
        // The test is for equality, so the nested acts run on one pass only: with n = 3 and
        // loopCnt starting at 0, passes one and two just count and the third runs them. A later
        // pass makes it 4 and does nothing until ResetCount sets it back to 0.
        if (level && ++level->loopCnt == act.n) run(act.then);
        break;
      case Act::AtCount:
        if (level && level->loopCnt == act.n) run(act.then);
        break;
      case Act::Children:
        setMouseChildren(act.n == 1);
        break;
      case Act::Pointer:
        setMouseEnabled(act.n == 1);
        break;
      case Act::ResetCount:
        if (level) level->loopCnt = 0;
        break;
    }
    return true;
  }

  int level_;
  int up_;
};

}  // namespace

void registerScripts(engine::ModuleRegistrar& r, int level,
                     const std::vector<ClipScript>& scripts) {
  for (const ClipScript& script : scripts) {
    // The script is captured by value because the factory is called after this loop, and maybe
    // after the caller's table, is gone. Clips are made with make_shared, which run() relies on
    // when it calls shared_from_this().
    r.registerClass(script.symbol, [level, script] {
      return std::static_pointer_cast<engine::Object>(
          std::make_shared<ScriptedClip>(level, script));
    });
  }
}

}  // namespace posyla::clips
