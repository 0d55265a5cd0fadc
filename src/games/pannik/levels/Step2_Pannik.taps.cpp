// The cooking level's taps and pointer moves: picking up, the drop rules,
// the stove and start taps, the fly-back of a wrong drop and the hover tips.

#include <cctype>
#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "games/pannik/levels/Step2_Pannik.h"
#include "games/pannik/levels/Step2_Pannik.tables.h"

namespace pannik {

namespace {

// Moving a drop target or the hover tip here takes it out of play without removing it from the
// scene.
constexpr double kOffScreenX = -700;
constexpr double kToolPickX = -500;

std::string tappedName(const engine::Event& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  return tapped ? tapped->name() : std::string();
}

bool onFrame(engine::MovieClip* clip, int frame) {
  return clip && clip->currentFrame() == frame;
}

}  // namespace

void Step2_Pannik::onDown(engine::MouseEvent& e) {
  const std::string name = tappedName(e);
  // The common handling gets the tap even when tapRefused then turns it away from this level's own
  // rules.
  m.commonTap(name);
  if (m.tapRefused()) return;
  // With a copy in hand any tap is a drop attempt, whatever was hit. A correct drop clears
  // dragObject and control goes on to the tests below with the same name, so the handlers must
  // leave a state that suits them: fruitPureeServed clears canDrag, and thus the tap on bowl1 that
  // served the puree does not pick the bowl up again.
  if (m.dragObject) tryDrop(e.stageX, e.stageY);
  if (m.dragObject) {
    // Whatever was tapped with a copy in hand, it was not a correct drop.
    setTweenValue();
    return;
  }
  if (step2::isPickable(name))
    attachDragObject(name);
  else if (name == "hitBowl")
    stoveTap();
}

bool Step2_Pannik::tryDrop(double stageX, double stageY) {
  const std::string copy = m.dragObject->name();
  const std::string label = cookLabel();
  for (const step2::DropRule& rule : step2::kDropRules) {
    // The same copy can have several rules, told apart by the clip's label: "Dblender" is a
    // placement at "pick" but a recipe step at "drop3" or "drop9". The first rule that passes all
    // tests wins.
    if (rule.copy != copy || rule.request != m.nextAction) continue;
    // The empty test matters when there is no cooking clip: its label is then "", which would
    // otherwise equal the unused second label of a rule.
    if (rule.label != label && (rule.otherLabel.empty() || rule.otherLabel != label)) continue;
    if (!rule.ghost.empty()) {
      auto* ghost = m.find(std::string(rule.ghost));
      // A ghost at full alpha marks a place already filled. attachDragObject sets it to 0.4 when
      // the requested thing is picked, and a correct drop sets it to 1.
      if (!ghost || ghost->alpha() >= 1) continue;
    }
    if (!m.canAct()) continue;
    auto* target = m.find(std::string(rule.target));
    // The pointer has to be inside the target; where the copy itself overlaps it is not looked at.
    if (!target || !target->hitTestPoint(stageX, stageY)) continue;
    switch (rule.kind) {
      case step2::DropKind::Placement:
        placed(std::string(rule.thing));
        break;
      case step2::DropKind::Recipe:
        recipeDropped();
        break;
      case step2::DropKind::FruitPuree:
        fruitPureeServed();
        break;
      case step2::DropKind::VegetablePuree:
        vegetablePureeServed();
        break;
    }
    return true;
  }
  return false;
}

void Step2_Pannik::placed(const std::string& thing) {
  removeDragObject();
  updateScoreBar();
  const std::string hitName =
      "hit" + std::string(1, static_cast<char>(std::toupper(thing[0]))) + thing.substr(1);
  // "blender" gives "hitBlender". With this target off screen the place cannot take a second drop.
  if (auto* hit = m.find(hitName)) hit->setX(kOffScreenX);
  m.closeBubble();
  m.waitingTime = 0;
  if (auto* counterpart = m.find("cookMc.R" + thing)) counterpart->setAlpha(1);
  // The request being served was removed from the list when it was drawn, so empty means that all
  // four are placed. Picking up stays blocked until the clap hold in reactionHolds sets canDrag
  // again.
  if (itemArray.empty()) {
    m.faceTo("clap");
    playEffects("clap");
    canDrag = false;
    if (auto* cook = cookMc()) cook->nextFrame();
    m.isHappy = true;
  } else {
    m.faceTo("normal");
    decideOrder();
  }
}

void Step2_Pannik::recipeDropped() {
  removeDragObject();
  // The pick stepped the clip forward and set flag. Clearing it makes that step final, so that no
  // later fly-back undoes it.
  flag = false;
  updateScoreBar();
  m.closeBubble();
  // The mood stays still while the clip plays, until callNext clears this at the next request.
  m.isWaiting = true;
  m.faceTo("normal");
  if (auto* cook = cookMc()) cook->play();
  m.waitingTime = 0;
}

void Step2_Pannik::fruitPureeServed() {
  removeDragObject();
  flag = false;
  canDrag = false;
  if (auto* bowl = m.find("bowl1")) bowl->setAlpha(1);
  updateScoreBar();
  m.closeBubble();
  // The clip is not played from here. The clap starts a hold, and reactionHolds plays the clip
  // when the hold ends, since the request is still fr_puree1.
  m.isWaiting = true;
  m.isHappy = true;
  m.faceTo("clap");
  playEffects("clap");
  m.waitingTime = 0;
}

void Step2_Pannik::vegetablePureeServed() {
  removeDragObject();
  flag = false;
  canDrag = false;
  if (auto* bowl = m.find("bowl2")) bowl->setAlpha(1);
  updateScoreBar();
  m.closeBubble();
  // Unlike the fruit puree, this drop starts no clap and no hold; the clip goes on at once.
  if (auto* cook = cookMc()) cook->play();
  m.waitingTime = 0;
}

void Step2_Pannik::stoveTap() {
  engine::MovieClip* cook = cookMc();
  if (!cook) return;
  const std::string label = cook->currentLabel();
  // Request and label must agree, so a tap on the stove at any other step scores nothing. The two
  // buttons swap frames, 2 for the one just pressed and 1 for the other.
  if (m.nextAction == "fr_on" && label == "fr_on" && m.canAct()) {
    playEffects("click");
    updateScoreBar();
    if (auto* on = m.clip("cookMc.onBn")) on->gotoAndStop(2);
    if (auto* off = m.clip("cookMc.offBn")) off->gotoAndStop(1);
    m.faceTo("normal");
    m.waitingTime = 0;
    m.closeBubble();
    cook->nextFrame();
  } else if (m.nextAction == "fr_off" && label == "fr_off" && m.canAct()) {
    playEffects("click");
    updateScoreBar();
    if (auto* on = m.clip("cookMc.onBn")) on->gotoAndStop(1);
    if (auto* off = m.clip("cookMc.offBn")) off->gotoAndStop(2);
    canDrag = false;
    m.faceTo("normal");
    m.waitingTime = 0;
    m.closeBubble();
    cook->play();
  } else if (!cook->isPlaying() && (cook->currentFrameLabel() == "hitBlender1" ||
                                    cook->currentFrameLabel() == "hitBlender2" ||
                                    cook->currentFrameLabel() == "hitSpatula")) {
    // The start of the blending or the stirring: no score.
    canDrag = false;
    // This branch needs the clip at rest, so tapping again while it plays has no effect.
    playEffects("click");
    cook->play();
  }
}

// --- picking up ---

void Step2_Pannik::attachDragObject(const std::string& name) {
  // Only one copy can be carried at a time; setting a second would lose track of the first.
  if (m.dragObject || m.endGame || !canDrag) return;
  std::shared_ptr<engine::Sprite> object = pickable(name);
  if (!object) return;
  engine::MovieClip* cook = cookMc();
  const std::string label = cookLabel();

  std::string copyName;
  if (name == "bowl1")
    copyName = onFrame(object->asMovieClip(), 2) ? "DRpuree1" : "Dbowl1";
  else if (name[0] == 'R' && name != "Rpuree1" && name != "Rpuree2")
    copyName = "D" + name.substr(1);
  else
    copyName = "D" + name;
  // Both lookups come before any change to the scene, so a missing object or copy leaves
  // everything as it was. Names map as "Rapple" to "Dapple", "Rpuree1" to "DRpuree1" and "milk" to
  // "Dmilk"; bowl1 at frame 2 counts as the fruit puree.
  std::shared_ptr<engine::Sprite> copy = sprite(copyName);
  if (!copy) return;

  if (step2::isLevelThing(name)) {
    object->setVisible(false);
  } else if (label == m.nextAction && label.size() > 3 &&
             name.find(label.substr(3)) != std::string::npos) {
    // The requested thing, picked while the clip waits on its request.
    if (cook) cook->nextFrame();
    // Tells onMotionFinish that the clip has moved on by one frame and must go back if the drop is
    // wrong. The match is by substring, so "Rapple" also answers "fr_apple".
    flag = true;
  } else if (name == "butter") {
    // Butter picked out of turn stays visible at its next frame; the fly-back puts it at frame 1
    // again.
    if (auto* butter = object->asMovieClip()) butter->nextFrame();
  } else {
    object->setVisible(false);
  }

  // Ghosts: where the carried thing is to go.
  if (label == "pick") {
    const std::string thing = copyName.substr(1);
    if (m.nextAction == "fr_" + thing) {
      if (auto* counterpart = m.find("cookMc.R" + thing)) {
        counterpart->setVisible(true);
        // Half-transparent, the counterpart shows where the thing goes, and being below 1 it also
        // passes the ghost test in tryDrop.
        counterpart->setAlpha(0.4);
      }
    }
  }
  if (copyName == "DRpuree1" && m.nextAction == "fr_puree1" &&
      (label == "fr_puree1" || label == "drop4")) {
    if (auto* bowl = m.clip("bowl1")) {
      bowl->gotoAndStop(2);
      bowl->setVisible(true);
      bowl->setAlpha(0.4);
    }
  }
  if (copyName == "DRpuree2") {
    if (auto* bowl = m.clip("bowl2")) {
      bowl->gotoAndStop(2);
      bowl->setVisible(true);
      bowl->setAlpha(0.4);
    }
  }

  // The original and its copy are kept apart: the copy is carried, while the original gives the
  // point to fly back to and is shown again after a wrong drop.
  m.targetObject = object;
  m.dragObject = copy;
  playEffects("click");
  if (auto* hand = m.find("bigHand")) hand->setVisible(false);
  if (auto* tool = m.find("tool")) tool->setX(kToolPickX);
  copy->setVisible(true);
  copy->startDrag(true);
  // A copy that took the mouse would itself be the thing tapped, and onDown would see its name
  // instead of that of the object below.
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
  hideMouse();
}

void Step2_Pannik::removeDragObject() {
  if (!m.dragObject) return;
  // Dragging stops before the copy is parked, or the pointer could move it back into view.
  // targetObject is left for the caller to deal with.
  m.dragObject->stopDrag();
  m.dragObject->setX(-300);
  m.dragObject.reset();
  if (!m.endGame) attachHand();
}

// --- the wrong drop ---

void Step2_Pannik::setTweenValue() {
  const std::shared_ptr<engine::Sprite> object = m.targetObject;
  if (!object) {
    removeDragObject();
    return;
  }
  // Things of the pick stage return to their own position cut to whole numbers, so 120.7 becomes
  // 120. The others take the table's point, for example (578, 327) for milk.
  engine::Point home{std::trunc(object->x()), std::trunc(object->y())};
  if (!step2::isLevelThing(object->name()))
    if (auto point = step2::flyBackPoint(object->name())) home = *point;
  // The machinery flies the copy back and, while no animation runs, takes
  // the cost off the bar and jumps the face up the ladder.
  m.setTweenValue(home.x, home.y);
}

void Step2_Pannik::onMotionFinish() {
  const std::shared_ptr<engine::Sprite> object = m.targetObject;
  if (!object) return;
  // The copy's name is read first, because removeDragObject below drops the reference to it.
  const std::string copy = m.dragObject ? m.dragObject->name() : std::string();
  if (copy == "DRpuree1" && m.nextAction == "fr_puree1") {
    if (auto* bowl = m.clip("bowl1")) {
      bowl->gotoAndStop(2);
      bowl->setVisible(false);
    }
  } else if (copy == "DRpuree2") {
    if (auto* bowl = m.clip("bowl2")) {
      bowl->gotoAndStop(2);
      bowl->setVisible(false);
    }
  } else if (object->name() == "butter") {
    if (auto* butter = object->asMovieClip()) butter->gotoAndStop(1);
  }

  // The clip goes back one frame, undoing the step taken at the pick or in actProp, so that it
  // rests on the request again and the thing can be picked once more.
  if (flag) {
    object->setVisible(true);
    flag = false;
    if (auto* cook = cookMc()) cook->prevFrame();
    removeDragObject();
    return;
  }
  object->setVisible(true);
  const std::string& name = object->name();
  // The ghost shown at the pick is hidden again. For bowl1 this applies only at frame 1, since at
  // frame 2 it was carried as the fruit puree and its ghost was the bowl itself.
  if (name == "blender" || name == "apple" || name == "juice") {
    if (auto* counterpart = m.find("cookMc.R" + name)) counterpart->setVisible(false);
  } else if (name == "bowl1" && onFrame(object->asMovieClip(), 1)) {
    if (auto* counterpart = m.find("cookMc.Rbowl1")) counterpart->setVisible(false);
  }
  object->setMouseEnabled(true);
  object->setMouseChildren(false);
  m.targetObject.reset();
  removeDragObject();
}

// --- hover tips ---

void Step2_Pannik::onMove(engine::MouseEvent& e) {
  if (m.dragObject || m.endGame || m.rejectTool) return;
  engine::MovieClip* tool = m.clip("tool");
  if (!tool) return;
  const std::string name = tappedName(e);
  const std::string label = cookLabel();
  for (const step2::Tip& tip : step2::kTips) {
    if (tip.object != name) continue;
    // Each object has one entry, so a label that does not fit ends the search and the tip is moved
    // away below. Milk, for instance, has a tip only while the clip is at "fr_milk".
    if (!tip.whileLabel.empty() && tip.whileLabel != label) break;
    tool->gotoAndStop(std::string(tip.label));
    tool->setX(tip.x);
    tool->setY(tip.y);
    return;
  }
  tool->setX(kOffScreenX);
}

}  // namespace pannik
