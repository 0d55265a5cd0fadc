#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The win screen: the run's final score, the three-star display, the two
// characters celebrating; play-again acts once the stars have stopped.
class YouWin_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void remove();
  void updateScore();
  void updateStar();

 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
