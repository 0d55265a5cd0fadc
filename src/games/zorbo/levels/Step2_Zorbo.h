#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/Step_Zorbo.h"
#include "games/zorbo/levels/machinery/ActivityHost.h"
#include "games/zorbo/levels/machinery/ActivityMachinery.h"

namespace zorbo {

// Level 2 of the story: the parcel at the door. The heroine opens the door
// and finds a parcel that shakes by itself; the player taps the door where
// the hand points and carries the parcel to the floor, and the story goes
// back to the living room's third visit.
class Step2_Zorbo : public Step_Zorbo, public machinery::ActivityHost {
 public:
  Step2_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void playEffects(const std::string& cue) override;
  bool callLevel(const std::string& method) override;
  int* counter(std::string_view name) override;

  void afterOpenDoor();
  void afterExp();
  void actHint();
  void nextActivity();
  void clickActivity(const std::string& name);
  void attachDragObject(const std::string& name);
  void babyReaction();
  void stopBabyReaction();

  machinery::ActivityMachinery m;
  int laughCnt = 0;
};

}  // namespace zorbo
