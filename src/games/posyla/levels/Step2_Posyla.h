#pragma once

#include <optional>
#include <string>

#include "games/posyla/levels/machinery/LevelHost.h"

namespace posyla {

// Level 2: the child bakes a cake for mom in the kitchen, first alone, then
// with dad, who comes in while she whisks the batter.
class Step2_Posyla : public machinery::LevelHost {
 public:
  Step2_Posyla();

  // The third egg has been dropped: a tap on the egg bowl takes the bowl.
  bool isEggClkd = false;

  bool callLevel(const std::string& method) override;

  // --- callbacks of the clips ---
  void startCake();
  void cakeMixDone();
  void sugarDone();
  void milkDone();
  void dadComeDone();
  void dadComeInDone();
  void toviDoNatak();
  void babyAngryDone();
  void stuteSayDone();
  void noseCreamDone();
  void creamOnLipsDone();
  void creamLikingDone();
  void tryToBraekEgg();
  void waitSayingDone();
  void dadBrokeEggDone();
  void eggDropBabyDone();
  void eggDropBabyDone1();
  void spreyDone();
  void pourBatterDone();
  void tasteDone();
  void washDone();
  void spreadDone();
  void babyTryDone();
  void pipeDone();
  void ribbonDone();
  void shakeDone();

 protected:
  void setUp() override;
  void decideFirstAction() override;
  void dropTests() override;
  void pick(const std::string& name) override;
  void armChild(const std::string& key) override;
  void armDad(const std::string& key) override;
  std::optional<engine::Point> returnPoint() const override;
  void afterFlyBack(const std::string& copy) override;
  bool isShelf(const engine::Sprite& home) const override;
  bool happyStep() override;
  bool pauseButtonFrames() const override { return false; }

 private:
  bool scriptTap(const std::string& name);
  void genericPick(const std::string& name);
  void actProp(const std::string& copy);
  bool areaDrops();
  bool checkBabyAct();
  bool checkDadAct();
  bool onBabyClick();
  void hideTable();
  void showTable();
  void mixDone(const char* shown);
  // The dad drawn directly above (or below) the child.
  void dadBeside(bool inFront);
  void dadTappable(bool on);
  void nextFrame(const char* path);
};

}  // namespace posyla
