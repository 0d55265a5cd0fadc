#pragma once

#include "games/pannik/screens/ResultScreen_Pannik.h"

namespace pannik {

// The win screen after the last level: the face rates the run by its average stars.
class YouWin_Pannik : public ResultScreen_Pannik {
 public:
  YouWin_Pannik() : ResultScreen_Pannik(true) {}
  void updateStar() override;
};

}  // namespace pannik
