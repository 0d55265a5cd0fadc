#pragma once

#include <optional>
#include <string>

#include "games/posyla/levels/machinery/LevelHost.h"

namespace posyla {

// Level 3: at night dad knocks with a trolley of party things; the child
// opens the door, the two hang a string and the lights, calm the baby
// brother, lay the table and set out the gifts.
class Step3_Posyla : public machinery::LevelHost {
 public:
  Step3_Posyla();

  // The last demand is met: the clock reaching 0 no longer ends the level.
  bool endFlag = false;

  bool callLevel(const std::string& method) override;

  // --- callbacks of the clips ---
  void dadReached();
  void dadCalled();
  void babyShockDone();
  void startDecorate();
  void okThumbDone();
  void dadShuDone();
  void ohDone();
  void toviLightDone();
  void toviLightDone1();
  void dadLightDone();
  void babyShuDone();
  void nilloSleep();
  void pattlesSeen();
  void cakeDone();
  void chocoDone();
  void babyChocoDone();
  void trophyDone();
  void babyTrophyDone();
  void knifeDone();
  void giftDone();

 protected:
  void setUp() override;
  void beforeFirstRequest(int tick) override;
  void decideFirstAction() override;
  void dropTests() override;
  void pick(const std::string& name) override;
  void armChild(const std::string& key) override;
  void armDad(const std::string& key) override;
  std::optional<engine::Point> returnPoint() const override;
  void afterFlyBack(const std::string& copy) override;
  bool happyStep() override;
  bool timeOutLoses() const override { return !endFlag; }

 private:
  bool scriptTap(const std::string& name);
  void armCarried();
  bool checkBabyAct();
  bool checkDadAct();
  bool onBabyClick();
  // Who asks first for the next cup or trophy: an even draw.
  bool dadFirst() const;
  void nextTableDemand(const char* placedSpot, const char* otherSpot, bool dadPlaced,
                       const char* key, const char* nextKey);
  void carryLightString(int roomFrame);
};

}  // namespace posyla
