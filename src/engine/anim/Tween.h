#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Easing.h"
#include "engine/anim/Scheduler.h"
#include "engine/anim/TweenEvent.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

// Moves one property of a target from `begin` to `finish` over `duration`
// along an easing curve. The duration is in seconds of clock time (or in
// ticks when useSeconds is false). A tween started at time t0 shows its
// exact finish value, stops playing and sends MOTION_FINISH at the first tick
// whose time is >= t0 + duration; before that it sends MOTION_CHANGE at every
// tick. A tween is created idle: nothing moves until start().
//
// The target is held weakly; once it is gone the tween sets nothing but
// keeps its time and events. While playing the tween is held by the
// runtime's scheduler. Create tweens with make<Tween>(...).
class Tween : public EventDispatcher {
 public:
  using Setter = std::function<void(double)>;

  // A display property by name: "x", "y", "alpha", "scaleX", "scaleY",
  // "rotation", "width" or "height". Throws std::invalid_argument for another
  // name, or for a live target that is not a display object.
  Tween(std::weak_ptr<Object> target, const std::string& property, Easing easing, double begin,
        double finish, double duration, bool useSeconds = true);
  // A setter that runs while `target` lives.
  Tween(std::weak_ptr<Object> target, Setter setter, Easing easing, double begin, double finish,
        double duration, bool useSeconds = true);
  // A setter without a target.
  Tween(Setter setter, Easing easing, double begin, double finish, double duration,
        bool useSeconds = true);
  ~Tween() override;

  // Plays from the beginning: sets the target to `begin` now and sends MOTION_START.
  void start();
  // Stops where it is (MOTION_STOP); nothing if not playing.
  void stop();
  // Plays on from where stop() left it (MOTION_RESUME); nothing if playing.
  void resume();
  // Plays from the current position to `finish` over `duration`.
  void continueTo(double finish, double duration);

  bool isPlaying() const { return playing_; }

  std::shared_ptr<Object> target() const { return target_.lock(); }
  // Same rules as the constructor. Takes effect at the next update.
  void setTarget(std::weak_ptr<Object> target);
  const std::string& property() const { return property_; }

  double begin() const { return begin_; }
  void setBegin(double v) { begin_ = v; }
  double finish() const { return finish_; }
  void setFinish(double v) { finish_ = v; }
  // Negative and non-finite durations count as 0 (finishes at the next update).
  double duration() const { return duration_; }
  void setDuration(double d);
  bool useSeconds() const { return useSeconds_; }
  const Easing& easing() const { return easing_; }
  void setEasing(Easing easing);

  // The value last set (or that would have been set on a gone target).
  double position() const { return position_; }
  // Time into the motion: seconds, or ticks when not using seconds.
  double time() const;

  std::string describe() const override;

 private:
  friend class Scheduler;
  enum class Prop : std::uint8_t { Setter, X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height };

  void update(TimeUnits now);
  void detachedByScheduler() { playing_ = false; }
  void leaveScheduler();
  // The clock the tween counts on: time units, or ticks when not using seconds.
  std::int64_t clockNow() const;
  std::int64_t durationOnClock() const;
  double valueAt(std::int64_t elapsed) const;
  void apply();
  void send(const char* type);
  void checkTarget() const;

  std::weak_ptr<Object> target_;
  bool hasTarget_ = true;
  Prop prop_ = Prop::Setter;
  std::string property_;
  Setter setter_;
  Easing easing_;
  double begin_;
  double finish_;
  double duration_ = 0;
  bool useSeconds_;
  double position_;
  bool playing_ = false;
  std::int64_t startedAt_ = 0;  // on clockNow()'s clock
  std::int64_t elapsed_ = 0;    // at the last update or stop
  std::weak_ptr<Scheduler::Link> scheduler_;
};

}  // namespace engine
