#pragma once

#include "games/posyla/screens/ResultScreen_Posyla.h"

namespace posyla {

// The lose screen when a level's clock runs out: it shows the lose face.
class YouLose_Posyla : public ResultScreen_Posyla {
 public:
  static constexpr int kLoseFace = 4;
  YouLose_Posyla() : ResultScreen_Posyla() {}
  void updateStar() override { showFace(kLoseFace); }
};

}  // namespace posyla
