#include "engine/anim/Scheduler.h"

#include <algorithm>

#include "engine/anim/Timer.h"
#include "engine/anim/Tween.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Scheduler::Scheduler(Runtime& runtime)
    : runtime_(runtime), link_(std::make_shared<Link>(Link{this})) {}

Scheduler::~Scheduler() {
  // Expire the link first: timers and tweens released below must not call back.
  link_.reset();
  auto timers = std::move(timers_);
  auto tweens = std::move(tweens_);
  for (auto& e : timers) e.item->detachedByScheduler();
  for (auto& e : tweens) e.item->detachedByScheduler();
}

void Scheduler::add(Timer& timer) {
  remove(timer);
  timers_.push_back({&timer, timer.strongRef(), ++serial_});
}

void Scheduler::remove(Timer& timer) {
  std::erase_if(timers_, [&](const Entry<Timer>& e) { return e.item == &timer; });
}

void Scheduler::add(Tween& tween) {
  remove(tween);
  tweens_.push_back({&tween, tween.strongRef(), ++serial_});
}

void Scheduler::remove(Tween& tween) {
  std::erase_if(tweens_, [&](const Entry<Tween>& e) { return e.item == &tween; });
}

bool Scheduler::holds(const Tween* tween, std::uint64_t serial) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Entry<Tween>& e) { return e.item == tween && e.serial == serial; });
}

void Scheduler::advanceTo(TimeUnits now) {
  if (advancing_) return;  // a handler cannot run the clock from inside the clock
  advancing_ = true;
  fireDueTimers(now);
  updateTweens(now);
  advancing_ = false;
}

void Scheduler::fireDueTimers(TimeUnits now) {
  // One event at a time: a handler may start, stop or retime any timer, so
  // the earliest due event is looked up again after each one.
  for (;;) {
    const Entry<Timer>* best = nullptr;
    TimeUnits bestDue = 0;
    for (const auto& e : timers_) {
      const TimeUnits due = e.item->nextDue();
      if (due > now) continue;
      if (!best || due < bestDue || (due == bestDue && e.serial < best->serial)) {
        best = &e;
        bestDue = due;
      }
    }
    if (!best) return;
    Timer* timer = best->item;
    std::shared_ptr<Object> keep = best->keep;  // alive through its own events
    // fire() counts the event before it sends anything, so the same event is
    // never due twice and the loop ends.
    runtime_.guard("timer event", timer, [timer] { timer->fire(); });
  }
}

void Scheduler::updateTweens(TimeUnits now) {
  // Tweens started during this pass are at their beginning already.
  const auto snapshot = tweens_;
  for (const auto& e : snapshot) {
    if (!holds(e.item, e.serial)) continue;  // stopped, restarted or gone meanwhile
    Tween* tween = e.item;
    runtime_.guard("tween", tween, [tween, now] { tween->update(now); });
  }
}

}  // namespace engine
