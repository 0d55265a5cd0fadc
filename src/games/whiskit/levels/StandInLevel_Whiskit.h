#pragma once

#include "games/whiskit/Step_Whiskit.h"

namespace whiskit {

class Whiskit;

// A stand-in for a level until the level itself is built: a box with buttons
// that end the level the way the real one does. "testNext" wins the level
// (level 1 passes straight into level 2, carrying its clock and bar; levels 2
// to 4 open the next intro; level 5 leads to the win screen), "testLose" is
// the clock running out, "testPause" the pause button, "testReplay" and
// "testHome" the level-up panel's other buttons. Its clip "spinner" keeps playing.
class StandInLevel_Whiskit : public Step_Whiskit {
 public:
  explicit StandInLevel_Whiskit(int level) : level_(level) {}

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int score = 0;
  int bar = 1;
  int timeLeft = 120;
  int ticks = 0;

 private:
  // The document class, the parent of the container.
  Whiskit* game() const;
  void win(Whiskit& game);
  void replay(Whiskit& game);

  int level_;
};

}  // namespace whiskit
