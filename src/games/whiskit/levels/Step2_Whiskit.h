#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Filters.h"
#include "games/whiskit/levels/Step2_Whiskit_Keypad.h"
#include "games/whiskit/levels/machinery/Level.h"

namespace whiskit {

// Level 3, baking: Tovi butters four bread slices on a baking sheet, has the
// oven set to 160 on its keypad, fills a bowl with corn, cheese, onion, ham
// and three eggs and whisks it, takes the first bake out with oven gloves,
// spoons the filling onto the slices, bakes them again while the kitchen
// clock runs, has the oven switched off and serves the mini bakes on a plate:
// 51 successes, then Tovi's "happy" and the level-up panel. The story between
// the demands is told by the clips placed in the characters and props; the
// level answers the player's taps and the clips' callbacks.
class Step2_Whiskit : public machinery::Level {
 public:
  Step2_Whiskit();

  // --- LevelHost ---
  bool ownCall(const std::string& method) override;
  int* counter(std::string_view name) override;

  // --- the level's own operations, called by its clips ---
  void setActObject();
  void afterPanelCome();
  void afterNice();
  void afterClap();
  void afterHamDrop();
  void afterWhiskMix();
  void setTemp();
  void attachBrush();
  void attachSpoon();
  void afterButterApply();
  void afterMixtureDrop();
  void setVisibility();
  void afterTick() override { setVisibility(); }
  // The slices still to be buttered or filled glow.
  void addGlow();

  // --- the level's fields ---
  int panelCount = 0;
  bool clickPanel = false;
  bool isFilter = false;
  std::array<std::string, 4> actArray{"sheet", "bread", "butter", "brush"};
  int sliceCount = 0;
  int eggCount = 0;
  int askTable = 0;
  bool LineDraw = false;
  bool isBake = false;
  bool isMix = false;
  bool isReady = false;
  // Clips count their loops here.
  int talkCount = 0;
  int laughCount = 0;
  int niceCount = 0;
  int clapCount = 0;
  int actionCount = 0;

  OvenKeypad keypad;

 private:
  // Start state and the first demand.
  void setInitState() override;
  // Hand table (Step2_Whiskit_Hand.cpp).
  void setHand(engine::MovieClip& hand, const machinery::Demand& bubble) override;
  void slotGlow(int slot);
  // Pick rules (Step2_Whiskit_Hand.cpp).
  std::optional<machinery::Pick> pick(const std::string& name,
                                      const machinery::Pick& byName) override;
  std::optional<machinery::LevelMachinery::Pick> pickBaby(int frame, const std::string& label,
                                                          bool toOven);
  std::optional<machinery::LevelMachinery::Pick> pickObject(const std::string& label,
                                                            engine::MovieClip* home);
  engine::Point flyBackPoint(engine::Point home) const override;
  void afterFlyBack(engine::DisplayObject& home) override;
  // Drops (Step2_Whiskit_Drops.cpp).
  bool dropTests(const machinery::Demand& bubble) override;
  bool dropObject(const std::string& copy);
  bool dropBaby();
  void ApplyButter();
  void DropMixture();
  bool dipSpoon();
  // Taps on things that are not picked up (Step2_Whiskit_Drops.cpp).
  void clickActivity(const std::string& name) override;
  void keyTapped(OvenKeypad::Key key);

  // --- scene helpers ---
  void sendFrame(const std::string& path, int frame);
  void glow(engine::DisplayObject* o, bool on);
  void slicesTo(const std::string& label);
  // The bubble turned to the other side of the scene and placed at (x, y).
  void mirrorHint(double x, double y);
  // The bubble hidden but left on "end" with its demand.
  void hideHint();
  // The label the carried Dobject shows ("" when another copy is carried).
  std::string carriedLabel() const;
  bool hintAtEnd() const;

  std::shared_ptr<engine::GlowFilter> gf;
};

}  // namespace whiskit
