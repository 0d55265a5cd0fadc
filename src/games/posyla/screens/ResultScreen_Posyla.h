#pragma once

#include <string>

#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// The design the win and lose screens share: the run's final score in the
// text field `finalScore`, the face `mySmiley` and the same buttons. The win
// screen rates the run; the lose screen shows the lose face.
class ResultScreen_Posyla : public ScreenBase {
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
  void remove() { disarmListeners(); }

 protected:
  ResultScreen_Posyla() = default;
  void onButton(const std::string& name, Posyla& game) override;
  void showFace(int frame);
};

// The face frame for the run's average rating: 1 the best, 3 for anything weaker than 2.
int winFaceFrame(int starCount, int levels, double& star);

}  // namespace posyla
