#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Scheduler.h"
#include "engine/anim/TimerEvent.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

// A clock timer: once started it sends TimerEvent::TIMER every `delay`
// milliseconds of clock time, the k-th event after a start being due at
// start + k * delay; with a repeat count above 0 it stops after that many
// events in all and sends TimerEvent::TIMER_COMPLETE. While running it is held
// by the runtime's scheduler, so `make<Timer>(500, 1)` started and dropped
// still fires. Create timers with make<Timer>(...).
class Timer : public EventDispatcher {
 public:
  // Delays below 1 ms run as 1 ms. Throws std::invalid_argument for a
  // negative or non-finite delay.
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  // Starts counting from the current clock time; nothing if running.
  void start();
  // Stops; the count stays. Nothing if not running.
  void stop();
  // Stops and sets the count back to 0.
  void reset();

  bool running() const { return running_; }
  // Events sent since the timer was created or last reset.
  int currentCount() const { return currentCount_; }

  double delay() const { return delayMs_; }
  // A running timer starts counting again from now with the new delay.
  void setDelay(double delayMs);
  // 0 (or below) runs forever. A running timer whose count has reached the
  // new repeat count stops.
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count);

  std::string describe() const override;

 private:
  friend class Scheduler;
  TimeUnits nextDue() const { return startedAt_ + (firedSinceStart_ + 1) * period_; }
  void fire();
  void detachedByScheduler() { running_ = false; }
  void leaveScheduler();

  double delayMs_;
  TimeUnits period_;
  int repeatCount_;
  int currentCount_ = 0;
  bool running_ = false;
  TimeUnits startedAt_ = 0;
  std::int64_t firedSinceStart_ = 0;
  std::uint64_t run_ = 0;  // changes at every start and stop
  std::weak_ptr<Scheduler::Link> scheduler_;
};

}  // namespace engine
