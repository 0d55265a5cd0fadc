#pragma once

#include "games/whiskit/screens/ResultScreen_Whiskit.h"

namespace whiskit {

// The lose screen: the final score of the run so far and the broken egg.
class YouLose_Whiskit : public ResultScreen_Whiskit {
 public:
  // The lose screen leaves its rating display as drawn.
  void updateStar() override {}

 protected:
  double finalScore() const override;
};

}  // namespace whiskit
