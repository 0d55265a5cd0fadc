#pragma once

#include "games/pannik/screens/ResultScreen_Pannik.h"

namespace pannik {

// The lose screen when a level's clock runs out: it shows the lose face.
class YouLose_Pannik : public ResultScreen_Pannik {
 public:
  static constexpr int kLoseFace = 4;
  YouLose_Pannik() : ResultScreen_Pannik(false) {}
  void updateStar() override { showFace(kLoseFace); }
};

}  // namespace pannik
