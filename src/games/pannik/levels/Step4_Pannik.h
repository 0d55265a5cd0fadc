#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/pannik/levels/machinery/KitchenLevel.h"

namespace pannik {

namespace level4 {
struct PlaceDrop;
}

// Level 4 of the kitchen game: feeding the baby. First four things go to
// their places in the feeding area (two puree bowls, the wipe box, the
// bottle); then the baby is fed pizza, cookie, guava and the fruit puree in
// random order and the vegetable puree last, with their follow-ups (bottle
// and teddy after the pizza, rattle after the guava, a wipe after the fruit
// puree). A rabbit now and then asks for a carrot, and the level does not
// end while it is still asking.
//
// Clock, score, bar, bubble, ladder and level-up run on the shared
// machinery `m`; the level's own state is below.
class Step4_Pannik : public machinery::KitchenLevel {
 public:
  Step4_Pannik();
  ~Step4_Pannik() override;

  // --- hooks called by the level container ---
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost ---
  bool callLevel(const std::string& method) override;

  // --- LevelHooks ---
  engine::MovieClip* face() const override { return baby(); }
  bool ownCue(const std::string& cue) override;
  bool keepsCry(const std::string& label) const override;
  bool keepsSob(const std::string& label) const override;
  void afterFlyBack() override { onMotionFinish(); }

  // --- level operations ---
  void setScreen();
  void decideOrder();
  void decideFoodItem();
  // Picks up the object tapped under `name`, if it may be picked.
  void attachDragObject(const std::string& name);
  void removeDragObject();
  // The drops on the baby; true when one was accepted.
  bool onBabyClick();
  void setTweenValue();
  void onMotionFinish();
  void BunnyReaction();
  void actProp();
  void checkToCall();
  void attachHand() { m.attachHand(); }
  void hideMouse() {}

  // --- called by the timeline clips ---
  void cookieDone();
  void pizzaDone();
  void guavaDone();
  void waterDone();
  void teddyDone();
  void rattleDone();
  void eatingDone();

  // --- level 4's own state ---
  std::vector<std::string> itemArray;
  int dropCount = 0;
  int foodCount = 0;
  bool canPick = true;
  bool pizzaEaten = false;
  int teddyCnt = 0;
  int rattleCnt = 0;
  int moveCount = 0;
  int bunnyCount = 0;
  bool bunnyOrder = false;
  bool canSmell = false;
  int counter1 = 0;
  bool levelFlag = false;

  // Scene lookups below the level; null when the scene lacks the object.
  engine::MovieClip* baby() const { return m.clip("baby"); }
  engine::MovieClip* rabbit() const { return m.clip("rabbit"); }
  engine::MovieClip* clip(const std::string& path) const { return m.clip(path); }
  std::shared_ptr<engine::Sprite> sprite(const std::string& name) const;

 private:
  // Tick steps of this level.
  void reactionHolds();
  void endHold();
  void rabbitHolds();
  void nextFood();
  void startFinale();

  // Tap handling.
  bool feedRabbit(double stageX, double stageY);
  // The carried copy shown at the first of `drops` it answers; false: none.
  bool placeCarried(std::span<const level4::PlaceDrop> drops, double stageX, double stageY);
  bool bringingDrop(double stageX, double stageY);
  bool bowlDrop(double stageX, double stageY);
  void pickTap(const std::string& name);
  void wipeBoxTap();
  bool wipeStage() const;
  bool carryingWipe() const;
  void countWipeMove();
  void wipeDone();
  void accepted();
  void bringingPlaced();
  void hold(const std::string& faceLabel, const std::string& cue);
  bool within(const std::string& path, double stageX, double stageY) const;
  bool filled(const std::string& place) const;
  void hand1To(int frame) const;
  // Lets the object at `path` take pointer events, or not.
  void pointerTarget(const std::string& path, bool on) const;
  std::string faceLabel() const;
  std::string randomTake(std::vector<std::string>& list);

  // What the current pick did, so that a fly-back can undo it.
  std::string picked_;        // name of the object picked
  bool pickStepped_ = false;  // the object stepped one frame on instead of hiding
  std::shared_ptr<engine::DisplayObject> ghost_;  // the ghost place the pick showed
};

}  // namespace pannik
