#pragma once

#include <cmath>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/screens/ScreenBase.h"

namespace common::screens {

// The face frame for the run's average rating: 1 the best, 3 for anything weaker than 2.
inline int winFaceFrame(int starCount, int levels, double& star) {
  star = std::ceil(static_cast<double>(starCount) / levels);
  if (star == 1) return 1;
  if (star == 2) return 2;
  return 3;
}

// The design the win and lose screens of a level game share: the run's final
// score in the text field `finalScore`, the face `mySmiley` and the same
// buttons. The win screen rates the run; the lose screen shows the lose face.
//
// `Game` is the document class (its level scores, currentLevel, the sound
// controller, createWelcome and closeGame). The member functions are defined
// below the class; each game instantiates them once in its own source file:
//   template class common::screens::ResultScreen<Pannik>;
// and names that instantiation `extern` in its header.
template <class Game>
class ResultScreen : public ScreenBase<Game> {
 public:
  // The final score, kept as a whole number.
  int scores = 0;

  // Arms the tap handler, shows the pointer, shows the score and the face,
  // sends the game back to its first level and silences the effects.
  void init();
  // Sums the level totals into `scores` and shows it, when the field is
  // there; then sets the face.
  void updateScore();
  virtual void updateStar() = 0;
  void remove() { this->disarmListeners(); }

 protected:
  ResultScreen() = default;
  void onButton(const std::string& name, Game& game) override;
  // The game's own buttons: called first with every tapped name; true when
  // the game handled the tap whole, false to go on with the shared buttons
  // ("BtnPlayAgain", "BtnMoreGame", "btnClose").
  virtual bool onOwnButton(const std::string& /*name*/, Game& /*game*/) { return false; }
  void showFace(int frame);
  // The win screen's face: the run's average rating over the game's levels.
  void showWinFace() { showFace(winFaceFrame(Game::starCount, Game::kMaxLevel, Game::star)); }
};

template <class Game>
void ResultScreen<Game>::init() {
  this->armListeners();
  this->showPointer(true);
  updateScore();
  Game::currentLevel = 1;
  if (Game::soundController) Game::soundController->stopAllSoundEffects();
}

template <class Game>
void ResultScreen<Game>::updateScore() {
  if (auto field = this->template child<engine::TextField>("finalScore")) {
    scores = static_cast<int>(Game::totalScores());
    field->setText(std::to_string(scores));
  }
  updateStar();
}

template <class Game>
void ResultScreen<Game>::showFace(int frame) {
  if (auto face = this->template child<engine::MovieClip>("mySmiley")) face->gotoAndStop(frame);
}

template <class Game>
void ResultScreen<Game>::onButton(const std::string& name, Game& game) {
  if (onOwnButton(name, game)) return;
  if (name == "BtnPlayAgain") {
    game.createWelcome();
    this->playClick();
    remove();
  } else {
    this->onMoreGamesOrClose(name, game);
  }
}

}  // namespace common::screens
