#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace engine {

// The status code of an HTTP answer, sent before complete or ioError.
class HTTPStatusEvent : public Event {
 public:
  static constexpr const char* HTTP_STATUS = "httpStatus";
  HTTPStatusEvent(std::string type, int status) : Event(std::move(type)), status(status) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<HTTPStatusEvent>(*this); }
  std::string toString() const override {
    return "[HTTPStatusEvent type=\"" + type() + "\" status=" + std::to_string(status) + "]";
  }
  int status;
};

}  // namespace engine
