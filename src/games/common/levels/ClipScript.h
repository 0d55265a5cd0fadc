#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/MissingPart.h"
#include "games/common/levels/SceneLookup.h"

// The one vocabulary of the games' timeline clips: a clip's script is a table
// of frames, each a list of steps run in order when the clip plays that frame,
// so that a row reads like its timeline:
//   {"Babynormaltovibreak3rdegg_683", kRig,
//    {{1, {cue("break")}}, {31, {stop(), call("eggDropBabyDone")}}}}
namespace common::levels {

// What the steps of a clip may ask of the level that holds it. Each game
// gives one over its level classes (ClipGame::stage); what a game's levels
// do not have stays without effect.
class ClipStage {
 public:
  virtual ~ClipStage() = default;

  // The level itself, for a game's own steps (see `on`).
  virtual engine::DisplayObject& level() = 0;
  // Plays or stops an effect by its cue text.
  virtual void playEffects(const std::string& cue) = 0;
  // Runs the level's operation of that name; false when it has none.
  virtual bool callLevel(const std::string& method) = 0;
  // The level's instance at `path` (dotted names below the level), or null
  // (without a word: the script says what it missed).
  virtual engine::DisplayObject* find(const std::string& path) = 0;
  virtual engine::MovieClip* clip(const std::string& path) {
    auto* o = find(path);
    return o ? o->asMovieClip() : nullptr;
  }
  // The level's counter named `name`, or null when it has none.
  virtual int* counter(std::string_view /*name*/) { return nullptr; }
  // Sets the level's counter or flag `name`.
  virtual void set(std::string_view name, int value) {
    if (int* c = counter(name)) *c = value;
  }
  // The request bubble: shows the demand `key`, moves, mirrors.
  virtual void showHint(const std::string& /*key*/) {}
  virtual void hintAt(double /*x*/, double /*y*/) {}
  virtual void mirrorHint() {}
  // The impatience count starts again.
  virtual void calm() {}
  // Shows the thinking bubble of `key` straight at its end.
  virtual void think(const std::string& /*key*/) {}

 protected:
  ClipStage() = default;
  ClipStage(const ClipStage&) = default;
  ClipStage& operator=(const ClipStage&) = default;
};

// The stage of a level class that plays cues and runs its operations by name
// (when it has them), with its instances found by its machinery (`m`, or
// `machinery()`) or by the level itself; a game's stage adds its counters
// and flags.
template <class Level>
class LevelStage : public ClipStage {
 public:
  explicit LevelStage(Level& level) : level_(level) {}

  engine::DisplayObject& level() override { return level_; }
  void playEffects(const std::string& cue) override { level_.playEffects(cue); }
  bool callLevel(const std::string& method) override {
    if constexpr (requires { level_.callLevel(method); })
      return level_.callLevel(method);
    else
      return false;
  }
  engine::DisplayObject* find(const std::string& path) override {
    if constexpr (requires { scene().probe(path); })
      return scene().probe(path);
    else
      return scene().find(path);
  }

 protected:
  Level& level_;

 private:
  decltype(auto) scene() {
    if constexpr (requires { level_.m.find(""); })
      return (level_.m);
    else if constexpr (requires { level_.machinery().find(""); })
      return (level_.machinery());
    else
      return (level_);
  }
};

// Which level a frame of a script acts on: the game's level number (0: no
// level; a game may give other numbers a meaning of its own), and how far up
// from the clip it stands; or, with `anyOf` (one bit per level number, 1 to
// 31), the first of those levels that holds the clip. Where no such level
// holds the clip, the steps that need a level are passed over (and, after
// `needsLevel`, all).
struct Owner {
  int level = 0;
  Up up = {};
  std::uint32_t anyOf = 0;
};

// Level `level` exactly `up` parents above the clip.
constexpr Owner levelUp(int level, int up) {
  return {.level = level, .up = {up, up}};
}

// Whichever of `levels` stands exactly `up` parents above the clip: the
// owner of a widget that several levels place alike.
constexpr Owner anyOfUp(std::initializer_list<int> levels, int up) {
  Owner owner{.level = 0, .up = {up, up}};
  for (int level : levels) owner.anyOf |= std::uint32_t{1} << level;
  return owner;
}

// What a game gives its clips' scripts: how they reach their level, and its
// sound controller (which the steps reach also after the level has ended).
class ClipGame {
 public:
  virtual ~ClipGame() = default;
  // The level `owner` names, when it holds `clip`; null when it does not.
  virtual std::unique_ptr<ClipStage> stage(const engine::MovieClip& clip,
                                           const Owner& owner) const = 0;
  // Whether a frame for `owner` plays at all where `clip` stands.
  virtual bool plays(const engine::MovieClip& /*clip*/, const Owner& /*owner*/) const {
    return true;
  }
  virtual void stopSound(int id) const = 0;
  virtual void playSound(int /*id*/) const {}

 protected:
  ClipGame() = default;
  ClipGame(const ClipGame&) = default;
  ClipGame& operator=(const ClipGame&) = default;
};

// The stage `Stage<Level>` of the level `owner` names, the n-th of `Levels`
// (the first is level 1), when that level holds `clip`; null otherwise.
template <template <class> class Stage, class... Levels>
std::unique_ptr<ClipStage> stageOfLevel(const engine::MovieClip& clip, const Owner& owner) {
  std::unique_ptr<ClipStage> found;
  int n = 0;
  const auto tryLevel = [&]<class Level>() {
    if (++n != owner.level) return;
    if (auto* level = owningLevel<Level>(clip, owner.up))
      found = std::make_unique<Stage<Level>>(*level);
  };
  (tryLevel.template operator()<Levels>(), ...);
  return found;
}

// One step of a frame.
struct Step {
  enum class Do {
    // --- the clip itself, its holder and the sounds (no level needed) ---
    Stop,      // the clip stays on this frame
    PlayFrom,  // the clip plays on from its frame `n` (or its label `to`)
    Rewind,    // the clip goes to its frame `n` (or its label `to`) and stops
    // (a part `name` of the clip's own is a dotted path below it: "box.lid")
    Park,      // the horizontal position of the clip (or of its own part `name`) := `x`
    Visible,   // the clip (or its own part `name`) is shown (`n` 1) or hidden (`n` 0)
    Children,  // taps reach the clip's parts (`n` 1), or only the clip (`n` 0)
    Pointer,   // the clip takes taps (`n` 1) or none (`n` 0)
    Button,    // the clip acts as one button: the hand pointer, its parts take no taps
    Cursor,    // the pointer's cursor shows (`n` 1) or hides (`n` 0)
    Start,     // the clip's own part `name` plays from its frame `n`
    Inner,     // the clip's own part `name` goes to its frame `n` and stops
    Silence,   // the effect `n` stops
    Sound,     // the effect `n` plays
    Host,      // the clip's holder goes to the label `to` (or frame `n`) and stops
    HostNext,  // the clip's holder goes one frame on and stops
    Outer,     // the holder's holder goes to the label `to` and stops
    Sibling,   // the holder's sibling `name` goes to the label `to` (or frame `n`) and stops
    // --- the level ---
    Cue,        // the level plays the cue `name`
    Call,       // the level's operation `name`
    Send,       // the level's instance `name` goes to the label `to` and stops
    Goto,       // the level's instance `name` goes to frame `n` and stops
    Next,       // the level's instance `name` goes one frame on and stops
    Play,       // the level's instance `name` plays from frame `n` (or label `to`)
    Show,       // the level's instance `name` is shown (`n` 1) or hidden (`n` 0)
    Taps,       // the level's instance `name` takes taps (`n` 1) or not (`n` 0)
    LevelPlay,  // the level plays on from its frame `n`
    Hint,       // the level shows the demand `name`
    HintAt,     // the level's bubble goes to (`x`, `y`)
    Mirror,     // the level's bubble is mirrored
    Calm,       // the level's impatience count starts again
    Think,      // the level shows the thinking key `name` straight at its end
    Set,        // the level's counter or flag `name` := `n`
    // --- counted passes of a looping clip, in a counter of the level ---
    Count,       // counter `name` counts one
    LoopUntil,   // counter `name` below `n`: the clip plays again from its frame
                 // 1 (or label `to`) and nothing more of this frame runs; else
                 // the counter goes back to 0 and the frame runs on
    CountTo,     // counter `name` counts one; when it then equals `n`, `then`
                 // runs (the count is kept: later passes count on past `n`)
    CountReset,  // counter `name` counts one; once it reaches `n` it goes back
                 // to 0 and `then` runs, else `otherwise` runs (a count left
                 // past `n` ends at the next pass)
    CountCycle,  // counter `name` counts one; when it then equals `n` it goes
                 // back to 0 and `then` runs, else `otherwise` runs (a count
                 // left past `n` never ends the cycle)
    AtCount,     // when counter `name` equals `n` (not counted), `then` runs
    Fresh,       // the first time this clip plays the step, counter `name`
                 // goes back to 0 (a count left by an earlier clip is dropped)
    When,        // the rest of the frame's list runs only while counter `name` is `n`
    Unless,      // ... only while counter `name` is not `n`
    Shows,       // ... only while the level's instance `name` shows the label `to`
    NeedsLevel,  // ... only when the frame's level holds the clip
    Attached,    // ... only while the clip still stands in its holder
    Act,         // the game's own step `act` on the level
  };
  Do what;
  std::string name = {};
  std::string to = {};
  int n = 0;
  double x = 0;
  double y = 0;
  std::vector<Step> then = {};
  std::function<void(engine::MovieClip&, ClipStage&)> act = {};
  std::vector<Step> otherwise = {};
};

// One scripted frame: its number, the level it acts on (the script's own
// when not given) and its steps.
struct ScriptFrame {
  ScriptFrame(int frame, std::vector<Step> steps) : frame(frame), steps(std::move(steps)) {}
  ScriptFrame(int frame, Owner owner, std::vector<Step> steps)
      : frame(frame), owner(owner), steps(std::move(steps)) {}
  int frame;
  std::optional<Owner> owner;
  std::vector<Step> steps;
};

// A clip's symbol, the level its frames act on, and its frames. Several
// frames of one number run in the order given.
struct ClipScript {
  ClipScript(std::string symbol, std::vector<ScriptFrame> frames)
      : symbol(std::move(symbol)), frames(std::move(frames)) {}
  ClipScript(std::string symbol, Owner owner, std::vector<ScriptFrame> frames)
      : symbol(std::move(symbol)), owner(owner), frames(std::move(frames)) {}
  std::string symbol;
  Owner owner = {};
  std::vector<ScriptFrame> frames;
};

namespace clipscript {

// How far a list of steps got.
enum class Ran { On, EndList, EndFrame };

// Runs the frames of one script on one clip; it lives as long as the clip's
// frame actions.
class Runner {
 public:
  Runner(engine::MovieClip& clip, const ClipGame& game, Owner owner,
         std::vector<ScriptFrame> frames)
      : clip_(clip), game_(game), owner_(owner), frames_(std::move(frames)) {}

  const std::vector<ScriptFrame>& frames() const { return frames_; }

  void run(int frame) {
    // A step may take the clip off its holder: it lives until its frame is done.
    const std::shared_ptr<engine::Object> keep = clip_.weak_from_this().lock();
    frame_ = frame;
    for (const ScriptFrame& row : frames_) {
      if (row.frame != frame) continue;
      const Owner owner = row.owner.value_or(owner_);
      if (!game_.plays(clip_, owner)) continue;
      std::unique_ptr<ClipStage> stage = stageOf(owner);
      if (steps(row.steps, stage.get()) == Ran::EndFrame) return;
    }
  }

 private:
  // The level `owner` names that holds the clip (the first of its `anyOf`
  // that does), or null.
  std::unique_ptr<ClipStage> stageOf(const Owner& owner) const {
    if (owner.level != 0) return game_.stage(clip_, owner);
    for (int level = 1; level < 32; ++level) {
      if ((owner.anyOf & (std::uint32_t{1} << level)) == 0) continue;
      if (auto stage = game_.stage(clip_, {.level = level, .up = owner.up})) return stage;
    }
    return nullptr;
  }

  Ran steps(const std::vector<Step>& list, ClipStage* stage) {
    for (const Step& step : list) {
      const Ran ran = one(step, stage);
      if (ran != Ran::On) return ran;
    }
    return Ran::On;
  }

  static engine::MovieClip* clipOf(engine::DisplayObject* o) {
    return o ? o->asMovieClip() : nullptr;
  }

  engine::MovieClip* holder() const { return clipOf(clip_.parent()); }

  // The clip itself, or its own part at the dotted path `part` (null, said
  // on the console, when it has none).
  engine::DisplayObject* self(const std::string& part) const {
    if (part.empty()) return &clip_;
    return said(findPath(clip_, part), part, clip_);
  }
  engine::MovieClip* ownClip(const std::string& part) const { return clipOf(self(part)); }

  // `found`, or null after a line that says the part `name` of `in` is missing.
  engine::DisplayObject* said(engine::DisplayObject* found, std::string_view name,
                              const engine::DisplayObject& in) const {
    if (!found) sayMissing("part", name, in, &clip_, frame_);
    return found;
  }
  // The level's instance `name` (null, said on the console, when it has none).
  engine::DisplayObject* part(ClipStage& level, const std::string& name) const {
    return said(level.find(name), name, level.level());
  }
  engine::MovieClip* partClip(ClipStage& level, const std::string& name) const {
    return clipOf(part(level, name));
  }

  // Steps that need no level; false when `step` is not one of them.
  bool own(const Step& step) {
    using D = Step::Do;
    switch (step.what) {
      case D::Stop:
        clip_.stop();
        return true;
      case D::PlayFrom:
        step.to.empty() ? clip_.gotoAndPlay(step.n) : clip_.gotoAndPlay(step.to);
        return true;
      case D::Rewind:
        step.to.empty() ? clip_.gotoAndStop(step.n) : clip_.gotoAndStop(step.to);
        return true;
      case D::Park:
        if (auto* o = self(step.name)) o->setX(step.x);
        return true;
      case D::Visible:
        if (auto* o = self(step.name)) o->setVisible(step.n != 0);
        return true;
      case D::Children:
        clip_.setMouseChildren(step.n != 0);
        return true;
      case D::Pointer:
        clip_.setMouseEnabled(step.n != 0);
        return true;
      case D::Button:
        asButton(clip_);
        return true;
      case D::Cursor:
        engine::Runtime::current().pointer().setCursorVisible(step.n != 0);
        return true;
      case D::Start:
        if (auto* part = ownClip(step.name)) part->gotoAndPlay(step.n);
        return true;
      case D::Inner:
        if (auto* part = ownClip(step.name)) part->gotoAndStop(step.n);
        return true;
      case D::Silence:
        game_.stopSound(step.n);
        return true;
      case D::Sound:
        game_.playSound(step.n);
        return true;
      case D::Host:
        if (auto* h = holder()) step.to.empty() ? h->gotoAndStop(step.n) : h->gotoAndStop(step.to);
        return true;
      case D::HostNext:
        if (auto* h = holder()) h->gotoAndStop(h->currentFrame() + 1);
        return true;
      case D::Outer:
        if (auto* h = holder())
          if (auto* outer = clipOf(h->parent())) outer->gotoAndStop(step.to);
        return true;
      case D::Sibling:
        if (auto* h = clip_.parent())
          if (auto* holderOfHost = h->parent())
            if (auto* sibling = clipOf(
                    said(holderOfHost->getChildByName(step.name).get(), step.name, *holderOfHost)))
              step.to.empty() ? sibling->gotoAndStop(step.n) : sibling->gotoAndStop(step.to);
        return true;
      default:
        return false;
    }
  }

  Ran one(const Step& step, ClipStage* stage) {
    using D = Step::Do;
    if (own(step)) return Ran::On;
    if (step.what == D::Attached) return clip_.parent() ? Ran::On : Ran::EndList;
    if (step.what == D::Fresh) {
      if (fresh_) return Ran::On;
      fresh_ = true;
    }
    if (!stage) return step.what == D::NeedsLevel ? Ran::EndList : Ran::On;
    ClipStage& level = *stage;
    switch (step.what) {
      case D::Cue:
        level.playEffects(step.name);
        break;
      case D::Call:
        if (!level.callLevel(step.name))
          sayMissing("callback", step.name, level.level(), &clip_, frame_);
        break;
      case D::Send:
        if (auto* c = partClip(level, step.name)) c->gotoAndStop(step.to);
        break;
      case D::Goto:
        if (auto* c = partClip(level, step.name)) c->gotoAndStop(step.n);
        break;
      case D::Next:
        if (auto* c = partClip(level, step.name)) c->gotoAndStop(c->currentFrame() + 1);
        break;
      case D::Play:
        if (auto* c = partClip(level, step.name))
          step.to.empty() ? c->gotoAndPlay(step.n) : c->gotoAndPlay(step.to);
        break;
      case D::Show:
        if (auto* o = part(level, step.name)) o->setVisible(step.n != 0);
        break;
      case D::Taps:
        if (auto* o = dynamic_cast<engine::Sprite*>(part(level, step.name)))
          o->setMouseEnabled(step.n != 0);
        break;
      case D::LevelPlay:
        if (auto* c = level.level().asMovieClip()) c->gotoAndPlay(step.n);
        break;
      case D::Hint:
        level.showHint(step.name);
        break;
      case D::HintAt:
        level.hintAt(step.x, step.y);
        break;
      case D::Mirror:
        level.mirrorHint();
        break;
      case D::Calm:
        level.calm();
        break;
      case D::Think:
        level.think(step.name);
        break;
      case D::Set:
        level.set(step.name, step.n);
        break;
      case D::Count:
        if (int* c = level.counter(step.name)) ++*c;
        break;
      case D::LoopUntil: {
        int* c = level.counter(step.name);
        if (!c) break;
        if (*c < step.n) {
          step.to.empty() ? clip_.gotoAndPlay(1) : clip_.gotoAndPlay(step.to);
          return Ran::EndFrame;
        }
        *c = 0;
        break;
      }
      case D::CountTo:
        if (int* c = level.counter(step.name); c && ++*c == step.n) return steps(step.then, stage);
        break;
      case D::CountReset: {
        int* c = level.counter(step.name);
        if (!c) break;
        if (++*c >= step.n) {
          *c = 0;
          return steps(step.then, stage);
        }
        return steps(step.otherwise, stage);
      }
      case D::CountCycle:
        if (int* c = level.counter(step.name); c && ++*c == step.n) {
          *c = 0;
          return steps(step.then, stage);
        }
        return steps(step.otherwise, stage);
      case D::AtCount:
        if (int* c = level.counter(step.name); c && *c == step.n) return steps(step.then, stage);
        break;
      case D::Fresh:
        if (int* c = level.counter(step.name)) *c = 0;
        break;
      case D::When:
      case D::Unless: {
        const int* c = level.counter(step.name);
        const bool equal = c && *c == step.n;
        if (equal != (step.what == D::When)) return Ran::EndList;
        break;
      }
      case D::Shows: {
        auto* c = partClip(level, step.name);
        if (!c || c->currentLabel() != step.to) return Ran::EndList;
        break;
      }
      case D::Act:
        if (step.act) step.act(clip_, level);
        break;
      default:
        break;
    }
    return Ran::On;
  }

  engine::MovieClip& clip_;
  const ClipGame& game_;
  Owner owner_;
  std::vector<ScriptFrame> frames_;
  int frame_ = 0;
  bool fresh_ = false;
};

}  // namespace clipscript

// Gives `clip` the frame actions of `frames` (for `owner`, unless a frame
// names its own), for a game's clip class that is more than its script.
inline void scriptClip(engine::MovieClip& clip, const ClipGame& game, Owner owner,
                       std::vector<ScriptFrame> frames) {
  auto runner = std::make_shared<clipscript::Runner>(clip, game, owner, std::move(frames));
  std::map<int, bool> numbers;
  for (const ScriptFrame& row : runner->frames()) numbers[row.frame] = true;
  for (const auto& [frame, unused] : numbers)
    clip.addFrameScript(frame, [runner, frame = frame] { runner->run(frame); });
}

// A clip that is its script and nothing more.
class ScriptedClip : public engine::MovieClip {
 public:
  ScriptedClip(const ClipGame& game, const ClipScript& script) {
    scriptClip(*this, game, script.owner, script.frames);
  }
};

// Registers one clip class per script, under its symbol's name.
inline void registerScripts(engine::ModuleRegistrar& r, const ClipGame& game,
                            std::vector<ClipScript> scripts) {
  for (ClipScript& script : scripts) {
    auto shared = std::make_shared<const ClipScript>(std::move(script));
    r.registerClass(shared->symbol, [&game, shared] {
      return std::static_pointer_cast<engine::Object>(
          std::make_shared<ScriptedClip>(game, *shared));
    });
  }
}

// --- the steps, by name, so that a script reads like its frame table (with
// the row types, so that `using namespace steps` is all a script needs) ---
namespace steps {

using common::levels::anyOfUp;
using common::levels::ClipScript;
using common::levels::levelUp;
using common::levels::Owner;
using common::levels::ScriptFrame;
using common::levels::Step;
using D = Step::Do;

inline Step stop() {
  return {D::Stop};
}
inline Step playFrom(int frame) {
  return {D::PlayFrom, {}, {}, frame};
}
inline Step playFrom(std::string label) {
  return {D::PlayFrom, {}, std::move(label)};
}
inline Step rewind(int frame) {
  return {D::Rewind, {}, {}, frame};
}
inline Step rewind(std::string label) {
  return {D::Rewind, {}, std::move(label)};
}
inline Step park(double x) {
  return {D::Park, {}, {}, 0, x};
}
inline Step park(std::string part, double x) {
  return {D::Park, std::move(part), {}, 0, x};
}
inline Step visible(bool on) {
  return {D::Visible, {}, {}, on ? 1 : 0};
}
inline Step visible(std::string part, bool on) {
  return {D::Visible, std::move(part), {}, on ? 1 : 0};
}
inline Step children(bool on) {
  return {D::Children, {}, {}, on ? 1 : 0};
}
// Taps on the clip's parts are taps on the clip.
inline Step solid() {
  return children(false);
}
inline Step pointer(bool on) {
  return {D::Pointer, {}, {}, on ? 1 : 0};
}
inline Step button() {
  return {D::Button};
}
inline Step cursor(bool on) {
  return {D::Cursor, {}, {}, on ? 1 : 0};
}
inline Step start(std::string part, int frame) {
  return {D::Start, std::move(part), {}, frame};
}
inline Step inner(std::string part, int frame) {
  return {D::Inner, std::move(part), {}, frame};
}
inline Step silence(int effect) {
  return {D::Silence, {}, {}, effect};
}
inline Step sound(int effect) {
  return {D::Sound, {}, {}, effect};
}
inline Step host(std::string label) {
  return {D::Host, {}, std::move(label)};
}
inline Step hostFrame(int frame) {
  return {D::Host, {}, {}, frame};
}
inline Step hostNext() {
  return {D::HostNext};
}
inline Step outer(std::string label) {
  return {D::Outer, {}, std::move(label)};
}
inline Step sibling(std::string name, std::string label) {
  return {D::Sibling, std::move(name), std::move(label)};
}
inline Step sibling(std::string name, int frame) {
  return {D::Sibling, std::move(name), {}, frame};
}

inline Step cue(std::string c) {
  return {D::Cue, std::move(c)};
}
inline Step call(std::string method) {
  return {D::Call, std::move(method)};
}
inline Step send(std::string instance, std::string label) {
  return {D::Send, std::move(instance), std::move(label)};
}
inline Step frame(std::string instance, int n) {
  return {D::Goto, std::move(instance), {}, n};
}
inline Step next(std::string instance) {
  return {D::Next, std::move(instance)};
}
inline Step play(std::string instance, int n) {
  return {D::Play, std::move(instance), {}, n};
}
inline Step play(std::string instance, std::string label) {
  return {D::Play, std::move(instance), std::move(label)};
}
inline Step show(std::string instance, bool shown = true) {
  return {D::Show, std::move(instance), {}, shown ? 1 : 0};
}
inline Step taps(std::string instance, bool on = true) {
  return {D::Taps, std::move(instance), {}, on ? 1 : 0};
}
inline Step levelPlay(int n) {
  return {D::LevelPlay, {}, {}, n};
}
inline Step hint(std::string key) {
  return {D::Hint, std::move(key)};
}
inline Step hintAt(double x, double y) {
  return {D::HintAt, {}, {}, 0, x, y};
}
inline Step mirror() {
  return {D::Mirror};
}
inline Step calm() {
  return {D::Calm};
}
inline Step think(std::string key) {
  return {D::Think, std::move(key)};
}
inline Step set(std::string field, int value) {
  return {D::Set, std::move(field), {}, value};
}

inline Step count(std::string counter) {
  return {D::Count, std::move(counter)};
}
inline Step loopUntil(std::string counter, int times, std::string fromLabel = {}) {
  return {D::LoopUntil, std::move(counter), std::move(fromLabel), times};
}
inline Step countTo(std::string counter, int bound, std::vector<Step> then) {
  return {D::CountTo, std::move(counter), {}, bound, 0, 0, std::move(then)};
}
inline Step countReset(std::string counter, int bound, std::vector<Step> then,
                       std::vector<Step> otherwise = {}) {
  return {D::CountReset,       std::move(counter), {}, bound, 0, 0, std::move(then), {},
          std::move(otherwise)};
}
inline Step countCycle(std::string counter, int bound, std::vector<Step> then,
                       std::vector<Step> otherwise) {
  return {D::CountCycle,       std::move(counter), {}, bound, 0, 0, std::move(then), {},
          std::move(otherwise)};
}
inline Step atCount(std::string counter, int bound, std::vector<Step> then) {
  return {D::AtCount, std::move(counter), {}, bound, 0, 0, std::move(then)};
}
inline Step fresh(std::string counter) {
  return {D::Fresh, std::move(counter)};
}
inline Step when(std::string counter, int value) {
  return {D::When, std::move(counter), {}, value};
}
inline Step unless(std::string counter, int value) {
  return {D::Unless, std::move(counter), {}, value};
}
inline Step needsLevel() {
  return {D::NeedsLevel};
}
inline Step attached() {
  return {D::Attached};
}
inline Step shows(std::string instance, std::string label) {
  return {D::Shows, std::move(instance), std::move(label)};
}

// The same steps at each of `frames`.
inline std::vector<ScriptFrame> atEach(std::initializer_list<int> frames,
                                       const std::vector<Step>& steps) {
  std::vector<ScriptFrame> script;
  for (int frame : frames) script.push_back({frame, steps});
  return script;
}

// The frames of the parts of one script, one part after the other.
template <class... Parts>
std::vector<ScriptFrame> joined(std::vector<ScriptFrame> first, Parts... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

// A step of the game's own on the level, when it is of class `Level`:
// `act(level)` or `act(clip, level)`.
template <class Level, class Act>
Step on(Act act) {
  return {D::Act,
          {},
          {},
          0,
          0,
          0,
          {},
          [act = std::move(act)](engine::MovieClip& clip, ClipStage& stage) {
            auto* level = dynamic_cast<Level*>(&stage.level());
            if (!level) return;
            if constexpr (std::is_invocable_v<Act&, engine::MovieClip&, Level&>)
              act(clip, *level);
            else
              act(*level);
          }};
}

}  // namespace steps

}  // namespace common::levels
