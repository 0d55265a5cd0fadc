#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// Sent by a Timer at each of its events and once when its repeat count is done.
class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(*this); }
  std::string toString() const override { return "[TimerEvent type=\"" + type() + "\"]"; }
};

}  // namespace engine
