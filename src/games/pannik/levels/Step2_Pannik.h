#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/pannik/levels/machinery/KitchenLevel.h"

namespace pannik {

// Level 2 of the kitchen game: cooking. In the pick stage the player sets out
// blender, bowl, apple and juice in the order the bubble asks; then the
// cooking clip `cookMc` walks through the recipe of a fruit puree and a
// vegetable puree. The clip rests on one frame per step; its label there is
// the request, a pick of the requested thing steps it to the step's drop
// frame, and a correct drop or tap lets it play on to its next stop, where
// the clip calls back (callNext, vegComplete, levelDone).
//
// Clock, score, bar, bubble, ladder and level-up run on the shared
// machinery; the clock, score and request fields live there and are reached
// through machinery().
class Step2_Pannik : public machinery::KitchenLevel {
 public:
  Step2_Pannik();

  // --- hooks called by the level container ---
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost ---
  void playEffects(const std::string& mySound) override;
  bool callLevel(const std::string& method) override;

  // --- LevelHooks: every cue is the level's own ---
  engine::MovieClip* face() const override { return m.clip("baby"); }
  bool ownCue(const std::string& cue) override {
    playEffects(cue);
    return true;
  }

  // --- level operations ---
  void setScreen();
  void decideFirstAction();
  void decideOrder();
  // Picks up the object tapped under `name`, if it may be picked.
  void attachDragObject(const std::string& name);
  void removeDragObject();
  void setTweenValue();
  void onMotionFinish();
  void actProp();
  void attachHand();
  void hideMouse() {}

  // --- called by the cooking clip ---
  void callNext();
  void vegComplete();
  void levelDone();

  // --- level 2's own state ---
  std::vector<std::string> itemArray;
  bool canDrag = true;
  bool flag = false;
  int popCount = 0;
  int counter1 = 0;
  int waitCnt = 0;

  // The cooking clip and the face, or null when the scene lacks them.
  engine::MovieClip* cookMc() const { return m.clip("cookMc"); }
  engine::MovieClip* baby() const { return m.clip("baby"); }

 private:
  // Tick steps of this level.
  void reactionHolds();
  void popUpStep();
  void cookingMinutesStep();

  // Tap handling.
  bool tryDrop(double stageX, double stageY);
  void stoveTap();
  void placed(const std::string& thing);
  void recipeDropped();
  void fruitPureeServed();
  void vegetablePureeServed();

  // Puts the bubble on the left (unmirrored) or on the right (mirrored).
  void placeBubble(bool mirrored);
  std::string cookLabel() const;
  // The object picked up for `name`: the level's own things, else a child of cookMc.
  std::shared_ptr<engine::Sprite> pickable(const std::string& name) const;
  std::shared_ptr<engine::Sprite> sprite(const std::string& path) const;
};

}  // namespace pannik
