#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/input/Pointer.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Construction.h"
#include "engine/runtime/Random.h"
#include "engine/script/StateRegistry.h"

namespace engine {

class Stage;
class MovieClip;
class Domain;
class Scheduler;
class SoundMixer;
class DisplayObject;

// The path of step 1's walk from the stage down, and references to the top
// of it once pinned.
struct AdvancePath {
  std::vector<DisplayObject*> objects;
  std::vector<std::shared_ptr<Object>> pins;
};

struct RuntimeOptions {
  int stageWidth = 800;
  int stageHeight = 480;
  // The window size headless runs pretend to have.
  int windowWidth = 800;
  int windowHeight = 480;
  std::uint64_t seed = 1;
  // Echo console lines to standard output.
  bool echoConsole = true;
};

// The player: stage, clock, tick, input, error hooks and the registries that
// events and clips need. Exactly one runtime is current on a thread; it is
// made current by its constructor and stays so until it is destroyed.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; throws std::logic_error when there is none.
  static Runtime& current();
  static Runtime* currentOrNull();

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stageShared() const { return stage_; }
  // The application object: activate, deactivate and key events.
  EventDispatcher& application() { return *application_; }
  // The root code space; modules get child spaces of it.
  const std::shared_ptr<Domain>& rootDomain() const { return rootDomain_; }

  // One tick: (1) playing clips advance, (2) enter-frame, (3) frame actions,
  // (4) exit-frame, (5) timers and tweens due, (6) render hook.
  void tick();
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }
  std::uint64_t tickCount() const { return tickCount_; }
  TimeUnits now() const { return now_; }
  // Milliseconds since start, as an integer.
  std::int64_t getTimer() const { return now_ / kUnitsPerMs; }
  void setClockSource(std::unique_ptr<ClockSource> source);

  // Work to run on the frame loop between ticks (completions of I/O).
  void post(std::function<void()> task);
  void runPosted();
  // Services that poll the operating system (network, sockets) register here;
  // every hook runs at the start of each tick, before posted work.
  std::uint64_t addPollHook(std::function<void()> hook);
  void removePollHook(std::uint64_t id);

  // Called at step 6 of every tick when set.
  void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
  // A handler asks for what it changed to be shown at once rather than with
  // the next tick (a finger dragging something); a window draws as soon as
  // the input event that asked has been handled.
  void requestRedraw() { redrawRequested_ = true; }
  // Whether a redraw was asked for since the last call; the request is used up.
  bool takeRedrawRequest() { return std::exchange(redrawRequested_, false); }

  Pointer& pointer() { return pointer_; }
  // Key events go to the focus (bubbling to the stage), then to the
  // application object; returns false when a listener prevented the default.
  bool keyDown(unsigned keyCode, unsigned charCode = 0);
  bool keyUp(unsigned keyCode, unsigned charCode = 0);
  void activate();
  void deactivate();

  // Errors that escape a handler: the source's code space hears first, then
  // its parents up to the root; unhandled ones are printed to the console.
  void reportError(std::exception_ptr error, const std::string& where, const Object* source);
  void reportError(const std::string& errorType, const std::string& message,
                   const std::string& where, const Object* source, int errorID = 0);
  // Runs fn guarded: an escaping exception is reported, never rethrown.
  void guard(const std::string& where, const Object* source, const std::function<void()>& fn);
  // The same, with the description built only when something fails.
  template <class Where, class Fn>
  void guardLazy(Where&& where, const Object* source, Fn&& fn) {
    try {
      fn();
    } catch (...) {
      reportError(std::current_exception(), where(), source);
    }
  }

  Console& console() { return console_; }
  // Named values that scripts read: games register their shared state here
  // ("Pannik.currentLevel") and their sound controllers' channels in sounds()
  // ("Pannik.MUSIC_BG.playing").
  StateRegistry& state() { return state_; }
  StateRegistry& sounds() { return sounds_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return *scheduler_; }
  SoundMixer& sound() { return *sound_; }
  void setSoundMixer(std::unique_ptr<SoundMixer> mixer);

  std::string nextInstanceName();

  // --- used by the event system and clips ---
  void registerBroadcast(EventDispatcher* d, const std::string& type);
  void unregisterBroadcast(EventDispatcher* d, const std::string& type);
  void forgetDispatcher(EventDispatcher* d);
  void noteFreshClip(MovieClip* clip);
  // A clip whose frame entered in this tick's step 1 has an action or a stop.
  void noteWaitingClip(MovieClip* clip);
  void forgetClip(MovieClip* clip);
  std::vector<ConstructionContext*>& constructionStack() { return constructionStack_; }

 private:
  struct BroadcastList {
    std::vector<std::pair<std::uint64_t, EventDispatcher*>> order;  // (serial, dispatcher)
    std::unordered_map<EventDispatcher*, std::uint64_t> live;
  };
  void broadcast(const char* type);
  void advanceClips();
  void runFrameActions();

  RuntimeOptions options_;
  Runtime* previous_ = nullptr;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<EventDispatcher> application_;
  std::shared_ptr<Domain> rootDomain_;
  std::unique_ptr<ClockSource> clockSource_;
  std::uint64_t tickCount_ = 0;
  TimeUnits now_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> pollHooks_;
  std::uint64_t pollHookSerial_ = 0;
  std::function<void()> renderHook_;
  bool redrawRequested_ = false;
  Pointer pointer_;
  Console console_;
  StateRegistry state_;
  StateRegistry sounds_;
  Random random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SoundMixer> sound_;
  std::uint64_t instanceCounter_ = 0;
  std::uint64_t broadcastSerial_ = 0;
  BroadcastList enterFrame_;
  BroadcastList exitFrame_;
  // Clips for the next frame-action step; an entry is null once its clip is gone.
  std::vector<MovieClip*> freshClips_;
  AdvancePath advancePath_;  // reused by step 1's walk
  std::vector<MovieClip*> waitingClips_;
  // Clips given an action for their entered frame while step 3 runs, each
  // with the clip whose action was running then.
  struct LateClip {
    std::weak_ptr<Object> clip;
    std::weak_ptr<const Object> during;
  };
  std::vector<LateClip> lateClips_;
  const MovieClip* runningAction_ = nullptr;  // set while step 3 runs an action
  std::uint64_t actionPass_ = 0;
  std::vector<ConstructionContext*> constructionStack_;
};

}  // namespace engine
