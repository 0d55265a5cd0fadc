#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/posyla/levels/machinery/LevelHost.h"

namespace posyla {

// Level 1: at home the child gets her piggy bank down and opens it with dad's
// help, then at the mall she buys the shopping list and a dress for mom. The
// home is on frames 2 to 11 of the level, the mall on frame 12.
class Step1_Posyla : public machinery::LevelHost {
 public:
  Step1_Posyla();

  bool flag = false;              // the child's ladder runs with no demand, watch falls back
  bool dropFlag = false;          // the trolley takes shopping items
  std::vector<std::string> arr2;  // the shopping list left
  std::vector<std::string> arr3;  // the home choices left

  bool callLevel(const std::string& method) override;

  // --- callbacks of the clips ---
  void thinkDone();
  void searchDone();
  void decideWhat();
  void searchShelf();
  void questDone();
  void sofaTryDone();
  void showPigi();
  void pillowThrown();
  void momCame();
  void momTalkDone();
  void okDone();
  void momGone();
  void hideDone();
  void countDone();
  void dadCame();
  void gotIdea();
  void openDone();
  void massageDone();
  void glassTaken();
  void drinkDone();
  void dadDone();
  void noDone();
  void makeToviHappy();
  void hurrayDone();
  void startShopping();
  void decideRandom();
  void babyNoDone();
  void dress1Gone();
  void toviOkDone();
  void dadSaeDone();
  void toviGood();
  void grayGone();
  void dadThumbDone();
  void fiveDone();

 protected:
  void setUp() override;
  void decideFirstAction() override;
  void dropTests() override;
  void pick(const std::string& name) override;
  void armChild(const std::string& key) override;
  void armDad(const std::string& key) override;
  std::optional<engine::Point> returnPoint() const override;
  void afterFlyBack(const std::string& copy) override;
  bool ladderWithoutDemand() const override { return flag; }
  bool watchFallsBack() const override { return flag; }

 private:
  bool homeTap(const std::string& name);
  bool mallTap(const std::string& name);
  void genericPick(const std::string& name);
  bool checkBabyAct();
  bool checkDadAct();
  bool onBabyClick();
  void arrive(const char* baby, double scaleX, double x, double y);
  void carryChild(const char* instance, const char* area, int handFrame, int copyFrame = 0);
};

}  // namespace posyla
