#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/pannik/screens/ScreenBase.h"

namespace pannik {

// The pause screen over the still level: play resumes it, close and more
// games; the hand cursor `bighand` follows the pointer.
class PauseScreen_Pannik : public ScreenBase {
 public:
  PauseScreen_Pannik();
  // Arms the pointer-down and frame-tick handlers once.
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Pannik& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace pannik
