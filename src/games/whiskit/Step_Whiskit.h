#pragma once

#include <cstdint>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace whiskit {

// The base of every level class. The level container starts a level through
// init() and hands it the pointer and frame events it receives; the base's
// operations do nothing.
class Step_Whiskit : public engine::MovieClip {
 public:
  static inline int READY = 0;
  static inline int EXECUTING = 1;
  bool pauseGame = false;

  virtual void init() { CurrentStep = 1; }
  virtual void onDown(engine::MouseEvent&) {}
  virtual void onUp(engine::MouseEvent&) {}
  virtual void onMove(engine::MouseEvent&) {}
  virtual void onOut(engine::MouseEvent&) {}
  virtual void onRoll(engine::MouseEvent&) {}
  virtual void onEnter(engine::Event&) {}
  virtual void onOver(engine::MouseEvent&) {}

 protected:
  std::uint32_t CurrentStep = 1;
};

}  // namespace whiskit
