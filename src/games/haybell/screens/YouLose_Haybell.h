#pragma once

#include "games/haybell/screens/ResultScreen_Haybell.h"

namespace haybell {

// The lose screen when a level's clock runs out: it shows the lose face.
class YouLose_Haybell : public ResultScreen_Haybell {
 public:
  static constexpr int kLoseFace = 4;
  YouLose_Haybell() : ResultScreen_Haybell() {}
  void updateStar() override { showFace(kLoseFace); }
};

}  // namespace haybell
