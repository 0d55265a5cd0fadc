#pragma once

#include <string>
#include <vector>

#include "games/common/levels/CharacterCounters.h"
#include "games/crumpla/levels/machinery/LevelHost.h"

namespace crumpla {

// Level 2, the kitchen: hibiscus tea with mom, the ant and the dog, the
// strawberries, the party tray with three snacks mom asks for in random
// order, and a cookie for the heroine; the goal is `tovi1` at "happy". Mom
// has a bubble of her own (`mhint`) that opens at once and never arms the
// heroine's ladder. The machinery runs clock, bar, bubble, ladder and end;
// this class holds the level's tables, the snack orders and the tooltips.
class Step2_Crumpla : public machinery::LevelHost, public common::levels::CharacterCounters {
 public:
  Step2_Crumpla();

  void onMove(engine::MouseEvent& e) override;

  // --- what the clips call ---
  void showMHint(const std::string& label);
  void checkComplete();

  // --- snack orders ---
  std::vector<std::string> orderArray;
  std::string currentDemand;
  bool busy = true;
  int orderTime = 30;
  int totalToyCount = 0;
  bool askCookies = false;
  bool askCakepop = false;
  bool askCupcake = false;
  std::string strng;

  // --- counters of the level's clips (besides the characters') ---
  int yipeeCount = 0;

 private:
  void setInitState() override;
  void scheduler() override;
  void getOrder();
  bool drop(const std::string& copy) override;
  void clickActivity(const std::string& name) override;
  bool specialPick(const std::string& name) override;
  void setHand() override;
  void success();
  int handFrame() const;
};

}  // namespace crumpla
