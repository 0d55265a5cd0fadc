#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 5 of the story: the cockpit of the alien's ship, by
// Zorbo::currentStep5Level: 1 boarding and take-off (both characters to the
// pilot seats, the lever), 3 the search for the alien's planet (stops at the
// sun and the moon, seat moves, the circle icon), 4 the heroine alone gets
// ready to fly home and 5 flies home (both watched). The hand shows every
// request; the four console buttons blink while the ship flies.
class Step5_Zorbo : public machinery::ActivityScene<Step5_Zorbo> {
 public:
  Step5_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  int* counter(std::string_view name) override;

  void setInitState();
  void clickActivity(const std::string& name);
  void attachDragObject(const std::string& name);
  void nextActivity() override;
  int currentSubLevel() const override;
  void afterToviAction();
  void afterAlienAction();
  void afterCounting();
  void setBGHorizontal();
  // One tick of the buttons' blink: frame 2 on the 20th tick, frame 1 19
  // ticks later, for as long as `buttonsBlink` is set.
  void blinkButtons();

  engine::MovieClip* currentAlien = nullptr;
  std::string currentPlanet;
  int pullLeverCnt = 0;
  int stopShip = 0;
  bool againOnStaring = false;
  bool buttonsBlink = false;
  int genCnt = 0;
  int laughCnt = 0;
  int animCnt = 0;

 private:
  // `a` and `b` (instance names or the current seat clips) change depths.
  void swap(engine::DisplayObject* a, engine::DisplayObject* b);
  void heroineTo(const char* label);
  void alienTo(const char* label);
  void shipShakes();
  void drop(const std::string& name);
  void leave();

  int subLevel_ = 1;
};

}  // namespace zorbo
