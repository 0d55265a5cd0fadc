#pragma once

#include <string>
#include <vector>

#include "games/crumpla/levels/machinery/LevelHost.h"

namespace crumpla {

// Level 4, the party: the cat off the tea table, photos with mom, the bell
// and the three friends at the door, desserts served in random order, the
// blindfold juice game, the dance, teas in random order, the gifts and mom's
// final photo; the goal is `tovi1` at "happy", and the panel's next button
// leads to the win screen. Besides the child's bubble `hint` there are Mia's
// `mhint`, Layla's `lhint`, Jas's `jhint` (each arming that friend's ladder
// once open) and `ohint` for mom's requests, which arms none. The machinery
// runs clock, bar, the child's ladder and the end; this class holds the
// level's tables, its request queue, the friends' ladders and the opening.
class Step4_Crumpla : public machinery::LevelHost {
 public:
  Step4_Crumpla();

  // The machinery's tick, then the friends' reactions and the opening.
  void onEnter(engine::Event& e) override;

  // --- what the clips call ---
  void showMHint(const std::string& label) { m.openNow("mhint", label); }
  void showLHint(const std::string& label) { m.openNow("lhint", label); }
  void showJHint(const std::string& label) { m.openNow("jhint", label); }
  void showOHint(const std::string& label) { m.openNow("ohint", label); }
  void afterEat();
  void checkComplete();
  // Multiplies the object's vertical scale by -1 (mom's bubble turns over).
  void mirrorUpDown(const std::string& name) const;

  // --- the request queue: desserts, then teas ---
  std::vector<std::string> orderArray;
  std::vector<std::string> orderArray1;
  std::string currentDemand;
  bool busy = true;
  int orderTime = 0;
  int totalToyCount = 0;

  // --- the friends' ladders ---
  int miaresponseTime = 0;
  int laylaresponseTime = 0;
  int jasresponseTime = 0;
  bool miaHintCalled = false;
  bool laylaHintCalled = false;
  bool jasHintCalled = false;

  // --- the opening ---
  int hintCount1 = 0;
  bool startHint = false;

  // --- who has eaten and drunk ---
  bool toviActEnd = false, miaActEnd = false, laylaActEnd = false, jasActEnd = false;
  bool toviTeaEnd = false, miaTeaEnd = false, laylaTeaEnd = false, jasTeaEnd = false;

  // --- counters of the level's clips ---
  int eatCount = 0, eatCount1 = 0, eatCount2 = 0, eatCount3 = 0, eatCount4 = 0;
  int drinkCount1 = 0, drinkCount2 = 0, drinkCount3 = 0, drinkCount4 = 0;
  int ringCount = 0;
  int hiCount = 0;
  int danceCount = 0;
  int talkCount = 0;
  int laughCount = 0;

 private:
  void setInitState() override;
  void scheduler() override;
  void getOrder();
  bool drop(const std::string& copy) override;
  void clickActivity(const std::string& name) override;
  bool specialPick(const std::string& name) override;
  void setHand() override;
  void friendsWrongDrop();
  void afterWrongDrop() override { friendsWrongDrop(); }
  void friendReaction(const char* name, int& timer, const char* tense, const char* sobbing);
  void opening();
  // A right answer's common part: the asking bubble hidden, hand 1, its
  // flag cleared, the score and the bar.
  void answered(const std::string& bubble);
};

}  // namespace crumpla
