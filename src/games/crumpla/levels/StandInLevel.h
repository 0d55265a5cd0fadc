#pragma once

#include <string>

#include "games/crumpla/Step_Crumpla.h"

namespace crumpla {

class Crumpla;

// A level that stands in for a real one until its scripts are written. It
// keeps a clock of frame ticks (shown in its text `clock`) that stands still
// while the game is paused or the level has ended, and ends on command the
// way the real level will, through its box buttons:
// - `testWin`: the level-up panel's next button: the next level's tutorial,
//   or after the last level the win screen through startGame;
// - `testLose`: the clock has run out: the lose screen;
// - `testLevelUp`: the level-up panel opens (isLevelUp and levelup set).
class StandInLevel : public Step_Crumpla {
 public:
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int level() const { return level_; }
  int ticks() const { return ticks_; }

 protected:
  explicit StandInLevel(int level) : level_(level) {}

 private:
  // The document class: the parent of the container holding this level.
  Crumpla* document() const;

  int level_;
  int ticks_ = 0;
};

}  // namespace crumpla
