#pragma once

#include "games/whiskit/screens/ResultScreen_Whiskit.h"

namespace whiskit {

// The win screen: the final score of levels 2 to 5, the star display, and
// mother and baby sharing the meal (the document class starts the two rigs).
class YouWin_Whiskit : public ResultScreen_Whiskit {
 public:
  void updateStar() override;

 protected:
  double finalScore() const override;
};

}  // namespace whiskit
