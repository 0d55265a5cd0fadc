#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The level intro: one page per chapter of the story (levels 1, 8, 9 and 7).
class Tutorial_Zorbo : public Screen_Zorbo {
 public:
  Tutorial_Zorbo();
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
