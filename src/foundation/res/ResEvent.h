#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace shell {

class Res;

// Events of a resource record besides the download's own.
class ResEvent : public engine::Event {
 public:
  // A request for the record began.
  static constexpr const char* START = "start";
  // The record was disposed of.
  static constexpr const char* DISPOSE = "dispose";
  // The record will never report "complete": its data cannot be used (a
  // module that does not load, an image that does not decode, code refused
  // outside the application directory). Its loader queue treats it as failed.
  static constexpr const char* ABANDON = "abandon";

  explicit ResEvent(std::string type, bool bubbles = false, bool cancelable = false,
                    std::string reason = "")
      : Event(std::move(type), bubbles, cancelable), reason(std::move(reason)) {}
  std::unique_ptr<engine::Event> clone() const override {
    return std::make_unique<ResEvent>(*this);
  }
  // Why the record was abandoned (empty for the other events).
  std::string reason;
};

// A record failed for good, as a loader queue reports it: the error, and the
// record it happened to.
class ResErrorEvent : public engine::ErrorEvent {
 public:
  ResErrorEvent(std::string type, std::string text, int errorID, std::shared_ptr<Res> res)
      : ErrorEvent(std::move(type), std::move(text), errorID), res(std::move(res)) {}
  std::unique_ptr<engine::Event> clone() const override {
    return std::make_unique<ResErrorEvent>(*this);
  }
  std::shared_ptr<Res> res;
};

}  // namespace shell
