#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenEvent.h"
#include "games/pannik/levels/machinery/KitchenLevel.h"

namespace pannik {

// Level 1 of the kitchen game: shopping with the baby in a trolley. The
// bubble names a section of the aisle, then one item of it at a time; the
// player rolls the trolley there with the section buttons, picks the item
// off the shelves and drops it into the trolley. All twenty items won wins
// the level; the clock running out loses it.
class Step1_Pannik : public machinery::KitchenLevel {
 public:
  Step1_Pannik();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost: what the level's clips call ---
  bool callLevel(const std::string& method) override;

  // --- LevelHooks ---
  engine::MovieClip* face() const override { return faceClip(); }
  bool ladderAllowed() const override { return canPick; }
  bool ownCue(const std::string& cue) override;
  void afterFlyBack() override;
  void onTimeOut() override { canPick = false; }
  void afterPark() override { hitTrollyTakesTaps(false); }

  // --- the operations every kitchen level has ---
  void attachHand() { m.attachHand(); }
  void hideMouse() { m.hideMouse(); }
  void attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                        const std::shared_ptr<engine::Sprite>& object);
  // The wrong drop: the carried copy flies back to its object's point.
  void setTweenValue();
  void onMotionFinish(engine::Event& e);
  void removeDragObject() { m.removeDragObject(); }

  // --- level 1's own operations ---
  void decideSection();
  void decideOrder();
  void showOrder();
  void moveRack();
  void checkDestiny();
  void checkDestiny1();
  void changeButton();
  void placeInTrolly();

  // The fly-back point of a pickable object, by its name; false for others.
  static bool flyBackPoint(const std::string& object, double& x, double& y);
  // The copy of a pickable object ("carrot1" -> "Dcarrot"); "" for others.
  static std::string copyName(const std::string& object);

  // --- state ---
  std::vector<std::string> itemArray;
  std::vector<std::string> vegArray, fruitArray, spiceArray, dairyArray, toolArray;
  std::string currentOrder;
  std::string screenToGo;
  std::string currentPos;
  bool canPick = false;
  bool showDirection = true;
  bool startWalk = true;
  int walkWait = 0;

 private:
  engine::MovieClip* faceClip() const;
  std::vector<std::string>* sectionList(const std::string& section);
  bool rackShowsSection(const std::string& section) const;
  void sectionTap(const std::string& name);
  void pickTap(const std::string& name);
  void reactionHolds();
  // The mood sounds stopped and the face at `label`, its impatience count at 0.
  void calmFace(const std::string& label);
  void hitTrollyTakesTaps(bool on);
};

}  // namespace pannik
