#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 11 of the story: the alien's bath. The friends come in, the alien is
// carried into the tub; brushes, shower, bath liquid, soap (rubbed on) and
// the big brush follow, the alien is lifted onto the floor and rubbed dry
// with the towel, and the kitchen icon hands the story over.
class BathRoom_Zorbo : public machinery::ActivityScene<BathRoom_Zorbo> {
 public:
  BathRoom_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override { roomPress(e); }
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- callbacks of the bathroom's clips ---
  void afterEntreInRoom();
  void afterHello();
  void callToviShocked();
  void afterShockedExp();
  void afterToviExp();
  void afterTeethActivity();
  void afterTapOn();
  void afterTakingShower();
  void afterDropingLiquid();
  void afterPlayWithLiquid();
  void afterBrushingActivity();
  void afterDisappearBubbles();
  void callToviLaugh();
  void afterFoamActivity();
  void afterAlienExp();
  void actHint();
  void circleGoOff();

  void nextActivity() override;
  void resetHint();
  // The carried copy's name, with the label of `Dobj` ("Dobj.soap").
  std::string carriedName() const { return m.carriedName("Dobj"); }

  // --- the bathroom's rules, run by the shared press ---
  bool drop(const std::string& name);
  bool pick(const std::string& name);
  bool clickActivity(const std::string& name);

  std::string activityName;
  engine::MovieClip* currentTovi = nullptr;
  bool isAlien = false;
  bool giveToAlien = false;
  bool bigBrushTeeth = false;
  bool isFoam = false;
  bool alienHintCalled = false;
  int soapCnt = 0;
  int waterTimer = 0;
  int dropCount = 0;
  int laughCnt = 0;

 private:
  void randomAct();
  void restThen(std::string demand, int wait);
  void askNext(std::string_view activity);
  void carry(std::string_view copy, std::string_view label = {});
  void soapRub();
  void towelRub();
  void heroine(std::string_view label);
};

}  // namespace zorbo
