#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The lose screen: the final score of the run so far and the broken egg.
class YouLose_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void remove();
  void updateScore();
  // The lose screen leaves its rating display as drawn.
  void updateStar() {}

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
