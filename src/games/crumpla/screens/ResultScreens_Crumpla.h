#pragma once

#include "games/crumpla/screens/ScreenClip.h"

namespace crumpla {

// The win and lose screens. Parts: the score text `finalScore`, the face
// `mySmiley` (frames 1 to 3 the run's rating, 1 the best; frame 4 the lose
// face), `BtnPlayAgain`, the more-games clip `BtnMoreGame`, the title link
// clips `btnGame1` and `btnGame2`, and `btnClose` (placed, not handled).
// Frame 1 stops; frame 2 stops, stops the screen's music and every effect
// (the document class sends a screen that it clears while shown there).
class ResultScreen_Crumpla : public ScreenClip {
 public:
  // Shows the system pointer, the final score and the face, and sets the
  // level back to 1.
  void init();
  // With the `finalScore` field: sums the level totals into the document
  // class's finalScore and shows it. Then, in every case, updateStar().
  void updateScore();
  virtual void updateStar() = 0;
  void remove();

 protected:
  ResultScreen_Crumpla(const char* pointerEvent, int music);
  void onButton(const std::string& name) override;
  // Sends the face to `frame` and stops it there.
  void showFace(int frame);
};

// The win screen: the face rates the run by the mean of the levels' stars
// (3 the best). Taps act on pointer-down.
class YouWin_Crumpla : public ResultScreen_Crumpla {
 public:
  YouWin_Crumpla();
  void updateStar() override;
  // The face frame for a rating: 2 or more the best face, above 1 the middle
  // one, anything else the weakest.
  static int faceFor(double star);
};

// The lose screen: the lose face. Taps act on a completed tap.
class YouLose_Crumpla : public ResultScreen_Crumpla {
 public:
  static constexpr int kLoseFace = 4;
  YouLose_Crumpla();
  void updateStar() override;
};

}  // namespace crumpla
