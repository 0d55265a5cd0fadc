#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 6 of the story, by Zorbo::currentStep6Level: 1 the news of a
// spaceship come down (watched); 2 the surprise rocket, where the player taps
// the blindfolded alien; 3 the countdown's 2 and 1 and the lift-off
// (watched); 5 the landing, where the player taps the landed rocket.
class Step6_Zorbo : public machinery::ActivityScene<Step6_Zorbo> {
 public:
  Step6_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void reportingNews();
  void afterPanelOut();
  void comeToStep1();
  void afterEnterInRoom();
  void afterToviAction();
  void actHint();
  void afterAlienExp();
  void afterAlienHappy();
  void afterCounting();
  void afterFlyingRocket();
  void afterRocketComeDown();
  void nextActivity() override;
  int currentSubLevel() const override;
  void clickActivity(const std::string& name);

  int subLevel() const { return subLevel_; }

  int laughCnt = 0;

 private:
  int subLevel_ = 1;
};

}  // namespace zorbo
