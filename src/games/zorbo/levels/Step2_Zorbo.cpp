/*
 * Plays the scene of the parcel at the door as a chain of demands. The scheduler hands the current
 * demand to nextActivity, which moves a clip or the guiding hand. When the clip reports back
 * through afterOpenDoor or afterExp, or a tap is accepted in onDown or clickActivity, the next
 * demand is set. The hand's label and the bubble's wish decide which taps count. The order is
 * door, shaking parcel, shocked heroine, question, tap on the door, parcel carried to the floor,
 * and out.
 */
#include "games/zorbo/levels/Step2_Zorbo.h"

#include "engine/display/DisplayObjectContainer.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

// The scene's cues; its ladder stoppers are spelt in lower case.
const machinery::CueTable kCues = {
    {"door_open", {SC::SOUND_DOOR_OPEN, true}},
    {"boxShake", {SC::SOUND_BOXSHAKE, true}},
    {"tovi_shocked", {SC::SOUND_TOVI_SHOCKED, true}},
    {"toviSays_whatInBox", {SC::SOUND_TOVI_PARCEL, true}},
    {"stopwatch", {SC::SOUND_WATCH, false}},
    {"stoptense", {SC::SOUND_TENSE, false}},
    {"stopsobbing", {SC::SOUND_SOB, false}},
};

constexpr std::string_view kHeroineStarts[] = {"normalWithoutDoor"};
constexpr machinery::ActivityMachinery::Stopper kStoppers[] = {
    {"watch", "stopwatch"}, {"tense", "stoptense"}, {"sobbing", "stopsobbing"}};

constexpr common::levels::LevelCall<Step2_Zorbo> kCalls[] = {
    {"afterOpenDoor", &Step2_Zorbo::afterOpenDoor},
    {"afterExp", &Step2_Zorbo::afterExp},
    {"actHint", &Step2_Zorbo::actHint},
};

constexpr machinery::SceneCounter<Step2_Zorbo> kCounters[] = {{"laughCnt", &Step2_Zorbo::laughCnt}};

using common::levels::takesTaps;

}  // namespace

Step2_Zorbo::Step2_Zorbo() : ActivityScene("Step2_Zorbo", kCues, kCalls, kCounters) {}

void Step2_Zorbo::init() {
  m.init();
  if (auto* hit = m.find("buttonsHit")) hit->setX(-1000);
  // The drop area stays deaf until attachDragObject has put the parcel in the player's hand.
  takesTaps(m.find("dropHit"), false);
  m.setDemand("doorOpen", 6);
}

void Step2_Zorbo::onEnter(engine::Event&) {
  // A refused tick skips endTick as well, so keep the two calls paired.
  if (!m.beginTick()) return;
  stopBabyReaction();
  babyReaction();
  m.endTick();
}

void Step2_Zorbo::babyReaction() {
  m.babyReaction(kHeroineStarts);
}

void Step2_Zorbo::stopBabyReaction() {
  m.stopReaction(m.currentBaby, kStoppers);
}

void Step2_Zorbo::actHint() {
  if (m.bubbleOpen()) m.toviHintCalled = true;
}

void Step2_Zorbo::nextActivity() {
  // A reference, not a copy: setDemand in the boxAnimation branch may change it, which works
  // because no branch reads d afterwards.
  const std::string& d = m.currentDemand;
  if (d == "doorOpen") {
    if (auto* open = m.clip("door.door.door")) open->gotoAndPlay(2);
  } else if (d == "boxAnimation") {
    if (auto* box = m.clip("box")) box->gotoAndStop(2);
    if (auto* shake = m.clip("box.box")) shake->gotoAndPlay(2);
    m.setDemand("babyShocked", 4);
  } else if (d == "babyShocked") {
    m.currentBaby = m.clip("door.baby");
    m.to("door.baby", "shocked");
  } else if (d == "ToviSays_douKnow") {
    m.to("door.baby", "doYouKnow");
    auto* door = m.clip("door");
    auto* baby = m.find("door.baby");
    auto* leaf = m.find("door.door");
    // Trading places in the child list changes which of the two is drawn in front.
    if (door && baby && leaf) door->swapChildren(baby, leaf);
  } else if (d == "clickDoor") {
    m.to("hand1", "openDoor_s2");
  } else if (d == "pickBox") {
    m.hintAt("box", 275, 165);
  } else if (d == "callFirstScreen") {
    m.leaveFor(2, 1, true);
  }
}

void Step2_Zorbo::afterOpenDoor() {
  m.to("door.baby", "normal");
  m.setDemand("boxAnimation", 5);
}

void Step2_Zorbo::afterExp() {
  auto* baby = m.clip("door.baby");
  if (!baby) return;
  // Two expressions end in this same call, so the label she stopped on tells which one it was.
  const std::string label = baby->currentLabel();
  if (label == "shocked") {
    baby->gotoAndStop("normal");
    m.setDemand("ToviSays_douKnow", 10);
  } else if (label == "doYouKnow") {
    baby->gotoAndStop("normalWithoutDoor");
    m.setDemand("clickDoor", 6);
  }
}

void Step2_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = m.press(e);
  if (!pressed || m.flying()) return;
  const std::string& name = *pressed;
  // All the conditions must hold, so a press elsewhere leaves the parcel in hand and the bubble's
  // wish open.
  if (m.carriedName() == "Dbox2" && m.handAt("toFloor_s3") && m.bubbleAsks("box") &&
      m.pointerOver("dropHit")) {
    m.to("door.baby", "normalWithoutDoor");
    m.responseTime = 0;
    m.resetHint();
    takesTaps(m.find("dropHit"), false);
    m.handTo1();
    m.updateScoreBar();
    m.removeDragObject();
    if (auto* door = m.clip("door")) door->gotoAndStop(4);
    for (const char* cue : {"stopsobbing", "stopwatch", "stoptense"}) playEffects(cue);
    m.setDemand("callFirstScreen", 4);
  }
  if (machinery::ActivityMachinery::filtered(name)) return;
  clickActivity(name);
  if (m.canPick()) attachDragObject(name);
}

void Step2_Zorbo::clickActivity(const std::string& name) {
  // The hand's label is the permission to open the door, and handTo1 withdraws it, so a second tap
  // does nothing.
  if (m.dragObject || name != "doorHit" || !m.handAt("openDoor_s2")) return;
  m.handTo1();
  m.updateScoreBar();
  if (auto* leaf = m.clip("door.door")) leaf->gotoAndStop(3);
  takesTaps(m.find("doorHit"), false);
  m.setDemand("pickBox", 4);
}

// The copy's name and the hand's label set here are the ones onDown tests for the drop; change
// them in both places.
void Step2_Zorbo::attachDragObject(const std::string& name) {
  if (name != "boxHit" || !m.bubbleAsks("box")) return;
  playEffects("click");
  m.attachDragObject("Dbox2", "");
  m.to("hand1", "toFloor_s3");
  takesTaps(m.find("dropHit"), true);
  if (auto* box = m.find("box")) box->setVisible(false);
  m.to("box", "blank");
  if (auto* s = Zorbo::soundController.get()) s->stopSound(SC::SOUND_BOXSHAKE);
}

}  // namespace zorbo
