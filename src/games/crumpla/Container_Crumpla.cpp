#include "games/crumpla/Container_Crumpla.h"

#include <array>
#include <string>

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/Step_Crumpla.h"

namespace crumpla {

namespace {

// Level number (from 1) to level class.
constexpr std::array<const char*, 4> kLevelClasses = {"Step1_Crumpla", "Step2_Crumpla",
                                                      "Step3_Crumpla", "Step4_Crumpla"};

using MouseEvent = engine::MouseEvent;
using Event = engine::Event;

}  // namespace

Container_Crumpla::Container_Crumpla() = default;
Container_Crumpla::~Container_Crumpla() = default;

void Container_Crumpla::init() {
  addLevel();
}

void Container_Crumpla::addLevel() {
  const int level = Crumpla::currentLevel;
  if (level >= 1 && level <= static_cast<int>(kLevelClasses.size())) {
    const std::string name = kLevelClasses[static_cast<std::size_t>(level - 1)];
    const std::shared_ptr<engine::Domain>& space =
        domain() ? domain() : engine::Runtime::current().rootDomain();
    step = space->create<Step_Crumpla>(name, this);
    if (step) {
      addChild(step);
      step->gotoAndStop(1);
      step->init();
      // The document class muted the music when it took the tutorial off.
      if (Crumpla::soundController)
        Crumpla::soundController->setMusicVolume(Crumpla::musicOff ? 0 : 80);
    } else {
      engine::Runtime::current().console().print("Container_Crumpla: " + name +
                                                 " is not a level class");
    }
  }
  addListeners();
}

void Container_Crumpla::addListeners() {
  if (!hasEventListener(MouseEvent::MOUSE_DOWN))
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Crumpla::onDown, false, 0, true);
  if (!hasEventListener(Event::ENTER_FRAME))
    addEventListener(Event::ENTER_FRAME, this, &Container_Crumpla::onEnter, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_MOVE))
    addEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Crumpla::onMove, false, 0, true);
  if (!hasEventListener(MouseEvent::ROLL_OVER))
    addEventListener(MouseEvent::ROLL_OVER, this, &Container_Crumpla::onRoll, false, 0, true);
  if (!hasEventListener(MouseEvent::MOUSE_OUT))
    addEventListener(MouseEvent::MOUSE_OUT, this, &Container_Crumpla::onOut, false, 0, true);
}

void Container_Crumpla::removeListeners() {
  if (hasEventListener(MouseEvent::MOUSE_DOWN))
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &Container_Crumpla::onDown);
  if (hasEventListener(Event::ENTER_FRAME))
    removeEventListener(Event::ENTER_FRAME, this, &Container_Crumpla::onEnter);
  if (hasEventListener(MouseEvent::MOUSE_MOVE))
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &Container_Crumpla::onMove);
  if (hasEventListener(MouseEvent::ROLL_OVER))
    removeEventListener(MouseEvent::ROLL_OVER, this, &Container_Crumpla::onRoll);
  if (hasEventListener(MouseEvent::MOUSE_OUT))
    removeEventListener(MouseEvent::MOUSE_OUT, this, &Container_Crumpla::onOut);

  if (!step) return;
  // Forgotten first, so a call that re-enters from a removal handler finds no level.
  std::shared_ptr<Step_Crumpla> level = std::move(step);
  stopAll(*level);
  while (level->numChildren() > 0) level->removeChildAt(0);
  if (level->parent() == this) removeChild(level.get());
}

// Each forwarder holds the level while it runs: a level that ends itself
// inside the call tears this container down, and stays valid until it returns.
void Container_Crumpla::onDown(MouseEvent& e) {
  std::shared_ptr<Step_Crumpla> level = step;
  if (!level) return;
  level->onDown(e);
  prevx = mouseX();
  prevy = mouseY();
}

void Container_Crumpla::onEnter(Event& e) {
  if (std::shared_ptr<Step_Crumpla> level = step) level->onEnter(e);
}

void Container_Crumpla::onMove(MouseEvent& e) {
  if (std::shared_ptr<Step_Crumpla> level = step) level->onMove(e);
}

void Container_Crumpla::onRoll(MouseEvent& e) {
  if (std::shared_ptr<Step_Crumpla> level = step) level->onRoll(e);
}

void Container_Crumpla::onOut(MouseEvent& e) {
  if (std::shared_ptr<Step_Crumpla> level = step) level->onOut(e);
}

void Container_Crumpla::stopAll(engine::DisplayObjectContainer& content) {
  if (auto* clip = content.asMovieClip()) clip->stop();
  const int count = content.numChildren();
  for (int i = 0; i < count && i < content.numChildren(); ++i) {
    auto* child = content.getChildAt(i)->asContainer();
    if (!child) continue;
    if (child->numChildren() > 0)
      stopAll(*child);
    else if (auto* clip = child->asMovieClip())
      clip->stop();
  }
}

}  // namespace crumpla
