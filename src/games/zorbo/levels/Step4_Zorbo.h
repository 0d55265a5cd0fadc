#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/Step_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"

namespace zorbo {

// Level 4 of the story, on the alien's planet, by Zorbo::currentStep4Level:
// 1 the alien runs off and comes back with a photo, which the player has him
// enchant, and the heroine is carried into the rocket; 2 the goodbye, the
// countdown and the lift-off (watched). The hand shows every request.
class Step4_Zorbo : public Step_Zorbo, public machinery::ActivityHost {
 public:
  Step4_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void playEffects(const std::string& cue) override;
  bool callLevel(const std::string& method) override;
  int* counter(std::string_view name) override;

  void afterToviAction();
  void afterAlienAction();
  void afterStopNearTovi();
  void callNextAlienRun();
  void afterCounting();
  void afterFlyingRocket();
  void nextActivity();

  machinery::ActivityMachinery m;
  engine::MovieClip* currentAlien = nullptr;
  bool againActivity = false;
  int laughCnt = 0;

 private:
  void leave();

  int subLevel_ = 1;
};

}  // namespace zorbo
