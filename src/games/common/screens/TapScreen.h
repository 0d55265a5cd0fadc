#pragma once

#include <string>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "engine/runtime/Runtime.h"

namespace common::screens {

// Which tap a screen listens for.
enum class TapKind { down, click };

// What a story game's screens share: one tap listener on the screen
// (pointer-down or completed click, as each screen chooses), added at most
// once and weakly, that tells the buttons apart by the instance name of the
// tapped object and calls the document class, their parent.
//
// `Game` is the document class (Game::soundController, Game::SC). The members
// are used only where `Game` is complete, in the screens' own source files.
template <class Game>
class TapScreen : public engine::MovieClip {
 protected:
  // `kind` is MouseEvent::MOUSE_DOWN or MouseEvent::CLICK.
  void armTaps(const char* kind) {
    if (hasEventListener(kind)) return;
    tapKind_ = kind;
    addEventListener(kind, this, &TapScreen::onTap, false, 0, true);
  }
  void disarmTaps() {
    if (hasEventListener(tapKind_)) removeEventListener(tapKind_, this, &TapScreen::onTap);
  }
  // The document class while the screen is one of its children.
  Game* game() const { return dynamic_cast<Game*>(parent()); }
  static void showPointer() { engine::Runtime::current().pointer().setCursorVisible(true); }
  static void playSound(int id) {
    if (Game::soundController) Game::soundController->playSound(id);
  }
  static void stopSound(int id) {
    if (Game::soundController) Game::soundController->stopSound(id);
  }
  static void stopAllEffects() {
    if (Game::soundController) Game::soundController->stopAllSoundEffects();
  }
  // The game's click sound, heard after the action it follows.
  static void click() { playSound(Game::SC::SOUND_CLICK); }
  virtual void onButton(const std::string& name, Game& game) = 0;

 private:
  void onTap(engine::MouseEvent& e) {
    auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
    Game* g = game();
    if (!target || !g) return;
    onButton(target->name(), *g);
  }

  std::string tapKind_ = engine::MouseEvent::MOUSE_DOWN;
};

// A screen that is only its buttons: init arms its taps (showing the pointer
// first where asked), removeListeners takes them off again.
template <class Game, TapKind Kind, bool ShowsPointer = false>
class ButtonScreen : public TapScreen<Game> {
 public:
  void init() {
    if constexpr (ShowsPointer) this->showPointer();
    this->armTaps(Kind == TapKind::click ? engine::MouseEvent::CLICK
                                         : engine::MouseEvent::MOUSE_DOWN);
  }
  void removeListeners() { this->disarmTaps(); }
};

}  // namespace common::screens
