#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/zorbo/Step_Zorbo.h"

namespace zorbo {

// Holds the level of the current level number: creates the level class that
// `Zorbo::currentLevel` names, starts it on its frame 1 and forwards the
// pointer and frame events registered on the container to it. A new container
// is made for every start of a level; removeListeners() discards the level.
class Container_Zorbo : public engine::MovieClip {
 public:
  Container_Zorbo();

  // The level being played; empty before init() and after removeListeners().
  std::shared_ptr<Step_Zorbo> step;

  void init();
  void addListeners();
  void removeListeners();

  void onDown(engine::MouseEvent& e);
  void onEnter(engine::Event& e);
  void onMove(engine::MouseEvent& e);
  void onRoll(engine::MouseEvent& e);
  void onOut(engine::MouseEvent& e);
  void onOver(engine::MouseEvent& e);
  void onUp(engine::MouseEvent& e);

  // The class name of the level for a level number ("" when there is none).
  static const char* levelClassFor(int level);

 private:
  void addLevel();
  // Stops every clip of the tree under `content`, at any depth.
  static void stopAll(engine::DisplayObjectContainer& content);

  double prevx = 0;
  double prevy = 0;
};

}  // namespace zorbo
