#pragma once

#include <cstdint>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace pannik {

// The base of every level class: the operations through which the level
// container starts a level and hands it the pointer and frame-tick events.
// All of them do nothing here.
class Step_Pannik : public engine::MovieClip {
 public:
  static constexpr int READY = 0;
  static constexpr int EXECUTING = 1;

  bool pauseGame = false;

  virtual void init();
  virtual void onDown(engine::MouseEvent& e);
  virtual void onUp(engine::MouseEvent& e);
  virtual void onMove(engine::MouseEvent& e);
  virtual void onRoll(engine::MouseEvent& e);
  virtual void onEnter(engine::Event& e);
  virtual void resetPause();

 protected:
  std::uint32_t CurrentStep = 1;
};

}  // namespace pannik
