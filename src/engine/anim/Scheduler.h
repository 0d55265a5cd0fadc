#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Clock.h"

namespace engine {

class Runtime;
class Object;
class Timer;
class Tween;

// Clock work of a runtime: timers and tweens, run at step 5 of each tick.
// It holds every running timer and every playing tween strongly, so one that
// nobody else keeps still runs to its end.
class Scheduler {
 public:
  explicit Scheduler(Runtime& runtime);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Fires every timer event due at or before `now`, in order of due time
  // (ties in order of starting), then moves every playing tween to `now`.
  // Nothing a handler throws escapes: it is reported through the runtime.
  void advanceTo(TimeUnits now);

  Runtime& runtime() { return runtime_; }
  std::size_t runningTimers() const { return timers_.size(); }
  std::size_t playingTweens() const { return tweens_.size(); }

  // How timers and tweens reach their scheduler without outliving it: the
  // link expires when the scheduler goes.
  struct Link {
    Scheduler* scheduler;
  };
  std::weak_ptr<Link> link() const { return link_; }

  // --- used by Timer and Tween ---
  void add(Timer& timer);
  void remove(Timer& timer);
  void add(Tween& tween);
  void remove(Tween& tween);

 private:
  template <class T>
  struct Entry {
    T* item;
    std::shared_ptr<Object> keep;  // null for an object not owned by a shared_ptr
    std::uint64_t serial;
  };
  void fireDueTimers(TimeUnits now);
  void updateTweens(TimeUnits now);
  bool holds(const Tween* tween, std::uint64_t serial) const;

  Runtime& runtime_;
  std::shared_ptr<Link> link_;
  std::vector<Entry<Timer>> timers_;
  std::vector<Entry<Tween>> tweens_;
  std::uint64_t serial_ = 0;
  bool advancing_ = false;
};

}  // namespace engine
