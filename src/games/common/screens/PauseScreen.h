#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/runtime/Runtime.h"
#include "games/common/screens/ScreenBase.h"

namespace common::screens {

// How a game's pause screen looks: the name of its hand cursor, and how it
// treats the system pointer.
struct PauseLook {
  enum class Pointer {
    kLeft,            // as it was
    kHiddenOnInit,    // hidden when the screen is armed
    kHiddenEveryTick  // hidden when armed and again every tick, whatever showed it
  };
  const char* hand;
  Pointer pointer;
};

// The pause screen over the still level: "btnPlay" resumes it, "btnClose"
// ends the application; the hand cursor follows the pointer and lets every
// tap through to what lies below.
//
// `Game` is the document class (Paused, unpauseGame, closeGame). The member
// functions are defined below the class; each game instantiates them once in
// its own source file and names that instantiation `extern` in its header.
template <class Game>
class PauseScreen : public ScreenBase<Game> {
 public:
  // Arms the pointer-down and frame-tick handlers once.
  void init();
  void remove();

 protected:
  explicit PauseScreen(PauseLook look) : look_(look) {}
  void onButton(const std::string& name, Game& game) override;
  // The game's own buttons: called first with every tapped name; true when
  // the game handled the tap whole, false to go on with the shared buttons.
  virtual bool onOwnButton(const std::string& /*name*/, Game& /*game*/) { return false; }

 private:
  void onEnter(engine::Event& e);
  PauseLook look_;
};

template <class Game>
void PauseScreen<Game>::init() {
  this->armListeners();
  if (!this->hasEventListener(engine::Event::ENTER_FRAME))
    this->addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen::onEnter, false, 0, true);
  if (look_.pointer != PauseLook::Pointer::kLeft) this->showPointer(false);
}

template <class Game>
void PauseScreen<Game>::remove() {
  this->disarmListeners();
  if (this->hasEventListener(engine::Event::ENTER_FRAME))
    this->removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen::onEnter);
}

template <class Game>
void PauseScreen<Game>::onEnter(engine::Event&) {
  if (auto hand = this->getChildByName(look_.hand)) {
    auto& pointer = engine::Runtime::current().pointer();
    const engine::Point local = this->globalToLocal({pointer.stageX(), pointer.stageY()});
    hand->setX(local.x);
    hand->setY(local.y);
    if (auto* interactive = hand->asInteractive()) interactive->setMouseEnabled(false);
    if (auto* container = hand->asContainer()) container->setMouseChildren(false);
  }
  if (look_.pointer == PauseLook::Pointer::kHiddenEveryTick) this->showPointer(false);
}

template <class Game>
void PauseScreen<Game>::onButton(const std::string& name, Game& game) {
  if (onOwnButton(name, game)) return;
  if (name == "btnPlay") {
    if (Game::Paused) game.unpauseGame();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace common::screens
