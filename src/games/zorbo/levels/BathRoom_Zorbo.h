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
  void onDown(engine::MouseEvent& e) override;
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
  std::string carriedName() const;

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
  void hint(const std::string& label, double x, double y);
  void carry(std::string_view copy, std::string_view label = {});
  bool drop(const std::string& name);
  bool pick(const std::string& name);
  bool tapActivity(const std::string& name);
  void soapRub();
  void towelRub();
  void takesTaps(std::string_view path, bool on);
  void show(std::string_view path, bool on);
  void baby(std::string_view label);
  void heroine(std::string_view label);
};

}  // namespace zorbo
