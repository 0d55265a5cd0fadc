/*
 * Turns elapsed clock time into a value on an easing curve and hands that value to a display
 * property or a setter. start() and resume() fix startedAt_ and join the runtime's scheduler;
 * update() then derives elapsed_ from the clock, position_ from elapsed_, and passes the result to
 * apply() and send(). Progress is recomputed from startedAt_ rather than summed per step, so
 * uneven ticks add no drift. State is settled before setters and handlers run, because they may
 * call back into the tween.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// NaN, infinite, zero and negative durations all become 0, so the rest of the code can count on a
// finite value that is not negative.
double cleanDuration(double d) {
  return std::isfinite(d) && d > 0 ? d : 0;
}
}  // namespace

Tween::Tween(std::weak_ptr<Object> target, const std::string& property, Easing easing, double begin,
             double finish, double duration, bool useSeconds)
    : target_(std::move(target)),
      property_(property),
      begin_(begin),
      finish_(finish),
      duration_(cleanDuration(duration)),
      useSeconds_(useSeconds),
      position_(begin) {
  static constexpr std::pair<const char*, Prop> kProps[] = {
      {"x", Prop::X},           {"y", Prop::Y},           {"alpha", Prop::Alpha},
      {"scaleX", Prop::ScaleX}, {"scaleY", Prop::ScaleY}, {"rotation", Prop::Rotation},
      {"width", Prop::Width},   {"height", Prop::Height}};
  bool found = false;
  for (const auto& [name, prop] : kProps) {
    if (property == name) {
      prop_ = prop;
      found = true;
    }
  }
  // Without this throw prop_ would stay Prop::Setter with an empty setter_, and the tween would
  // run while moving nothing.
  if (!found)
    throw std::invalid_argument("Tween: \"" + property +
                                "\" is not a property a tween can move (x, y, alpha, scaleX, "
                                "scaleY, rotation, width, height)");
  setEasing(std::move(easing));
  // Must follow the name lookup, since checkTarget() accepts any target while prop_ is still
  // Prop::Setter.
  checkTarget();
}

Tween::Tween(std::weak_ptr<Object> target, Setter setter, Easing easing, double begin,
             double finish, double duration, bool useSeconds)
    : target_(std::move(target)),
      setter_(std::move(setter)),
      begin_(begin),
      finish_(finish),
      duration_(cleanDuration(duration)),
      useSeconds_(useSeconds),
      position_(begin) {
  setEasing(std::move(easing));
}

// hasTarget_ is false here because an empty target_ looks just like an expired one; without the
// flag update() would end this tween at its first step.
Tween::Tween(Setter setter, Easing easing, double begin, double finish, double duration,
             bool useSeconds)
    : hasTarget_(false),
      setter_(std::move(setter)),
      begin_(begin),
      finish_(finish),
      duration_(cleanDuration(duration)),
      useSeconds_(useSeconds),
      position_(begin) {
  setEasing(std::move(easing));
}

Tween::~Tween() {
  if (playing_) leaveScheduler();
}

std::string Tween::describe() const {
  return className() + (property_.empty() ? std::string() : " of \"" + property_ + "\"");
}

void Tween::checkTarget() const {
  if (prop_ == Prop::Setter) return;
  auto t = target_.lock();
  // A target that is already gone passes, as its type can no longer be asked.
  if (t && !dynamic_cast<DisplayObject*>(t.get()))
    throw std::invalid_argument("Tween: the target of \"" + property_ + "\" (" + t->className() +
                                ") is not a display object");
}

void Tween::setTarget(std::weak_ptr<Object> target) {
  // The old target is kept until the new one passes the check, so a refused target leaves the
  // tween as it was.
  auto previous = std::exchange(target_, std::move(target));
  hasTarget_ = true;
  try {
    checkTarget();
  } catch (...) {
    target_ = std::move(previous);
    throw;
  }
}

void Tween::setEasing(Easing easing) {
  // An empty easing becomes the linear one, so valueAt() can call easing_ without a test.
  easing_ = easing ? std::move(easing) : Easing(&easing::None::easeNone);
}

void Tween::setDuration(double d) {
  duration_ = cleanDuration(d);
}

std::int64_t Tween::clockNow() const {
  Runtime& rt = Runtime::current();
  return useSeconds_ ? rt.now() : static_cast<std::int64_t>(rt.tickCount());
}

std::int64_t Tween::durationOnClock() const {
  if (useSeconds_) return unitsFromSeconds(duration_);
  // Rounds up to whole ticks: a duration of 2.5 ends at tick 3, while tick 2 is still eased as 2
  // of 2.5.
  return static_cast<std::int64_t>(std::ceil(duration_));
}

double Tween::time() const {
  return useSeconds_ ? msFromUnits(elapsed_) / 1000.0 : static_cast<double>(elapsed_);
}

double Tween::valueAt(std::int64_t elapsed) const {
  // Returning finish_ itself gives the exact end value and keeps a zero duration away from the
  // easing's division.
  if (elapsed >= durationOnClock()) return finish_;
  const double t = useSeconds_ ? msFromUnits(elapsed) / 1000.0 : static_cast<double>(elapsed);
  // The third argument is the change, not the end value: from 10 to 30 over 2 ticks, a linear
  // easing at tick 1 gives 10 + 20 * 1 / 2 = 20.
  return easing_(t, begin_, finish_ - begin_, duration_);
}

void Tween::apply() {
  // Holds the target until the setter returns, even if the setter drops its last other reference.
  std::shared_ptr<Object> keep;
  if (hasTarget_) {
    keep = target_.lock();
    if (!keep) return;  // the target is gone: nothing to move
  }
  if (prop_ == Prop::Setter) {
    if (setter_) setter_(position_);
    return;
  }
  auto* d = dynamic_cast<DisplayObject*>(keep.get());
  if (!d) return;
  switch (prop_) {
    case Prop::X:
      d->setX(position_);
      break;
    case Prop::Y:
      d->setY(position_);
      break;
    case Prop::Alpha:
      d->setAlpha(position_);
      break;
    case Prop::ScaleX:
      d->setScaleX(position_);
      break;
    case Prop::ScaleY:
      d->setScaleY(position_);
      break;
    case Prop::Rotation:
      d->setRotation(position_);
      break;
    case Prop::Width:
      d->setWidth(position_);
      break;
    case Prop::Height:
      d->setHeight(position_);
      break;
    case Prop::Setter:
      break;
  }
}

void Tween::send(const char* type) {
  TweenEvent e(type, time(), position_);
  dispatchEvent(e);
}

void Tween::leaveScheduler() {
  // The link is weak, so a tween that outlives it skips the removal.
  if (auto link = scheduler_.lock()) link->scheduler->remove(*this);
  scheduler_.reset();
}

void Tween::start() {
  Scheduler& scheduler = Runtime::current().scheduler();
  auto self = strongRef();
  startedAt_ = clockNow();
  elapsed_ = 0;
  position_ = begin_;
  playing_ = true;
  scheduler.add(*this);  // re-adding a playing tween restarts its place in the order
  scheduler_ = scheduler.link();
  apply();
  send(TweenEvent::MOTION_START);
}

void Tween::stop() {
  if (!playing_) return;
  auto self = strongRef();  // the scheduler may hold the last reference
  // Takes the time of the call, not of the last update; position_ stays at the value last applied.
  elapsed_ = std::max<std::int64_t>(0, clockNow() - startedAt_);
  playing_ = false;
  leaveScheduler();
  send(TweenEvent::MOTION_STOP);
}

void Tween::resume() {
  if (playing_) return;
  Scheduler& scheduler = Runtime::current().scheduler();
  auto self = strongRef();
  // Moves the start back by the time already played: stopped at 300 and resumed at clock 1000,
  // startedAt_ is 700, so clock 1010 gives 310.
  startedAt_ = clockNow() - elapsed_;
  playing_ = true;
  scheduler.add(*this);
  scheduler_ = scheduler.link();
  send(TweenEvent::MOTION_RESUME);
}

void Tween::continueTo(double finish, double duration) {
  // Must come before start(), which resets position_ to begin_; this way the motion goes on
  // without a jump.
  begin_ = position_;
  finish_ = finish;
  setDuration(duration);
  start();
}

void Tween::update(TimeUnits now) {
  if (!playing_) return;
  auto self = strongRef();
  if (hasTarget_ && target_.expired()) {
    // The target is gone: the tween does nothing more, not even its events.
    playing_ = false;
    leaveScheduler();
    return;
  }
  const std::int64_t clock =
      useSeconds_ ? now : static_cast<std::int64_t>(Runtime::current().tickCount());
  elapsed_ = std::max<std::int64_t>(0, clock - startedAt_);
  const bool done = elapsed_ >= durationOnClock();
  // Cuts off the overshoot, so a late tick reports the full duration: 43 units into a 40-unit
  // motion counts as 40.
  if (done) elapsed_ = durationOnClock();
  position_ = valueAt(elapsed_);
  if (done) {
    // Not playing before anyone hears of the end, so a finish handler may start it again.
    playing_ = false;
    leaveScheduler();
  }
  apply();
  send(TweenEvent::MOTION_CHANGE);
  if (done) send(TweenEvent::MOTION_FINISH);
}

}  // namespace engine
