#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 3 of the story: the heroine's room, played twice
// (Zorbo::currentStep3Level). Level 1: the parcel pushed in, tugged at, cut
// open with the scissors and then with the cutter in two strokes; the alien
// pops out, crashes into the shelf, does magic on the duck and plays with it;
// both are carried onto the rug, they talk and the alien points at the TV,
// which leads into its crash memory. Level 2: first aid refused, both carried
// to the window, the curtain opened, the cuts healed, the high five and the
// chapter's level-up panel.
class Step3_Zorbo : public machinery::ActivityScene<Step3_Zorbo> {
 public:
  Step3_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- what the scene's clips call ---

  void afterPushingBox();
  void afterToviShift();
  void afterOpenBox();
  void afterCuttingBox();
  void boxZooming();
  void boxCuttingAnimation();
  void afterAlienComeOut();
  void afterHide();
  void afterHideBehind();
  void afterLookingAtEachOther();
  void afterAlienRunAway();
  void afterCollied();
  void afterBirdAnim();
  void afterExp();
  void lookOnToy();
  void afterMagic();
  void afterPlayingWithtoy();
  void afterPutToy();
  void afterToviTalk();
  void afterAlienTalk();
  void showIdeaBubble();
  void afterIdea();
  void afterTVTransition();
  void afterAlienHappy();
  void afterHandleAidBox();
  void afterCutsDisappear();
  void afterShockedExp();
  void afterLookFine();
  void afterHighFive();
  void ShowLevelUp();
  void actHint();

  // --- the scene's script ---
  void nextActivity() override;
  int currentSubLevel() const override;
  void restartValues() override;
  void clickActivity(const std::string& name);
  void attachDragObject(const std::string& name);
  void removeDragObject();
  void showHint(const std::string& label, double x, double y);
  void resetHint();
  void babyReaction();
  void alienReaction();
  void stopBabyReaction();
  void stopAlienReaction();

  int subLevel() const { return sub_; }

  engine::MovieClip* currentAlien = nullptr;
  bool alienHintCalled = false;
  bool isAlienHint = false;
  std::string setHintHand;
  bool cutterAct = false;
  bool hit_1 = false;
  bool hit_2 = false;
  bool canPick = true;
  int actCnt = 0;
  int laughCnt = 0;
  int laughCnt2 = 0;
  int loopCnt5 = 0;
  int loopCnt10 = 0;

 private:
  void dropRules(const std::string& copy);
  void curtainTap();
  void cutterCheck();
  void timeOutForm();
  void demand(const std::string& name, int wait) { m.setDemand(name, wait); }
  void carry(const char* copy);
  void chapterEnd() override;

  int sub_ = 1;
};

}  // namespace zorbo
