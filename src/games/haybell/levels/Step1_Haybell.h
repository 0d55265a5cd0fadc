#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Step_Haybell.h"
#include "games/haybell/levels/machinery/LevelMachinery.h"

namespace haybell {

// Level 1 of the farm game: a morning at home. The child asks for her doll,
// the uncle for his magazine; she combs her hair while he reads, he has his
// coffee, she feeds the doll while he eats, puts the doll to bed, eats apple
// slices he cuts, both drink, he invites her out and leaves; she dresses,
// the go button takes the scene outside, and both drive off on the tractor.
//
// Requests, bubbles, ladders, clock, score, bar and the end run on the
// shared farm machinery `m`; the key script is this class's.
class Step1_Haybell : public Step_Haybell,
                      public common::levels::LevelHost,
                      public machinery::LevelHooks {
 public:
  Step1_Haybell();
  ~Step1_Haybell() override;

  // --- hooks called by the level container ---
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost ---
  void playEffects(const std::string& mySound) override { m.playEffects(mySound); }
  bool callLevel(const std::string& method) override;

  // --- called by the bubbles and the clips ---
  void actHint();
  void cupFilled();
  void coffeeDone();
  void callTovi();
  void mFeeding();
  void orderUncle();
  void magaDone();
  void milkDone3();
  void keptDoll();
  void cutApple();
  void appleDone1();
  void omletDone1();
  void drinkUDone();
  void milkDone1();
  void uPlay();
  void toviHurray();
  void getReady();
  void toviOk();
  void uncleGone();
  void shoesDone();
  void hatDone();
  void IMReady();
  // The go button has reached its frame 6: the child waits for the tap.
  void goButtonReady();

  machinery::LevelMachinery m;

  // --- level 1's own state ---
  bool posH1 = true, posH2 = false, posH3 = false, posH4 = false, posH5 = false;
  bool posU1 = true;
  bool gameDone = false;
  std::vector<std::string> randomArray1;
  // Pass counters of the character clips (the level itself does not use them).
  int loopCnt1 = 0;
  int drinkCnt = 0;
  // The delays; each counts its own ticks.
  machinery::Delay isCan1, isCan2, isCan3, isCan5, isCan6, isCan7, isCan8;

  // The current child clip, or null while she is carried.
  engine::MovieClip* currentChild() const override;
  // Fields of the engine, under the names the scripts use.
  const std::string& nextAction() const { return m.nextAction; }

 private:
  void decideFirstAction();
  void showRandomHint1();
  void showRandomHint2();
  std::string draw(std::vector<std::string>& group);
  void timedSteps();
  void placeChildBubble();
  bool clockHeld() const;
  bool mayTimeOut() const;

  // Taps.
  void goTap();
  void dropTests();
  bool uncleDrops();
  bool checkBabyAct();
  bool onBabyClick();
  void pickTap();
  void pickChild(const char* copy, const std::string& home, const char* hand, const char* hit,
                 bool hideHome);
  void wrongDrop();
  void onMotionFinish();
  bool childLadderRung(engine::MovieClip& child, bool timed) override;
  bool carryingChild() const override;
  engine::MovieClip* currentUncle() const override { return posU1 ? m.clip("uncle1") : nullptr; }
  bool carryingUncle() const override { return m.dragObject && m.dragObject->name() == "Duncle1"; }
  void clearPositions();
};

}  // namespace haybell
