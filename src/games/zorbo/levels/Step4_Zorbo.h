#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 4 of the story, on the alien's planet, by Zorbo::currentStep4Level:
// 1 the alien runs off and comes back with a photo, which the player has him
// enchant, and the heroine is carried into the rocket; 2 the goodbye, the
// countdown and the lift-off (watched). The hand shows every request.
class Step4_Zorbo : public machinery::ActivityScene<Step4_Zorbo> {
 public:
  Step4_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int* counter(std::string_view name) override;

  void afterToviAction();
  void afterAlienAction();
  void afterStopNearTovi();
  void callNextAlienRun();
  void afterCounting();
  void afterFlyingRocket();
  void nextActivity() override;
  int currentSubLevel() const override;

  engine::MovieClip* currentAlien = nullptr;
  bool againActivity = false;
  int laughCnt = 0;

 private:
  int subLevel_ = 1;
};

}  // namespace zorbo
