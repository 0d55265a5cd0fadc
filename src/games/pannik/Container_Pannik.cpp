#include "games/pannik/Container_Pannik.h"

#include <array>
#include <string>

#include "engine/code/Domain.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {
// Level number (from 1) to level class.
constexpr std::array<const char*, 4> kLevelClasses = {"Step1_Pannik", "Step2_Pannik",
                                                      "Step3_Pannik", "Step4_Pannik"};
}  // namespace

void Container_Pannik::init() {
  addLevel();
}

void Container_Pannik::addLevel() {
  const int level = Pannik::currentLevel;
  if (level >= 1 && level <= static_cast<int>(kLevelClasses.size())) {
    step = domain()->create<Step_Pannik>(kLevelClasses[static_cast<std::size_t>(level - 1)], this);
    if (step) {
      addChild(step);
      step->gotoAndStop(1);
      step->init();
    }
  }
  addListeners();
}

void Container_Pannik::addListeners() {
  using engine::Event;
  using engine::MouseEvent;
  if (!hasEventListener(MouseEvent::MOUSE_DOWN))
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Pannik::onDown, false, 0, true);
  if (!hasEventListener(Event::ENTER_FRAME))
    addEventListener(Event::ENTER_FRAME, this, &Container_Pannik::onEnter, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_MOVE))
    addEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Pannik::onMove, false, 0, true);
}

void Container_Pannik::removeListeners() {
  using engine::Event;
  using engine::MouseEvent;
  if (hasEventListener(MouseEvent::MOUSE_DOWN))
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Pannik::onDown);
  if (hasEventListener(Event::ENTER_FRAME))
    removeEventListener(Event::ENTER_FRAME, this, &Container_Pannik::onEnter);
  if (hasEventListener(MouseEvent::MOUSE_MOVE))
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Pannik::onMove);
  if (!step) return;
  // The level may be the one whose handler is running: it stays alive until
  // that handler returns, since the forwarder holds it.
  std::shared_ptr<Step_Pannik> level = std::move(step);
  stopAll(*level);
  while (level->numChildren() > 0) level->removeChildAt(0);
  if (level->parent() == this) removeChild(level.get());
}

// Each forwarder keeps the level alive across the call, since a level may end
// itself (and with it this container's hold on it) inside its own handler.
void Container_Pannik::onDown(engine::MouseEvent& e) {
  auto level = step;
  if (!level) return;
  level->onDown(e);
  const engine::Point local = globalToLocal({e.stageX, e.stageY});
  prevx = local.x;
  prevy = local.y;
}

void Container_Pannik::onEnter(engine::Event& e) {
  if (auto level = step) level->onEnter(e);
}

void Container_Pannik::onMove(engine::MouseEvent& e) {
  if (auto level = step) level->onMove(e);
}

void Container_Pannik::resetPause() {
  if (auto level = step) level->resetPause();
}

void Container_Pannik::stopAll(engine::DisplayObjectContainer& content) {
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

}  // namespace pannik
