#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 2 of the story: the parcel at the door. The heroine opens the door
// and finds a parcel that shakes by itself; the player taps the door where
// the hand points and carries the parcel to the floor, and the story goes
// back to the living room's third visit.
class Step2_Zorbo : public machinery::ActivityScene<Step2_Zorbo> {
 public:
  Step2_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void afterOpenDoor();
  void afterExp();
  void actHint();
  void nextActivity() override;
  void clickActivity(const std::string& name);
  void attachDragObject(const std::string& name);
  void babyReaction();
  void stopBabyReaction();

  int laughCnt = 0;
};

}  // namespace zorbo
