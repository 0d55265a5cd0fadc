#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// What the win and lose screens share: the run's final score, play again and
// more games. Each screen sums its own levels and sets its own rating display.
class ResultScreen_Whiskit : public Screen_Whiskit {
 public:
  // Arms the taps, shows the pointer and the score, and sends the game back
  // to its first level.
  void init();
  void remove();
  void updateScore();
  virtual void updateStar() = 0;

 protected:
  // The points the screen shows.
  virtual double finalScore() const = 0;
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
