#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/posyla/screens/ScreenBase.h"

namespace posyla {

// The pause screen over the still level: play resumes it, close ends the
// application; the hand cursor `bighand` follows the pointer.
class PauseScreen_Posyla : public ScreenBase {
 public:
  // Arms the pointer-down and frame-tick handlers once and hides the pointer.
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Posyla& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace posyla
