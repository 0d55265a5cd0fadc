#include "games/zorbo/Container_Zorbo.h"

#include <array>

#include "engine/code/Domain.h"
#include "games/zorbo/Zorbo.h"

namespace zorbo {

namespace {
using engine::Event;
using engine::MouseEvent;

constexpr std::array<const char*, 11> kLevelClasses = {
    "Step1_Zorbo",   "Step2_Zorbo",   "Step3_Zorbo",   "Step4_Zorbo",
    "Step5_Zorbo",   "Step6_Zorbo",   "Step7_Zorbo",   "LeavingRoom_Zorbo",
    "BedRoom_Zorbo", "Kitchen_Zorbo", "BathRoom_Zorbo"};
}  // namespace

Container_Zorbo::Container_Zorbo() = default;

const char* Container_Zorbo::levelClassFor(int level) {
  if (level < 1 || level > static_cast<int>(kLevelClasses.size())) return "";
  return kLevelClasses[static_cast<size_t>(level - 1)];
}

void Container_Zorbo::init() {
  addLevel();
}

void Container_Zorbo::addLevel() {
  const std::string name = levelClassFor(Zorbo::currentLevel);
  if (!name.empty() && domain()) {
    if (auto level = domain()->create<Step_Zorbo>(name, this)) {
      step = level;
      addChild(level);
      level->gotoAndStop(1);
      level->init();
    }
  }
  addListeners();
}

void Container_Zorbo::addListeners() {
  // Weak registrations, each only once: the document class's field keeps the
  // container alive, never the event system.
  if (!hasEventListener(MouseEvent::MOUSE_DOWN))
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Zorbo::onDown, false, 0, true);
  if (!hasEventListener(Event::ENTER_FRAME))
    addEventListener(Event::ENTER_FRAME, this, &Container_Zorbo::onEnter, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_MOVE))
    addEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Zorbo::onMove, false, 0, true);
  if (!hasEventListener(MouseEvent::ROLL_OVER))
    addEventListener(MouseEvent::ROLL_OVER, this, &Container_Zorbo::onRoll, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_OUT))
    addEventListener(MouseEvent::MOUSE_OUT, this, &Container_Zorbo::onOut, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_OVER))
    addEventListener(MouseEvent::MOUSE_OVER, this, &Container_Zorbo::onOver, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_UP))
    addEventListener(MouseEvent::MOUSE_UP, this, &Container_Zorbo::onUp, false, 0, true);
}

void Container_Zorbo::removeListeners() {
  if (hasEventListener(MouseEvent::MOUSE_DOWN))
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Zorbo::onDown);
  if (hasEventListener(Event::ENTER_FRAME))
    removeEventListener(Event::ENTER_FRAME, this, &Container_Zorbo::onEnter);
  if (hasEventListener(MouseEvent::MOUSE_MOVE))
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Zorbo::onMove);
  if (hasEventListener(MouseEvent::ROLL_OVER))
    removeEventListener(MouseEvent::ROLL_OVER, this, &Container_Zorbo::onRoll);
  if (hasEventListener(MouseEvent::MOUSE_OUT))
    removeEventListener(MouseEvent::MOUSE_OUT, this, &Container_Zorbo::onOut);
  if (hasEventListener(MouseEvent::MOUSE_OVER))
    removeEventListener(MouseEvent::MOUSE_OVER, this, &Container_Zorbo::onOver);
  if (hasEventListener(MouseEvent::MOUSE_UP))
    removeEventListener(MouseEvent::MOUSE_UP, this, &Container_Zorbo::onUp);

  if (auto level = step) {
    stopAll(*level);
    while (level->numChildren() > 0) level->removeChildAt(0);
    if (level->parent() == this) removeChild(level.get());
    step.reset();
  }
}

void Container_Zorbo::stopAll(engine::DisplayObjectContainer& content) {
  if (auto* clip = content.asMovieClip()) clip->stop();
  const int n = content.numChildren();
  for (int i = 0; i < n && i < content.numChildren(); ++i) {
    auto child = content.getChildAt(i);
    auto* holder = child ? child->asContainer() : nullptr;
    if (!holder) continue;
    if (holder->numChildren() > 0) {
      stopAll(*holder);
    } else if (auto* clip = holder->asMovieClip()) {
      clip->stop();
    }
  }
}

// Each forwarder holds the level while it runs: a level may end itself inside
// the call, which discards it from this container.
void Container_Zorbo::onDown(MouseEvent& e) {
  auto level = step;
  if (!level) return;
  level->onDown(e);
  prevx = mouseX();
  prevy = mouseY();
}
void Container_Zorbo::onEnter(Event& e) {
  if (auto level = step) level->onEnter(e);
}
void Container_Zorbo::onMove(MouseEvent& e) {
  if (auto level = step) level->onMove(e);
}
void Container_Zorbo::onRoll(MouseEvent& e) {
  if (auto level = step) level->onRoll(e);
}
void Container_Zorbo::onOut(MouseEvent& e) {
  if (auto level = step) level->onOut(e);
}
void Container_Zorbo::onOver(MouseEvent& e) {
  if (auto level = step) level->onOver(e);
}
void Container_Zorbo::onUp(MouseEvent& e) {
  if (auto level = step) level->onUp(e);
}

}  // namespace zorbo
