#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/whiskit/screens/Screen_Whiskit.h"

namespace whiskit {

// The pause screen: resume, home, close, the music and effects toggles and a
// hand cursor that follows the pointer. While it shows, both volumes stay 0:
// its own handling of the toggles' parts only records the player's choice,
// which the resume then honours.
class PauseScreen_Whiskit : public Screen_Whiskit {
 public:
  void init();
  void remove();
  void onEnter(engine::Event& e);

 protected:
  void onButton(const std::string& name, Whiskit& game) override;
};

}  // namespace whiskit
