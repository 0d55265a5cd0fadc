#pragma once

#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Step_Haybell.h"
#include "games/haybell/levels/machinery/LevelMachinery.h"

namespace haybell {

// Level 2 of the farm game: the visit to the farm. The two arrive on the
// tractor; the muddy cow is watered, fed, brushed, soaped, scrubbed and
// washed; the child swings while the uncle drives off; she clears the dirty
// grass, waters the sheep and feeds the pig in a drawn order, opens the hen
// house and scatters seed; the hen and the duck eat, the uncle comes back,
// praises her and both laugh.
//
// Requests, bubbles, ladders, clock, score, bar and the end run on the
// shared farm machinery `m`; the script, the timers and the animals' loops
// are this class's. Its taps are in Step2_Haybell.taps.cpp.
class Step2_Haybell : public Step_Haybell,
                      public common::levels::LevelHost,
                      public machinery::LevelHooks {
 public:
  Step2_Haybell();
  ~Step2_Haybell() override;

  // --- hooks called by the level container ---
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost ---
  void playEffects(const std::string& mySound) override { m.playEffects(mySound); }
  bool callLevel(const std::string& method) override;

  // --- called by the bubbles and the clips ---
  void actHintH();
  void actHintU();
  void reachedFarm();
  void pouredWaterU();
  void cowGotUp();
  void grassEatDone();
  void letsCleanCow();
  void hurrayDone();
  void brushDone();
  void soapDropped();
  void startedRubbing();
  void spongeDone();
  void washedCowU();
  void waterDone();
  void uncle2TalkDone1();
  void appleThorowDone();
  void cleanedFarm();
  void uncle2TalkDone();
  void swingOkDone();
  void uncleGone();
  void thinkDone();
  void grassCleaned();
  void noWaterGiven();
  void sheepBucektDone();
  void appleThrown();
  void giveOrderU();
  void giveOrderH();
  void seedDone();
  void brilliantKid();
  void toviSaidThanx();
  void eatHenDone();
  void eatDuckDone();
  void sitOnEgg();
  void duckGoingToEat();
  void duckBackInNest();
  void henBack();
  void doorOpened();
  void doorDone();

  machinery::LevelMachinery m;

  // --- level 2's own state ---
  bool posH2 = false, posH3 = false, posH4 = false, posH5 = false, posH8 = false, posH9 = false;
  bool posU2 = false, posU3 = false;
  std::vector<std::string> hintArray;
  int r1 = 0;
  bool tapDone = false;
  // Pass counters of the character and animal clips.
  int loopCnt1 = 0;
  int walkHen = 0;
  int eatHen = 0;
  int eatDuck = 0;
  bool henShow = false;
  // The animals' idle loops and their counters.
  bool isCan11 = false, isCan12 = false, isCan13 = false;
  int cowCnt = 0, sheepCnt = 0, pigCnt = 0, henCnt = 0;
  // The one-shot delays; each counts its own ticks.
  machinery::Delay isCan1, isCan2, isCan3, isCan4, isCan6, isCan7, isCan8, isCan14, isCan15;

  // The current child clip (the swing too), or null while she is carried.
  engine::MovieClip* currentChild() const override;

 private:
  void decideFirstAction();
  void randomHint();
  void timedSteps();
  void happyHold();
  void animalLoops();
  void stopAnimalSounds();
  bool childLadderRung(engine::MovieClip& child, bool timed) override;
  void placeBubble(const char* bubble, double sx, double sy, double x, double y);
  void startCowLoop(bool on);
  bool shows(const char* name, const char* label) const;
  bool visible(const char* name) const;
  std::string handLabel() const;

  // Taps.
  void dropTests();
  bool tapBucketDrops();
  bool checkBabyAct();
  bool onBabyClick();
  bool checkUncleAct();
  bool onUncleClick();
  void pickTap();
  bool pick(const std::string& copy, const std::string& home, bool hideHome = true);
  void actProp();
  void tapRule();
  void wrongDrop();
  void onMotionFinish();
  bool carryingChild() const override;
  bool carryingUncle() const override;
  engine::MovieClip* currentUncle() const override { return posU2 ? m.clip("uncle2") : nullptr; }
  bool carrying(const char* copy) const;
  // The carried copy's frame (1 for a copy without frames).
  int copyFrame() const;
  void clearChildPositions();
};

}  // namespace haybell
