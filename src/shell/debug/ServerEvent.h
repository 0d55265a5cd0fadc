#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace shell {

// An event of the debug screenshot link. It neither bubbles nor can be
// cancelled; `data` carries whatever its sender gave (nothing by default).
class ServerEvent : public engine::Event {
 public:
  // The tool asked for a screenshot.
  static constexpr const char* PHOTO = "PHOTO";

  explicit ServerEvent(std::string type, std::any data = {})
      : engine::Event(std::move(type), false, false), data(std::move(data)) {}
  std::unique_ptr<engine::Event> clone() const override {
    return std::make_unique<ServerEvent>(*this);
  }
  std::string toString() const override { return "[ServerEvent type=\"" + type() + "\"]"; }

  std::any data;
};

}  // namespace shell
