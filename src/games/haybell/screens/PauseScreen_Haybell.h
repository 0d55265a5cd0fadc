#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/haybell/screens/ScreenBase.h"

namespace haybell {

// The pause screen over the still level: play resumes it. The system pointer
// stays hidden while the hand cursor `bigHand` follows the pointer.
class PauseScreen_Haybell : public ScreenBase {
 public:
  // Arms the pointer-down and frame-tick handlers once and hides the pointer.
  void init();
  void remove();

 protected:
  void onButton(const std::string& name, Haybell& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace haybell
