#pragma once

#include "games/posyla/screens/ResultScreen_Posyla.h"

namespace posyla {

// The win screen after the last level: the face rates the run by its average stars.
class YouWin_Posyla : public ResultScreen_Posyla {
 public:
  YouWin_Posyla() : ResultScreen_Posyla() {}
  void updateStar() override;
};

}  // namespace posyla
