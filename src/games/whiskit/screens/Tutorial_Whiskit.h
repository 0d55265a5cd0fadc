#pragma once

#include <string>

#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The level intro: one page per level.
class Tutorial_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
