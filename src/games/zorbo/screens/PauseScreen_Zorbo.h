#pragma once

#include <string>

#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The pause screen: resume, home, and two plain pictures of the music and
// effects switches. The screen itself flips them and sets the flags; the
// volumes stay 0 until the resume gives them back.
class PauseScreen_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Zorbo& game) override;
};

}  // namespace zorbo
