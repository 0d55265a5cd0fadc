#pragma once

#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/Step_Haybell.h"
#include "games/haybell/levels/machinery/LevelMachinery.h"

namespace haybell {

// Level 3 of the farm game, the last: a day on the farm. Breakfast with the
// uncle in a drawn order, the swing, milking the cow with the machine,
// shearing the sheep, the hen's egg and the duck's brood; in the evening the
// animals are put away, the lamp lit and the tractor loaded, and both laugh.
//
// Requests, bubbles, ladders, clock, score, bar and the end run on the
// shared farm machinery `m`; the script and its timers are this class's. Its
// taps are in Step3_Haybell.taps.cpp.
class Step3_Haybell : public Step_Haybell,
                      public common::levels::LevelHost,
                      public machinery::LevelHooks {
 public:
  Step3_Haybell();
  ~Step3_Haybell() override;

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
  void bananaDone();
  void soupHDone();
  void bunDone();
  void soupUDone();
  void drinkHDone();
  void drinkUDone();
  void talkDone();
  void toviSaidOk();
  void objDisappeared();
  void putBucketC();
  void milkCollected();
  void thinkSwingDone();
  void woolDone();
  void woolDone1();
  void placedEgg();
  void toviShocked();
  void soCute();
  void duckingCame();
  void letsGoBack();
  void tovi2SaidOk();
  void eggDisappeared();
  void letsGoTovi();
  void tovi2SaidOkB();
  void seedDone();
  void collectedEgg();
  void ducklingDropped();
  void calledUncle();
  void keepAside();
  void gameEnd();

  machinery::LevelMachinery m;

  // --- level 3's own state ---
  bool posH1 = false, posH2 = false, posH3 = false;
  bool posU1 = true, posU2 = false, posU3 = false, posU5 = false;
  std::vector<std::string> hintArray, hintArrayU, hintArrayH;
  int r1 = 0, r2 = 0, r3 = 0;
  bool bun1 = false, spoon2 = false, bananaAte = false, spoon1 = false;
  // Pass counters of the clips.
  int loopCnt1 = 0;
  int drinkH = 0;
  // The hen's walk reads and writes these.
  bool henShow = true;
  int walkHen = 0;
  bool goHen = false;
  // True from the end of the child's think on the swing until she has taken
  // the hen's egg; the level's own steps do not read it.
  bool henStop = false;
  // The animal sounds.
  bool isCan8 = false, isCan11 = false;
  int cowCnt = 0, pigCnt = 0, henCnt = 0;
  // The one-shot delays; each counts its own ticks.
  machinery::Delay isCan1, isCan2, isCan3, isCan4, isCan5, isCan6, isCan10, isCan12, isCan13;

  // The child's clip at her place, or null while she is carried.
  engine::MovieClip* currentChild() const override;
  engine::MovieClip* currentUncle() const override;

 private:
  void decideFirstAction();
  void randomHint();
  void randomHintU();
  void randomHintH();
  bool bottleNext();
  bool eating(const char* who) const;
  void timedSteps();
  void happyHold();
  void animalSounds();
  void stopLoopSounds();
  bool childLadderRung(engine::MovieClip& child, bool timed) override;
  void placeBubble(const char* bubble, double sx, double sy, double x, double y);
  // Moves `name` to display index `index` among the level's children; an
  // index past the last child puts it on top.
  void toIndex(const char* name, int index);
  // `key` shown in `who`'s bubble while his or her ladder stays idle.
  void showOnly(machinery::Asker who, const std::string& key);
  bool shows(const char* name, const char* label) const;
  bool visible(const char* name) const;
  std::string handLabel() const;
  std::string draw(std::vector<std::string>& pool, int& index, bool remove);

  // Taps.
  void dropTests();
  bool ownDrops();
  bool checkBabyAct();
  bool onBabyClick();
  bool checkUncleAct();
  bool onUncleClick();
  void pickTap();
  bool pick(const std::string& copy, const std::string& home, bool hideHome = true);
  void pickBy(const char* copy, const char* home, bool hideHome);
  void actProp();
  void wrongDrop();
  void onMotionFinish();
  bool carrying(const char* copy) const;
  bool carryingChild() const override { return carrying("Dbaby1"); }
  bool carryingUncle() const override { return carrying("Duncle1"); }
  bool ownCue(const std::string& cue) override;
  int copyFrame() const;
  bool staysOnPointer() const;
  void met(machinery::Asker who);
};

}  // namespace haybell
