#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/pannik/Step_Pannik.h"

namespace pannik {

// The level screen: creates the level class of the current level, starts it
// and passes it the pointer-down, frame-tick and pointer-move events it
// receives. A new container is made for every start of a level.
class Container_Pannik : public engine::MovieClip {
 public:
  // The current level; empty before init and after removeListeners.
  std::shared_ptr<Step_Pannik> step;

  void init();
  void addListeners();
  // Removes the listeners and discards the level with every clip in it stopped.
  void removeListeners();

  void onDown(engine::MouseEvent& e);
  void onEnter(engine::Event& e);
  void onMove(engine::MouseEvent& e);
  void resetPause();

  // Stops every clip in the tree under `content`, at any depth.
  static void stopAll(engine::DisplayObjectContainer& content);

  // Pointer position in the container's coordinates at the last pointer down.
  double prevx = 0;
  double prevy = 0;

 private:
  void addLevel();
};

}  // namespace pannik
