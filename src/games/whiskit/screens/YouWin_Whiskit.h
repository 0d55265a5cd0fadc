#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The win screen: the final score of levels 2 to 5, the star display, and
// mother and baby sharing the meal (the document class starts the two rigs).
class YouWin_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void remove();
  void updateScore();
  void updateStar();

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
