#pragma once

#include <string>

#include "engine/events/Event.h"
#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The lose screen: the run's final score; play-again returns to the welcome
// screen. It keeps the system pointer visible on every tick while it listens.
class YouLose_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void remove();
  void updateScore();
  void updateStar() {}

 protected:
  void onButton(const std::string& name, Zorbo& game) override;

 private:
  void onEnter(engine::Event& e);
};

}  // namespace zorbo
