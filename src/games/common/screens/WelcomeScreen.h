#pragma once

#include <string>

#include "games/common/screens/ScreenBase.h"

namespace common::screens {

// The welcome screen of a level game: play, instructions, credits, more
// games and close, each leaving the welcome through the document class.
//
// `Game` is the document class (createTutorial, createInstruction,
// createCreditScreen, closeGame). The member functions are defined below the
// class; each game instantiates them once in its own source file:
//   template class common::screens::WelcomeScreen<Pannik>;
// and names that instantiation `extern` in its header.
template <class Game>
class WelcomeScreen : public ScreenBase<Game> {
 public:
  // Takes the tap handler off; a game's welcome may quiet more.
  virtual void remove() { this->disarmListeners(); }

 protected:
  void onButton(const std::string& name, Game& game) override;
  // The game's own buttons: called first with every tapped name; true when
  // the game handled the tap whole, false to go on with the shared buttons.
  virtual bool onOwnButton(const std::string& /*name*/, Game& /*game*/) { return false; }
};

template <class Game>
void WelcomeScreen<Game>::onButton(const std::string& name, Game& game) {
  if (onOwnButton(name, game)) return;
  if (name == "BtnPlay") {
    remove();
    game.createTutorial();
    this->playClick();
  } else if (name == "BtnInstruction") {
    remove();
    game.createInstruction();
    this->playClick();
  } else if (name == "BtnCredit") {
    remove();
    game.createCreditScreen();
    this->playClick();
  } else {
    this->onMoreGamesOrClose(name, game);
  }
}

}  // namespace common::screens
