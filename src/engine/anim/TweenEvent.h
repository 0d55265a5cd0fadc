#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// Sent by a Tween; `time` is the tween's time (seconds, or ticks for a tween
// counted in frames) and `position` its value when the event was sent.
class TweenEvent : public Event {
 public:
  static constexpr const char* MOTION_START = "motionStart";
  static constexpr const char* MOTION_CHANGE = "motionChange";
  static constexpr const char* MOTION_STOP = "motionStop";
  static constexpr const char* MOTION_RESUME = "motionResume";
  static constexpr const char* MOTION_FINISH = "motionFinish";

  TweenEvent(std::string type, double time, double position, bool bubbles = false,
             bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), time(time), position(position) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<TweenEvent>(*this); }
  std::string toString() const override {
    return "[TweenEvent type=\"" + type() + "\" time=" + std::to_string(time) +
           " position=" + std::to_string(position) + "]";
  }

  double time;
  double position;
};

}  // namespace engine
