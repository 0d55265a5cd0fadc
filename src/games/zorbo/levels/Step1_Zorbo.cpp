/*
 * Plays the family living room as a chain of named steps, over three visits chosen by
 * Zorbo::currentStep1Level. A demand names the next step and its wait; nextActivity runs it by
 * posing the characters, opening a bubble or showing the hand. The chain then goes on from a
 * callback in kCalls or from a tap or drop the player makes, which queues the next demand. The
 * labels of the bubble, the hand and the characters are the shared state: they decide which taps
 * count and which step follows. The frame handler runs the clock, the bubble and the impatience of
 * the three characters alongside.
 */
#include "games/zorbo/levels/Step1_Zorbo.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/display/Stage.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

// The scene's own cues; those listed with no effect play nothing.
const machinery::CueTable kCues = {
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"ToviSays_ok", {SC::SOUND_OK, true}},
    {"ToviSays_dontknow", {SC::SOUND_TOVI_YESMOM, true}},
    {"ToviSays_abtDoor", {SC::SOUND_TOVI_LETMESEEATDOOR, true}},
    {"toviSays_boxInRoom", {SC::SOUND_TOVI_ISHOULDTAKETHISBOX, true}},
    {"momSays_changeChannel", {SC::SOUND_MOM_CHANGECHANNEL, true}},
    {"momSays_whatIS", {SC::SOUND_MOM_ALIENONPLANET, true}},
    {"momSays_feedingTime", {SC::SOUND_MOM_LETSFEEDNILLO, true}},
    {"niloSays_mumma", {SC::SOUND_CALLING_MOM, true}},
    {"knock", {SC::SOUND_KNOCK, true}},
    {"door_open", {SC::SOUND_DOOR_OPEN, true}},
    {"TVSound", {SC::SOUND_SANTA_TV, true}},
    {"stop_TVSound", {SC::SOUND_SANTA_TV, false}},
    {"remoteSound", {SC::SOUND_REMOTEKEY, true}},
    {"disappear", {SC::SOUND_DISAPPEAR, true}},
    {"circle_icon", {SC::SOUND_CIRCLE_ICON, true}},
    {"highlight", {SC::SOUND_HIGHLIGHT, true}},
    {"xylophone", {SC::SOUND_XYLOPHONE, true}},
    {"xylophone2", {SC::SOUND_XYLOPHONE2, true}},
    {"stopXylophone", {SC::SOUND_XYLOPHONE, false, SC::SOUND_XYLOPHONE2}},
    {"tense_Nilo", {SC::SOUND_TENSE_NILO, true}},
    {"sobbing_Nilo", {SC::SOUND_SOBBING_NILO, true}},
    {"stopNiloTense", {SC::SOUND_TENSE_NILO, false}},
    {"stopNiloSobbing", {SC::SOUND_SOBBING_NILO, false}},
    {"stopNiloCrying", {SC::SOUND_CRY_NILO, false}},
    {"watch_Nilo", {}},
    {"cry_Nilo", {}},
    {"stopNiloWatch", {}},
    {"stopNiloLaugh", {}},
    {"stoptovi_talk", {}},
    {"tense_Mom", {}},
    {"drop", {}},
};

// Nillo's ladder: from "normal" to "tense", then "sobbing" and "tense" in turn.
constexpr common::levels::Rung kNiloLadder[] = {{"tense", "sobbing", "sobbing_Nilo"},
                                                {"sobbing", "tense", "tense_Nilo"}};
// The second visit rests the heroine on "watchingTV" between her lines, so that pose is listed
// next to "normal"; Nillo has just the one.
constexpr std::string_view kHeroineStarts[] = {"normal", "watchingTV"};
constexpr std::string_view kNiloStarts[] = {"normal"};

constexpr machinery::ActivityMachinery::Stopper kHeroineStoppers[] = {{"watch", "stopWatch"},
                                                                      {"tense", "stopTense"},
                                                                      {"sobbin", "stopSobbing"},
                                                                      {"laugh", "stopLaugh"}};
// The cues are looked up in kCues, where "stopXylophone" names both xylophone sounds and
// "stopNiloWatch" has no effect.
constexpr machinery::ActivityMachinery::Stopper kNiloStoppers[] = {{"watch", "stopNiloWatch"},
                                                                   {"tense", "stopNiloTense"},
                                                                   {"sob", "stopNiloSobbing"},
                                                                   {"cry", "stopNiloCrying"},
                                                                   {"play", "stopXylophone"}};

// Callbacks are found by these strings, so a name must stay the same here and where it is called.
constexpr common::levels::LevelCall<Step1_Zorbo> kCalls[] = {
    {"afterChangingChannel", &Step1_Zorbo::afterChangingChannel},
    {"afterToviTalk", &Step1_Zorbo::afterToviTalk},
    {"afterMomAsk", &Step1_Zorbo::afterMomAsk},
    {"afterOpenDoor", &Step1_Zorbo::afterOpenDoor},
    {"afterTVTransition", &Step1_Zorbo::afterTVTransition},
    {"circleGoOff", &Step1_Zorbo::circleGoOff},
    {"activityDoorKnock", &Step1_Zorbo::activityDoorKnock},
    {"actHint", &Step1_Zorbo::actHint},
};

constexpr machinery::SceneCounter<Step1_Zorbo> kCounters[] = {{"laughCnt", &Step1_Zorbo::laughCnt},
                                                              {"glowCnt", &Step1_Zorbo::glowCnt}};

}  // namespace

Step1_Zorbo::Step1_Zorbo() : ActivityScene("Step1_Zorbo", kCues, kCalls, kCounters) {}

int Step1_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep1Level;
}

// --- clips ---

// --- start ---

void Step1_Zorbo::init() {
  // The visit is copied once, so the opening, the callbacks and the departure agree on one number
  // even if the static changes meanwhile.
  visit_ = Zorbo::currentStep1Level;
  m.init();
  setInitState();
}

// Sets the level music to 10 under the television and to 80 otherwise. The flag is written before
// the early return, so it stays right when the music is off or there is no sound controller.
void Step1_Zorbo::tvMusic(bool low) {
  Zorbo::isTV1 = low;
  auto* s = Zorbo::soundController.get();
  if (!s || Zorbo::musicOff) return;
  if (SC::MUSIC_LEVEL1 < static_cast<int>(s->musics.size()) && s->musics[SC::MUSIC_LEVEL1])
    s->musics[SC::MUSIC_LEVEL1]->setVolume(low ? 10 : 80);
}

void Step1_Zorbo::setInitState() {
  for (const char* hidden : {"blackOut", "knock", "tovi2", "floorHit"})
    if (auto* o = m.find(hidden)) o->setVisible(false);
  // Moved far to the left, out of the player's reach, rather than hidden like the objects above.
  if (auto* hit = m.find("buttonsHit")) hit->setX(-1000);
  // Each visit lists the clips that take no part in its opening; they are blanked together at the
  // end. A clip that a branch poses must therefore not appear in its list.
  std::vector<const char*> blanks;
  if (visit_ == 1) {
    m.to("nilo", "normal");
    m.to("mom", "reading");
    m.to("tovi1", "normal");
    m.currentBaby = m.clip("tovi1");
    blanks = {"mom2", "tovi3", "TV", "box", "tovi4", "paper"};
    demand("popup", 6);
  } else if (visit_ == 2) {
    m.currentBaby = m.clip("tovi1");
    m.to("tovi1", "watchingTV");
    if (auto* tv = m.clip("TV")) tv->gotoAndStop(2);
    if (auto* sp = m.find("TV.screen.sp")) sp->setVisible(true);
    blanks = {"mom2", "tovi3", "box", "tovi4"};
    demand("momSays_whatHappen", 6);
  } else {
    // The third visit opens with the heroine as "tovi4" and the television already on, so the
    // music is lowered before its sound begins.
    if (auto* box = m.clip("box")) box->gotoAndStop(1);
    if (auto* tv = m.clip("TV")) tv->gotoAndStop(1);
    tvMusic(true);
    playEffects("TVSound");
    m.currentBaby = m.clip("tovi4");
    blanks = {"mom2", "mom", "tovi1", "nilo", "tovi3"};
    demand("ToviSays_hideInRoom", 6);
  }
  m.responseTime = 0;
  for (const char* name : blanks) m.to(name, "blank");
}

// --- per tick ---

void Step1_Zorbo::onEnter(engine::Event&) {
  if (machinery::ActivityMachinery::stopsHere()) return;
  m.showScore_C();
  m.clockStep();
  // The clock step may have just ended the level, so the flag is tested again before anything else
  // moves.
  if (Zorbo::levelup) return;
  // Compares the bubble's opening flag before and after its step. On the tick it drops, Nillo's
  // count returns to 0, so the time the bubble took to open is not held against him or the mother.
  const bool opening = m.hintBubble;
  m.hintStep();
  if (opening && !m.hintBubble) responseTime_Nilo = 0;
  m.cursorStep();
  babyReaction();
  niloReaction();
  momReaction();
  stopBabyReaction();
  stopNiloReaction();
  m.carriedStep();
  m.schedulerStep();
}

void Step1_Zorbo::babyReaction() {
  m.babyReaction(kHeroineStarts);
}

// Uses the shared ladder with Nillo's own flag and count, so his impatience runs apart from the
// heroine's.
void Step1_Zorbo::niloReaction() {
  m.reaction(m.clip("nilo"), niloHintCalled, responseTime_Nilo, kNiloStarts, "tense", "tense_Nilo",
             kNiloLadder);
}

// The mother has no count of her own and borrows Nillo's. She must stand on "normal" in "mom2",
// and the move to "tense" ends that condition, so the cue is not repeated on every tick.
void Step1_Zorbo::momReaction() {
  auto* mom2 = m.clip("mom2");
  // Nillo's ladder has already counted this tick, so the mother steps 50
  // ticks after her bubble opened, as the heroine and Nillo do.
  if (responseTime_Nilo > m.values().impatienceStep && momHintCalled && mom2 &&
      mom2->currentLabel() == "normal") {
    mom2->gotoAndStop("tense");
    playEffects("tense_Mom");
  }
}

void Step1_Zorbo::stopBabyReaction() {
  m.stopReaction(heroine(), kHeroineStoppers);
}

void Step1_Zorbo::stopNiloReaction() {
  m.stopReaction(m.clip("nilo"), kNiloStoppers);
}

// --- the bubble ---

void Step1_Zorbo::showHint(const std::string& label, double x, double y) {
  m.setHintPos(x, y);
  m.showHint(label);
  responseTime_Nilo = 0;
}

// The machinery knows just the heroine's flag, so those of Nillo and the mother and their common
// count are cleared here as well.
void Step1_Zorbo::resetHint() {
  m.resetHint();
  niloHintCalled = momHintCalled = false;
  responseTime_Nilo = 0;
}

// Records whose wish the bubble shows, and so who grows impatient. The callers pass at most one
// true value.
void Step1_Zorbo::mark(bool tovi, bool nilo, bool mom) {
  m.toviHintCalled = tovi;
  niloHintCalled = nilo;
  momHintCalled = mom;
}

void Step1_Zorbo::actHint() {
  // The ask flags are set by the script before it opens a bubble, and are turned into the waiting
  // character here. With neither set the wish is the heroine's; with both set nobody is marked.
  if (!m.bubbleOpen()) return;
  if (askNilo && askMom) {
    mark(false, false, false);
  } else if (askNilo) {
    mark(false, true, false);
  } else if (askMom) {
    mark(false, false, true);
  } else {
    mark(true, false, false);
  }
}

// --- the script ---

void Step1_Zorbo::nextActivity() {
  // The name is copied, so queuing another demand inside a branch cannot change the text being
  // matched.
  const std::string d = m.currentDemand;
  auto* tovi = heroine();
  const auto heroineTo = [tovi](const char* label) {
    if (tovi) tovi->gotoAndStop(label);
  };
  if (d == "popup") {
    if (auto* inner = m.clip("nilo.nilo")) inner->gotoAndPlay(2);
    // The bubble's label is also the key for the taps: "remote" must match what attachDragObject
    // and dropRules ask for, or the object can be neither taken nor handed over. The same holds
    // for "sticks" and "nilo".
    showHint("remote", 485, 229);
  } else if (d == "toviWatchTV") {
    m.to("mom", "watchingTV");
    if (auto* paper = m.clip("paper")) paper->gotoAndStop(1);
    heroineTo("watchingTV");
    demand("niloAskForStick", 6);
  } else if (d == "niloAskForStick") {
    // Set before the bubble is shown, so that actHint gives the waiting to Nillo instead of the
    // heroine.
    askNilo = true;
    showHint("sticks", 583, 242);
  } else if (d == "momSays_channelChange") {
    // No demand is queued for the mother's lines. The chain waits for afterMomAsk, which reads
    // this label to pick the answer.
    m.to("mom", "ask_channelChange");
    heroineTo("lookAtMom");
  } else if (d == "momSays_whatHappen") {
    m.to("mom", "ask_whatHappen");
    heroineTo("lookAtMom");
  } else if (d == "momSays_feedingTime") {
    m.to("mom", "feedingTime");
    heroineTo("lookAtMom");
  } else if (d == "toviSays_Ok") {
    // Likewise the heroine's lines wait for afterToviTalk, which tells them apart by the label set
    // here.
    heroineTo("ok_forChannel");
    m.to("mom", "lookAtTovi");
  } else if (d == "toviSays_dontknow") {
    laughCnt = 0;
    heroineTo("dontKnow");
    m.to("mom", "lookAtTovi");
  } else if (d == "askForRemote") {
    m.to("tovi1", "normal");
    showHint("remote", 485, 229);
  } else if (d == "handToTV") {
    // The hand's label is a permission as well as a picture: clickActivity accepts the television
    // while it reads "toTV". The labels "toMom", "toTovi" and "pickTovi_s1" open the other picks
    // in the same way.
    m.to("hand1", "toTV");
  } else if (d == "niloSays_mumma") {
    m.to("nilo", "saysMumma");
    // Queued at once with a wait of 50 instead of the usual 6, as Nillo's line has no callback
    // here to carry the chain on.
    demand("momSays_feedingTime", 50);
  } else if (d == "pickMom") {
    m.to("hand1", "toMom");
  } else if (d == "pickNilo") {
    askMom = true;
    showHint("nilo", 361, 108);
  } else if (d == "momExit") {
    m.to("mom2", "exitWithNilo");
  } else if (d == "toviWantToDance") {
    m.to("tovi1", "laughAndLookatTV");
    playEffects("laugh");
    demand("pickForDance", 6);
  } else if (d == "pickForDance") {
    m.to("tovi1", "watchingTV");
    m.to("hand1", "toTovi");
  } else if (d == "doorKnock") {
    heroineTo("normal");
    m.responseTime = 0;
    activityDoorKnock();
    demand("toviLookAtDoor", 6);
  } else if (d == "toviLookAtDoor") {
    heroineTo("lookAtDoor");
    demand("toviSays_some1There", 6);
  } else if (d == "toviSays_some1There") {
    heroineTo("talkSelf");
  } else if (d == "pickTovi") {
    m.to("hand1", "pickTovi_s1");
  } else if (d == "ToviSays_hideInRoom") {
    heroineTo("takeInMyRoom");
  } else if (d == "bedRoomIcon") {
    // The icon starts to appear now, but circleHit takes no tap until it has reached its "end"
    // label.
    if (auto* icon = m.clip("btnCircle")) icon->gotoAndPlay(2);
    m.to("btnCircle.circle.circle", "Bedroom1");
  }
}

// Shows the knock hidden by setInitState and plays it from frame 2. The counter goes back to 0
// first, so passes counted earlier do not carry over.
void Step1_Zorbo::activityDoorKnock() {
  auto* knock = m.clip("knock");
  if (!knock) return;
  knock->setVisible(true);
  laughCnt = 0;
  knock->gotoAndPlay(2);
}

void Step1_Zorbo::afterChangingChannel() {
  auto* tv = m.clip("TV");
  if (!tv) return;
  // The frame before the change decides both picture and step. From 1 it goes to 2 and the hand
  // points at the television; from 2 it goes to 1 and the heroine wants to dance; from any other
  // frame it goes to 1 and she settles down to watch.
  const int frame = tv->currentFrame();
  if (frame == 1) {
    tv->gotoAndStop(2);
    if (auto* sp = m.find("TV.screen.sp")) sp->setVisible(false);
    tvMusic(false);
    demand("handToTV", 6);
  } else if (frame == 2) {
    tv->gotoAndStop(1);
    tvMusic(true);
    demand("toviWantToDance", 6);
  } else {
    tv->gotoAndStop(1);
    tvMusic(true);
    demand("toviWatchTV", 6);
  }
}

void Step1_Zorbo::afterMomAsk() {
  auto* mom = m.clip("mom");
  if (!mom) return;
  // Read before the mother is sent to "watchingTV", which would replace the label. For example,
  // "ask_whatHappen" leads to "toviSays_dontknow", while an unlisted label queues the current
  // demand again.
  const std::string label = mom->currentLabel();
  mom->gotoAndStop("watchingTV");
  if (label == "ask_channelChange" || label == "feedingTime") {
    demand("toviSays_Ok", 6);
  } else if (label == "ask_whatHappen") {
    demand("toviSays_dontknow", 6);
  } else {
    demand(m.currentDemand, 6);
  }
}

void Step1_Zorbo::afterToviTalk() {
  auto* tovi = heroine();
  if (!tovi) return;
  // In the first visit every line of the heroine ends alike, with the remote asked for, so the
  // label is not consulted.
  if (visit_ == 1) {
    tovi->gotoAndStop("normal");
    m.to("mom", "watchingTV");
    m.responseTime = 0;
    demand("askForRemote", 3);
    return;
  }
  // Read before any branch poses her anew. Visit and label must both fit: "dance" in the second
  // visit leads to the laugh and then to the knock at the door.
  const std::string label = tovi->currentLabel();
  if (visit_ == 2 && label == "dontKnow") {
    tovi->gotoAndStop("watchingTV");
    m.to("mom", "watchingTV");
    m.responseTime = 0;
    demand("niloSays_mumma", 6);
  } else if (visit_ == 2 && label == "ok_forChannel") {
    tovi->gotoAndStop("watchingTV");
    m.to("mom", "watchingTV");
    m.responseTime = 0;
    demand("pickMom", 6);
  } else if (visit_ == 2 && label == "dance") {
    tovi->gotoAndStop("laugh");
    playEffects("laugh");
    demand("doorKnock", 6);
  } else if (visit_ == 2 && label == "talkSelf") {
    tovi->gotoAndStop("normal");
    m.responseTime = 0;
    demand("pickTovi", 6);
  } else if (visit_ == 3 && label == "takeInMyRoom") {
    tovi->gotoAndStop("normal");
    m.responseTime = 0;
    demand("bedRoomIcon", 6);
  } else {
    // A label without a step runs the current demand again.
    m.setDemand(m.currentDemand, m.waitTime);
  }
}

void Step1_Zorbo::afterOpenDoor() {
  // The clip may finish after the clock has run out; the scene must not then leave for the next
  // beat as well.
  if (m.levelTime <= 0) return;
  if (auto* knock = m.clip("knock")) knock->gotoAndStop(1);
  m.leaveFor(1, visit_);
}

void Step1_Zorbo::afterTVTransition() {
  if (m.levelTime <= 0) return;
  m.to("nilo", "normal");
  m.leaveFor(1, visit_, true);
}

void Step1_Zorbo::circleGoOff() {
  m.leaveFor(1, visit_, true);
}

// --- taps ---

void Step1_Zorbo::onDown(engine::MouseEvent& e) {
  // Carrying takes two presses: one picks the object up and a later one drops it. A press on
  // "remote" attaches "Dremote2", and the next one over "toviHit" hands it over.
  const auto pressed = m.press(e);
  if (!pressed || m.flying()) return;
  const std::string& name = *pressed;
  // The drop is judged first. An accepted drop removes the copy, so one still in hand afterwards
  // was refused, and with a target object it gets its tween.
  if (m.dragObject) dropRules(m.dragObject->name());
  if (m.dragObject && m.targetObject) m.setTweenValue();
  if (machinery::ActivityMachinery::filtered(name)) return;
  clickActivity(name);
  if (m.canPick()) attachDragObject(name);
}

// Matches the carried copy with the place pressed and with what the bubble or hand currently asks.
// If nothing fits, the method changes nothing and the copy stays in hand. An accepted drop removes
// the copy, scores and sets up the next step.
void Step1_Zorbo::dropRules(const std::string& copy) {
  auto* remote = m.clip("remote");
  if (copy == "Dremote2") {
    // Frame 2 is the state attachDragObject gives the remote when it is taken, so the drop also
    // checks that the pick took place.
    if (m.pointerOver("toviHit") && remote && remote->currentFrame() == 2 &&
        m.bubbleAsks("remote")) {
      m.removeDragObject();
      m.updateScoreBar();
      resetHint();
      m.to("tovi1", "remote_inHand");
    }
  } else if (copy == "Dsticks2") {
    if (m.pointerOver("nilo") && m.bubbleAsks("sticks")) {
      m.updateScoreBar();
      m.removeDragObject();
      resetHint();
      // Cleared once Nillo has his sticks; otherwise the next bubble would still be counted as his
      // wish.
      askNilo = false;
      m.to("nilo", "playing");
      playEffects("xylophone");
      if (auto* x = m.find("Xphone")) x->setVisible(false);
      demand("momSays_channelChange", 6);
    }
  } else if (copy == "Dmom2") {
    if (m.pointerOver("momDropHit") && m.handAt("toDropMom")) {
      // The drop area has done its work and stops answering the mouse, so it cannot catch later
      // presses.
      if (auto* drop = m.find("momDropHit"); drop && drop->asInteractive())
        drop->asInteractive()->setMouseEnabled(false);
      if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
      m.removeDragObject();
      m.updateScoreBar();
      m.to("mom2", "normal");
      // The mother's hit area follows her to the new place, where it becomes the target for Nillo
      // in the next drop.
      if (auto* hit = m.find("momHit")) {
        hit->setX(192);
        hit->setY(256);
      }
      demand("pickNilo", 6);
    }
  } else if (copy == "Dnilo2") {
    // Measured by the overlap of the carried copy, not by the pointer as in the other drops.
    if (m.copyOverlaps("momHit") && m.bubbleAsks("nilo")) {
      resetHint();
      if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
      m.removeDragObject();
      m.updateScoreBar();
      m.to("mom2", "momWithNilo");
      demand("momExit", 6);
    }
  } else if (copy == "Dtovi2") {
    auto* hand = m.clip("hand1");
    // The same copy serves two errands, the door and the dance floor, and the hand's label tells
    // which one is under way.
    if (m.pointerOver("doorHit") && m.handAt("toDoor")) {
      if (hand) hand->gotoAndStop(1);
      m.removeDragObject();
      m.updateScoreBar();
      // The clip "tovi2" has been invisible since setInitState, so it must be shown before it
      // plays.
      if (auto* door = m.clip("tovi2")) {
        door->setVisible(true);
        door->gotoAndPlay(2);
      }
    } else if (m.pointerOver("floorHit") && m.handAt("toFloor")) {
      if (hand) hand->gotoAndStop(1);
      m.removeDragObject();
      m.updateScoreBar();
      // The clip "tovi1" was blanked when she was picked up, so the current baby moves to "tovi3",
      // which dances.
      m.currentBaby = m.clip("tovi3");
      m.to("tovi3", "dance");
    }
  }
}

void Step1_Zorbo::clickActivity(const std::string& name) {
  // While something is carried, a press belongs to the drop and must not also work the television
  // or the icon.
  if (m.dragObject) return;
  if (name == "TVHit" && m.handAt("toTV")) {
    if (auto* inner = m.clip("nilo.nilo")) inner->gotoAndStop(1);
    playEffects("stopXylophone");
    if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
    m.updateScoreBar();
    if (auto* zoom = m.clip("zoomTV")) zoom->gotoAndPlay(2);
  } else if (name == "circleHit") {
    auto* icon = m.clip("btnCircle");
    // The icon leaves "end" as soon as "return" plays, so a second tap does not score again.
    if (icon && icon->currentLabel() == "end") {
      m.updateScoreBar();
      Zorbo::isTV1 = false;
      icon->gotoAndPlay("return");
    }
  }
}

void Step1_Zorbo::attachDragObject(const std::string& name) {
  // Small objects are taken with a click sound; the characters below are attached directly,
  // without it.
  const auto carry = [this](const char* copy) {
    m.attachDragObject(copy, "");
    playEffects("click");
  };
  if (name == "remote" && m.bubbleAsks("remote")) {
    carry("Dremote2");
    if (auto* remote = m.clip("remote")) remote->gotoAndStop(2);
  } else if (name == "hitStick" && m.bubbleAsks("sticks")) {
    carry("Dsticks2");
    for (const char* stick : {"s11", "s22"})
      if (auto* s = m.clip(stick)) s->gotoAndStop(2);
  } else if (name == "momHit" && m.handAt("toMom")) {
    // The hand moves on to the drop place at the moment of the pick. Without that, dropRules would
    // refuse the mother, as it requires "toDropMom".
    m.to("hand1", "toDropMom");
    m.attachDragObject("Dmom2", "");
    m.to("mom", "blank");
  } else if (name == "nilo" && m.bubbleAsks("nilo")) {
    // Nillo is in hand, so the mother's wish is over and his crying is silenced before his clip is
    // blanked.
    askMom = false;
    playEffects("stopNiloCrying");
    m.attachDragObject("Dnilo2", "");
    m.to("nilo", "blank");
  } else if (name == "toviHit" && m.handAt("toTovi")) {
    playEffects("stopLaugh");
    // Hidden until now, the floor area becomes the place to set the heroine down, and later the
    // place to pick her up again.
    if (auto* floor = m.find("floorHit")) floor->setVisible(true);
    m.to("hand1", "toFloor");
    m.attachDragObject("Dtovi2", "");
    m.to("tovi1", "blank");
  } else if (name == "floorHit" && m.handAt("pickTovi_s1")) {
    m.to("hand1", "toDoor");
    m.attachDragObject("Dtovi2", "");
    m.to("tovi3", "blank");
  }
}

}  // namespace zorbo
