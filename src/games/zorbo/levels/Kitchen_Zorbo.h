#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Timer.h"
#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 10 of the story: the meal in the kitchen, the end of its chapter.
// The friends are seated, a plate set, a pizza baked in the oven and spat
// out, the alien's mouth rubbed clean; glasses, juice, chocolate, the
// rejected cheese into the dustbin, a jelly from the fridge and a donut
// follow; the alien thinks of its planet, is comforted, eats the donut, and
// the bar climbs to the level-up panel.
class Kitchen_Zorbo : public machinery::ActivityScene<Kitchen_Zorbo> {
 public:
  Kitchen_Zorbo();
  ~Kitchen_Zorbo() override;
  Kitchen_Zorbo(const Kitchen_Zorbo&) = delete;
  Kitchen_Zorbo& operator=(const Kitchen_Zorbo&) = delete;

  void init() override;
  void onDown(engine::MouseEvent& e) override { roomPress(e); }
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void playEffects(const std::string& cue) override;

  // --- callbacks of the kitchen's clips ---
  void afterToviExp();
  void afterExp();
  void afterButterAnim();
  void afterJellyAnim();
  void afterDonutActivity();
  void afterDustbinActivity();
  void afterFoodPanelAppear();
  void afterOvenActivity();
  void afterShake() {}
  void afterPopupComeout() {}
  void afterPopupGoOff() {}
  void actHint();

  void nextActivity() override;
  void chapterEnd() override;
  void restartValues() override;
  void resetHint();
  // Starts the oven's countdown: 20 shown, one step every 160 ms.
  void timerActivity();
  // The carried copy's name, with the label of `Dserve` ("Dserve.pizza").
  std::string carriedName() const { return m.carriedName("Dserve"); }

  // --- the meal's rules (KitchenTaps_Zorbo.cpp), run by the shared press ---
  bool drop(const std::string& name);
  bool clickActivity(const std::string& name);
  bool pick(const std::string& name);

  engine::MovieClip* currentGlass = nullptr;
  bool alienTurn = false;
  bool isAlienHint = false;
  bool isThinkBubble = false;
  bool afterBakingInOven = false;
  std::string currentHintHand;
  bool alienHintCalled = false;
  int laughCnt = 0;
  int genCnt = 0;
  int waterTimer = 0;
  bool finalActivity = false;
  // The oven's countdown, from 20 down; below 0 it has ended.
  int bakingCount = 0;
  // Lives only while the oven counts down, and never longer than the room.
  std::shared_ptr<engine::Timer> bakingTimer;

 private:
  void onBakingTimer();
  void stopBakingTimer();
  void ladders();
  void finalClimb();

  // --- the meal's rules (KitchenTaps_Zorbo.cpp) ---
  bool dropServed(const std::string& label);
  void serve(std::string_view label);
  void towelRub();

  // --- scene helpers ---
  void hint(const std::string& label, bool alien);
  void swap(std::string_view a, std::string_view b);
};

}  // namespace zorbo
