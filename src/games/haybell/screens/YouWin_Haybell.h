#pragma once

#include "games/haybell/screens/ResultScreen_Haybell.h"

namespace haybell {

// The win screen after the last level: the face rates the run by its average stars.
class YouWin_Haybell : public ResultScreen_Haybell {
 public:
  YouWin_Haybell() : ResultScreen_Haybell() {}
  void updateStar() override;
};

}  // namespace haybell
