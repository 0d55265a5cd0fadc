#include "games/whiskit/Container_Whiskit.h"

#include <array>

#include "engine/code/Domain.h"
#include "games/whiskit/Whiskit.h"

namespace whiskit {

namespace {
using engine::Event;
using engine::MouseEvent;

// Level 1 is Step5_Whiskit; levels 2 to 5 are Step1_Whiskit to Step4_Whiskit.
constexpr std::array<const char*, 5> kLevelClasses = {
    "Step5_Whiskit", "Step1_Whiskit", "Step2_Whiskit", "Step3_Whiskit", "Step4_Whiskit"};
}  // namespace

Container_Whiskit::Container_Whiskit() = default;

const char* Container_Whiskit::levelClassFor(int level) {
  if (level < 1 || level > static_cast<int>(kLevelClasses.size())) return "";
  return kLevelClasses[static_cast<size_t>(level - 1)];
}

void Container_Whiskit::init() {
  addLevel();
}

void Container_Whiskit::addLevel() {
  const std::string name = levelClassFor(Whiskit::currentLevel);
  if (!name.empty() && domain()) {
    if (auto level = domain()->create<Step_Whiskit>(name, this)) {
      step = level;
      addChild(level);
      level->gotoAndStop(1);
      level->init();
    }
  }
  addListeners();
}

void Container_Whiskit::addListeners() {
  // Weak registrations, each only once: the document class's field keeps the
  // container alive, never the event system.
  if (!hasEventListener(MouseEvent::MOUSE_DOWN))
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Whiskit::onDown, false, 0, true);
  if (!hasEventListener(Event::ENTER_FRAME))
    addEventListener(Event::ENTER_FRAME, this, &Container_Whiskit::onEnter, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_MOVE))
    addEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Whiskit::onMove, false, 0, true);
  if (!hasEventListener(MouseEvent::ROLL_OVER))
    addEventListener(MouseEvent::ROLL_OVER, this, &Container_Whiskit::onRoll, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_OUT))
    addEventListener(MouseEvent::MOUSE_OUT, this, &Container_Whiskit::onOut, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_OVER))
    addEventListener(MouseEvent::MOUSE_OVER, this, &Container_Whiskit::onOver, false, 0, true);
}

void Container_Whiskit::removeListeners() {
  if (hasEventListener(MouseEvent::MOUSE_DOWN))
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Whiskit::onDown);
  if (hasEventListener(Event::ENTER_FRAME))
    removeEventListener(Event::ENTER_FRAME, this, &Container_Whiskit::onEnter);
  if (hasEventListener(MouseEvent::MOUSE_MOVE))
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Whiskit::onMove);
  if (hasEventListener(MouseEvent::ROLL_OVER))
    removeEventListener(MouseEvent::ROLL_OVER, this, &Container_Whiskit::onRoll);
  if (hasEventListener(MouseEvent::MOUSE_OUT))
    removeEventListener(MouseEvent::MOUSE_OUT, this, &Container_Whiskit::onOut);
  if (hasEventListener(MouseEvent::MOUSE_OVER))
    removeEventListener(MouseEvent::MOUSE_OVER, this, &Container_Whiskit::onOver);

  if (auto level = step) {
    stopAll(*level);
    while (level->numChildren() > 0) level->removeChildAt(0);
    if (level->parent() == this) removeChild(level.get());
    step.reset();
  }
}

void Container_Whiskit::stopAll(engine::DisplayObjectContainer& content) {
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
void Container_Whiskit::onDown(MouseEvent& e) {
  auto level = step;
  if (!level) return;
  level->onDown(e);
  prevx = mouseX();
  prevy = mouseY();
}
void Container_Whiskit::onEnter(Event& e) {
  if (auto level = step) level->onEnter(e);
}
void Container_Whiskit::onMove(MouseEvent& e) {
  if (auto level = step) level->onMove(e);
}
void Container_Whiskit::onRoll(MouseEvent& e) {
  if (auto level = step) level->onRoll(e);
}
void Container_Whiskit::onOut(MouseEvent& e) {
  if (auto level = step) level->onOut(e);
}
void Container_Whiskit::onOver(MouseEvent& e) {
  if (auto level = step) level->onOver(e);
}

}  // namespace whiskit
