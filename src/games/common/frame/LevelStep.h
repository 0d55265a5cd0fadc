#pragma once

#include <cstdint>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace common::frame {

// The base of every level class. The level container creates a level, starts
// it through init() and hands it the pointer and frame-tick events it listens
// for (a game's container listens only for the ones its levels use), and
// resetPause() when a pause ends; here each of them does nothing. Each game
// names its own base (`Step_<Game>`) deriving from this one.
class LevelStep : public engine::MovieClip {
 public:
  static constexpr int READY = 0;
  static constexpr int EXECUTING = 1;

  bool pauseGame = false;

  virtual void init() { CurrentStep = 1; }
  virtual void onDown(engine::MouseEvent&) {}
  virtual void onUp(engine::MouseEvent&) {}
  virtual void onMove(engine::MouseEvent&) {}
  virtual void onOut(engine::MouseEvent&) {}
  virtual void onOver(engine::MouseEvent&) {}
  virtual void onRoll(engine::MouseEvent&) {}
  virtual void onEnter(engine::Event&) {}
  virtual void resetPause() {}

 protected:
  std::uint32_t CurrentStep = 1;
};

}  // namespace common::frame
