#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"

namespace common::frame {

// The events a level container passes on to its level.
enum LevelEvents : unsigned {
  kDown = 1u << 0,
  kEnterFrame = 1u << 1,
  kMove = 1u << 2,
  kRollOver = 1u << 3,
  kOut = 1u << 4,
  kOver = 1u << 5,
  kUp = 1u << 6,
};

namespace container_detail {
template <class Traits>
constexpr unsigned forwarded() {
  if constexpr (requires { Traits::kEvents; })
    return Traits::kEvents;
  else
    return kDown | kEnterFrame | kMove;
}
}  // namespace container_detail

// The level screen: it creates the level class of the current level, starts
// it on its first frame and passes it the events it receives (pointer-down,
// frame-tick and pointer-move unless the game names others). A new container
// is made for every start of a level. `Traits` names the game's step base
// (`Step`), its level classes (`levelClasses`, from level 1), reads its
// current level (`currentLevel()`) and may name the events (`kEvents`), a
// step after a level's init (`levelStarted()`) and the container's class name
// for the console line that reports a level class the library lacks
// (`kContainerName`).
template <class Traits>
class LevelContainer : public engine::MovieClip {
 public:
  using Step = typename Traits::Step;
  static constexpr unsigned kEvents = container_detail::forwarded<Traits>();

  // The current level; empty before init and after removeListeners.
  std::shared_ptr<Step> step;
  // Pointer position in the container's coordinates at the last pointer down.
  double prevx = 0;
  double prevy = 0;

  void init() { addLevel(); }

  // The class name of the level for a level number ("" when there is none).
  static const char* levelClassFor(int level) {
    const auto& names = Traits::levelClasses;
    if (level < 1 || level > static_cast<int>(names.size())) return "";
    return names[static_cast<std::size_t>(level - 1)];
  }

  // Weak registrations, each only once: the document class's field keeps the
  // container alive, never the event system.
  void addListeners() {
    using engine::Event;
    using engine::MouseEvent;
    if constexpr ((kEvents & kDown) != 0) listen(MouseEvent::MOUSE_DOWN, &LevelContainer::onDown);
    if constexpr ((kEvents & kEnterFrame) != 0)
      listen(Event::ENTER_FRAME, &LevelContainer::onEnter);
    if constexpr ((kEvents & kMove) != 0) listen(MouseEvent::MOUSE_MOVE, &LevelContainer::onMove);
    if constexpr ((kEvents & kRollOver) != 0)
      listen(MouseEvent::ROLL_OVER, &LevelContainer::onRoll);
    if constexpr ((kEvents & kOut) != 0) listen(MouseEvent::MOUSE_OUT, &LevelContainer::onOut);
    if constexpr ((kEvents & kOver) != 0) listen(MouseEvent::MOUSE_OVER, &LevelContainer::onOver);
    if constexpr ((kEvents & kUp) != 0) listen(MouseEvent::MOUSE_UP, &LevelContainer::onUp);
  }

  // Removes the listeners and discards the level with every clip in it stopped.
  void removeListeners() {
    using engine::Event;
    using engine::MouseEvent;
    if constexpr ((kEvents & kDown) != 0) unlisten(MouseEvent::MOUSE_DOWN, &LevelContainer::onDown);
    if constexpr ((kEvents & kEnterFrame) != 0)
      unlisten(Event::ENTER_FRAME, &LevelContainer::onEnter);
    if constexpr ((kEvents & kMove) != 0) unlisten(MouseEvent::MOUSE_MOVE, &LevelContainer::onMove);
    if constexpr ((kEvents & kRollOver) != 0)
      unlisten(MouseEvent::ROLL_OVER, &LevelContainer::onRoll);
    if constexpr ((kEvents & kOut) != 0) unlisten(MouseEvent::MOUSE_OUT, &LevelContainer::onOut);
    if constexpr ((kEvents & kOver) != 0) unlisten(MouseEvent::MOUSE_OVER, &LevelContainer::onOver);
    if constexpr ((kEvents & kUp) != 0) unlisten(MouseEvent::MOUSE_UP, &LevelContainer::onUp);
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
    prevx = mouseX();
    prevy = mouseY();
  }
  void onEnter(engine::Event& e) {
    if (auto level = step) level->onEnter(e);
  }
  void onMove(engine::MouseEvent& e) {
    if (auto level = step) level->onMove(e);
  }
  void onRoll(engine::MouseEvent& e) {
    if (auto level = step) level->onRoll(e);
  }
  void onOut(engine::MouseEvent& e) {
    if (auto level = step) level->onOut(e);
  }
  void onOver(engine::MouseEvent& e) {
    if (auto level = step) level->onOver(e);
  }
  void onUp(engine::MouseEvent& e) {
    if (auto level = step) level->onUp(e);
  }
  void resetPause() {
    if (auto level = step) level->resetPause();
  }

  // Stops every clip in the tree under `content`, at any depth.
  static void stopAll(engine::DisplayObjectContainer& content) {
    if (engine::MovieClip* clip = content.asMovieClip()) clip->stop();
    const int count = content.numChildren();
    for (int i = 0; i < count && i < content.numChildren(); ++i) {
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
  template <class Handler>
  void listen(const char* type, Handler handler) {
    if (!hasEventListener(type)) addEventListener(type, this, handler, false, 0, true);
  }
  template <class Handler>
  void unlisten(const char* type, Handler handler) {
    if (hasEventListener(type)) removeEventListener(type, this, handler);
  }

  void addLevel() {
    const std::string name = levelClassFor(Traits::currentLevel());
    if (!name.empty()) {
      const std::shared_ptr<engine::Domain>& space =
          domain() ? domain() : engine::Runtime::current().rootDomain();
      step = space->template create<Step>(name, this);
      if (step) {
        addChild(step);
        step->gotoAndStop(1);
        step->init();
        if constexpr (requires { Traits::levelStarted(); }) Traits::levelStarted();
      } else if constexpr (requires { Traits::kContainerName; }) {
        engine::Runtime::current().console().print(std::string(Traits::kContainerName) + ": " +
                                                   name + " is not a level class");
      }
    }
    addListeners();
  }
};

}  // namespace common::frame
