#pragma once

#include <string>

#include "games/haybell/Step_Haybell.h"

namespace haybell {

class Haybell;

// A level that stands in for a real one until it is built: boxes end it the
// way the real level will. "btnPause" pauses, "testLevelUp" opens the
// level-up state, "testWin" passes the level (through its panel's next
// button) and "testLose" lets its clock run out. It counts the ticks it
// played, skipping those while the game is paused.
class StandInLevel_Haybell : public Step_Haybell {
 public:
  explicit StandInLevel_Haybell(int level) : level_(level) {}

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int level() const { return level_; }
  int playedTicks() const { return playedTicks_; }
  bool initialised() const { return initialised_; }
  // Whether the level stood on frame 1, stopped, as a child of its container
  // when its init ran.
  bool stoppedOnFrame1AtInit() const { return stoppedOnFrame1AtInit_; }

 private:
  Haybell* game() const;
  void gameOver(int won);

  int level_;
  int playedTicks_ = 0;
  bool initialised_ = false;
  bool stoppedOnFrame1AtInit_ = false;
};

}  // namespace haybell
