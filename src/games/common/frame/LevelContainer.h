#pragma once

#include <cstddef>
#include <memory>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"

namespace common::frame {

// The level screen of the games whose levels take pointer-down, frame-tick and
// pointer-move: it creates the level class of the current level, starts it on
// its first frame and passes it those events. A new container is made for
// every start of a level. `Traits` names the game's step base (`Step`), its
// level classes (`levelClasses`, from level 1) and reads its current level.
template <class Traits>
class LevelContainer : public engine::MovieClip {
 public:
  using Step = typename Traits::Step;

  // The current level; empty before init and after removeListeners.
  std::shared_ptr<Step> step;
  // Pointer position in the container's coordinates at the last pointer down.
  double prevx = 0;
  double prevy = 0;

  void init() { addLevel(); }

  void addListeners() {
    using engine::Event;
    using engine::MouseEvent;
    if (!hasEventListener(MouseEvent::MOUSE_DOWN))
      addEventListener(MouseEvent::MOUSE_DOWN, this, &LevelContainer::onDown, false, 0, true);
    if (!hasEventListener(Event::ENTER_FRAME))
      addEventListener(Event::ENTER_FRAME, this, &LevelContainer::onEnter, false, 0, true);
    if (!hasEventListener(MouseEvent::MOUSE_MOVE))
      addEventListener(MouseEvent::MOUSE_MOVE, this, &LevelContainer::onMove, false, 0, true);
  }

  // Removes the listeners and discards the level with every clip in it stopped.
  void removeListeners() {
    using engine::Event;
    using engine::MouseEvent;
    if (hasEventListener(MouseEvent::MOUSE_DOWN))
      removeEventListener(MouseEvent::MOUSE_DOWN, this, &LevelContainer::onDown);
    if (hasEventListener(Event::ENTER_FRAME))
      removeEventListener(Event::ENTER_FRAME, this, &LevelContainer::onEnter);
    if (hasEventListener(MouseEvent::MOUSE_MOVE))
      removeEventListener(MouseEvent::MOUSE_MOVE, this, &LevelContainer::onMove);
    if (!step) return;
    // The level may be the one whose handler is running: it stays alive until
    // that handler returns, since the forwarder holds it.
    std::shared_ptr<Step> level = std::move(step);
    stopAll(*level);
    while (level->numChildren() > 0) level->removeChildAt(0);
    if (level->parent() == this) removeChild(level.get());
  }

  // Each forwarder keeps the level alive across the call, since a level may
  // end itself (and with it this container's hold on it) inside its handler.
  void onDown(engine::MouseEvent& e) {
    auto level = step;
    if (!level) return;
    level->onDown(e);
    const engine::Point local = globalToLocal({e.stageX, e.stageY});
    prevx = local.x;
    prevy = local.y;
  }
  void onEnter(engine::Event& e) {
    if (auto level = step) level->onEnter(e);
  }
  void onMove(engine::MouseEvent& e) {
    if (auto level = step) level->onMove(e);
  }
  void resetPause() {
    if (auto level = step) level->resetPause();
  }

  // Stops every clip in the tree under `content`, at any depth.
  static void stopAll(engine::DisplayObjectContainer& content) {
    if (engine::MovieClip* clip = content.asMovieClip()) clip->stop();
    const int count = content.numChildren();
    for (int i = 0; i < count; ++i) {
      auto child = content.getChildAt(i);
      engine::DisplayObjectContainer* holder = child ? child->asContainer() : nullptr;
      if (!holder) continue;
      if (holder->numChildren() > 0)
        stopAll(*holder);
      else if (engine::MovieClip* clip = holder->asMovieClip())
        clip->stop();
    }
  }

 private:
  void addLevel() {
    const int level = Traits::currentLevel();
    const auto& names = Traits::levelClasses;
    if (level >= 1 && level <= static_cast<int>(names.size())) {
      step = domain()->template create<Step>(names[static_cast<std::size_t>(level - 1)], this);
      if (step) {
        addChild(step);
        step->gotoAndStop(1);
        step->init();
      }
    }
    addListeners();
  }
};

}  // namespace common::frame
