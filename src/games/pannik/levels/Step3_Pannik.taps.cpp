// Level 3's taps and pointer moves: picks, placements on the table, drops on
// the baby, the fly-back of a wrong drop and the hover tips.

#include "games/pannik/levels/Step3_Pannik.h"
#include "engine/display/DisplayObject.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/levels/Step3_Pannik.tables.h"

namespace pannik {

namespace {

std::string targetName(const engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  return target ? target->name() : std::string();
}

// The kind of a drag copy: its name without the "D" in front.
std::string kindOf(const engine::DisplayObject& copy) {
  // Copies are named after their object, so "Dspoon1" gives "spoon1". An empty name is returned as
  // it is, because substr(1) on it would throw.
  const std::string& name = copy.name();
  return name.empty() ? name : name.substr(1);
}

}  // namespace

// --- taps ---

void Step3_Pannik::onDown(engine::MouseEvent& e) {
  // The name is read before a drop can change the scene. A carried copy is tried on the table,
  // then on the baby, and is sent back if still in hand; a tap that finds nothing carried goes on
  // to try a pick.
  const std::string name = targetName(e);
  m.commonTap(name);
  if (m.tapRefused()) return;
  if (m.dragObject && !tryPlacement(e.stageX, e.stageY)) {
    onBabyClick();
    if (m.dragObject) setTweenValue();
  }
  if (!m.dragObject) tryPick(name);
}

bool Step3_Pannik::tryPlacement(double stageX, double stageY) {
  const std::string kind = kindOf(*m.dragObject);
  // The copy must be the thing asked for: "Dbottle" gives "bottle", which passes while the request
  // is "fr_bottle". A false result leaves the scene unchanged, so onDown can still try the baby.
  if (m.nextAction != "fr_" + kind) return false;
  if (level3::isTableItem(kind)) {
    engine::DisplayObject* place = m.find("R" + kind);
    // actProp shows the requested place at alpha 0.4, so an alpha of 1 means the item already
    // stands there.
    if (!place || place->alpha() >= 1 || !place->hitTestPoint(stageX, stageY)) return false;
    place->setVisible(true);
    place->setAlpha(1);
  } else if (const char* bowlName = level3::bowlOf(kind)) {
    engine::MovieClip* bowl = m.clip(bowlName);
    if (!bowlWithoutSpoon(bowlName) || !bowl->hitTestPoint(stageX, stageY)) return false;
    bowl->gotoAndStop(2);
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  } else {
    return false;
  }
  accepted();
  return true;
}

// Shared ending of a table drop. afterPlacement comes last so that what it sets is not overwritten
// by the normal face or the reset waiting time.
void Step3_Pannik::accepted() {
  m.closeBubble();
  removeDragObject();
  updateScoreBar();
  m.faceTo("normal");
  m.waitingTime = 0;
  afterPlacement();
}

// Handles the teddy, the lolly and the bib; another kind stays in hand, for onDown to send back.
// The hit test takes the runtime's pointer position, not the event's.
void Step3_Pannik::onBabyClick() {
  if (!m.dragObject || !m.canAct()) return;
  engine::DisplayObject* hit = m.find("baby.hit");
  auto& pointer = engine::Runtime::current().pointer();
  if (!hit || !hit->hitTestPoint(pointer.stageX(), pointer.stageY())) return;
  const std::string kind = kindOf(*m.dragObject);
  if (m.nextAction != "fr_" + kind) return;
  if (kind == "teddy") {
    removeDragObject();
    m.closeBubble();
    playEffects("teddy");
    treatGiven("teddyAnim");
  } else if (kind == "lolly") {
    removeDragObject();
    m.closeBubble();
    treatGiven("lollyAnim");
  } else if (kind == "bib") {
    removeDragObject();
    m.closeBubble();
    if (auto* pause = dynamic_cast<engine::InteractiveObject*>(m.find("btnPause")))
      pause->setMouseEnabled(false);
    // The bib ends the play: attachDragObject refuses picks from here on, and rejectTool turns off
    // the tips in onMove.
    canPick = false;
    m.fillBar();
    m.faceTo("endLaugh");
    m.rejectTool = true;
    playEffects("laugh");
    m.isHappy = true;
  }
}

void Step3_Pannik::treatGiven(const std::string& faceLabel) {
  m.isWaiting = true;
  m.faceTo(faceLabel);
}

// --- picking up ---

void Step3_Pannik::tryPick(const std::string& name) {
  if (!level3::isPickable(name)) return;
  attachDragObject(child<engine::Sprite>("D" + name), child<engine::Sprite>(name));
}

void Step3_Pannik::attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                                    const std::shared_ptr<engine::Sprite>& object) {
  // These tests come before the first write, so a refused pick leaves picked_ alone.
  if (m.dragObject || m.endGame || !canPick || !copy || !object) return;
  picked_ = object->name();
  m.attachDragObject(copy, object);
  actProp();
}

void Step3_Pannik::actProp() {
  if (!m.dragObject) return;
  const std::string kind = kindOf(*m.dragObject);
  // An item that was not asked for can still be carried, but it gets no ghost place and no hand
  // hint.
  if (m.nextAction != "fr_" + kind) return;
  if (level3::isTableItem(kind)) {
    if (auto* place = m.find("R" + kind)) {
      place->setVisible(true);
      place->setAlpha(0.4);
    }
  }
  if (auto* hand = m.clip("hand1")) {
    if (kind == "spoon1") hand->gotoAndStop(2);
    if (kind == "spoon2") hand->gotoAndStop(3);
  }
}

// --- the wrong drop ---

void Step3_Pannik::setTweenValue() {
  if (!m.dragObject) return;
  const engine::Point home =
      m.targetObject ? engine::Point{m.targetObject->x(), m.targetObject->y()} : m.pointerInLevel();
  m.setTweenValue(home.x, home.y);
}

void Step3_Pannik::onMotionFinish() {
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  // A ghost was shown if the picked item was the requested one, so it is hidden again here. A
  // place at alpha 1 already holds its item and must stay visible.
  if (m.nextAction == "fr_" + picked_ && level3::isTableItem(picked_)) {
    if (auto* place = m.find("R" + picked_); place && place->alpha() < 1) {
      place->setVisible(false);
      place->setAlpha(0);
    }
  }
  picked_.clear();
}

// --- hover tips ---

void Step3_Pannik::onMove(engine::MouseEvent& e) {
  if (m.dragObject || m.endGame || m.rejectTool) return;
  m.showTip(targetName(e), level3::kToolTips);
}

}  // namespace pannik
