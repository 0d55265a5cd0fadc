#pragma once

#include <cstdint>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace crumpla {

// The base of every level class. The level container creates a level, calls
// its init and then hands it the pointer and frame-tick events it receives;
// the base's operations do nothing.
class Step_Crumpla : public engine::MovieClip {
 public:
  static constexpr std::int32_t READY = 0;
  static constexpr std::int32_t EXECUTING = 1;
  bool pauseGame = false;

  virtual void init() { CurrentStep = 1; }
  virtual void onDown(engine::MouseEvent&) {}
  virtual void onUp(engine::MouseEvent&) {}
  virtual void onMove(engine::MouseEvent&) {}
  virtual void onOut(engine::MouseEvent&) {}
  virtual void onRoll(engine::MouseEvent&) {}
  virtual void onEnter(engine::Event&) {}

 protected:
  std::uint32_t CurrentStep = 1;
};

}  // namespace crumpla
