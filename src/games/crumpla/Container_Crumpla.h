#pragma once

#include <memory>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace crumpla {

class Step_Crumpla;

// The level screen: created anew for every level. It builds the level class
// of the current level, starts it, and passes the pointer and frame-tick
// events it receives to it. The same in both builds.
class Container_Crumpla : public engine::MovieClip {
 public:
  std::shared_ptr<Step_Crumpla> step;

  Container_Crumpla();
  ~Container_Crumpla() override;

  // Builds the level; the document class calls it before attaching the container.
  void init();
  void addListeners();
  // Removes the listeners and discards the level, every clip of it stopped.
  void removeListeners();

  // Forwarders, one per event registered in addListeners.
  void onDown(engine::MouseEvent& e);
  void onEnter(engine::Event& e);
  void onMove(engine::MouseEvent& e);
  void onRoll(engine::MouseEvent& e);
  void onOut(engine::MouseEvent& e);

  // Pointer position in the container's coordinates at the last pointer down.
  double prevx = 0;
  double prevy = 0;

  // Stops every clip of the tree under `content`, at any depth.
  static void stopAll(engine::DisplayObjectContainer& content);

 private:
  void addLevel();
};

}  // namespace crumpla
