/*
 * Sends timer events when the scheduler calls fire(). Events since the last start set the next due
 * time, while events since the last reset count towards the repeat limit. Starting and stopping
 * both change run_, which is how fire() notices that a handler stepped in.
 */
#include "engine/anim/Timer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
TimeUnits periodFor(double delayMs) {
  if (!std::isfinite(delayMs) || delayMs < 0)
    throw std::invalid_argument("Timer delay must be a finite number of milliseconds >= 0, got " +
                                std::to_string(delayMs));
  // A shorter period would fire many events per tick for no use.
  return std::max(unitsFromMs(delayMs), kUnitsPerMs);
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(delayMs), period_(periodFor(delayMs)), repeatCount_(repeatCount) {}

Timer::~Timer() {
  if (running_) leaveScheduler();
}

std::string Timer::describe() const {
  return className() + " (delay " + std::to_string(delayMs_) + " ms)";
}

void Timer::start() {
  if (running_) return;
  Scheduler& scheduler = Runtime::current().scheduler();
  startedAt_ = scheduler.runtime().now();
  // currentCount_ is kept: with a repeat count of 5, a timer stopped after 2 events sends 3 more.
  firedSinceStart_ = 0;
  running_ = true;
  ++run_;
  scheduler.add(*this);
  scheduler_ = scheduler.link();
}

void Timer::stop() {
  if (!running_) return;
  auto self = strongRef();  // the scheduler may hold the last reference
  running_ = false;
  ++run_;
  leaveScheduler();
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
  // Throws on a bad delay before anything is assigned, leaving the timer as it was.
  period_ = periodFor(delayMs);
  delayMs_ = delayMs;
  if (running_) {
    auto self = strongRef();
    stop();
    start();
  }
}

void Timer::setRepeatCount(int count) {
  repeatCount_ = count;
  if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::leaveScheduler() {
  // The link has expired once the scheduler is being destroyed, so its pointer is not followed
  // then.
  if (auto link = scheduler_.lock()) link->scheduler->remove(*this);
  scheduler_.reset();
}

void Timer::fire() {
  auto self = strongRef();
  const std::uint64_t run = run_;
  ++firedSinceStart_;
  ++currentCount_;
  TimerEvent tick(TimerEvent::TIMER);
  dispatchEvent(tick);
  // A handler that stopped, reset or restarted the timer ended this run.
  if (run_ != run || !running_) return;
  if (repeatCount_ > 0 && currentCount_ >= repeatCount_) {
    // Stopping first lets a TIMER_COMPLETE handler call start() again, which does nothing on a
    // running timer.
    stop();
    TimerEvent done(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(done);
  }
}

}  // namespace engine
