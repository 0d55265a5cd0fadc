/*
 * Drives the scenes inside the spaceship as a chain of demands. nextActivity acts on the current
 * demand, the clips report back by name to afterToviAction and afterAlienAction, and those queue
 * the next step; where the hand clip asks for a tap or a drag, the chain waits for onDown. Poses
 * and demands are reused, so subLevel_, stopShip, currentPlanet and againOnStaring decide what a
 * repeated one leads to. Each character has two seats with a clip for each, and m.currentBaby and
 * currentAlien must follow the occupied seat, since the pose helpers and callbacks work through
 * them.
 */
#include "games/zorbo/levels/Step5_Zorbo.h"

#include "engine/display/DisplayObjectContainer.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

const machinery::CueTable kCues = machinery::withMachineryCuesSilent({
    {"spaceshipAmbient", {SC::SOUND_SPACE_AMBIENT, true}},
    {"stop_spaceshipAmbient", {SC::SOUND_SPACE_AMBIENT, false}},
    {"spaceshipShake", {SC::SOUND_SPACESHIP_MOVE, true}},
    {"stopSpaceshipShake", {SC::SOUND_SPACESHIP_MOVE, false}},
    {"handle", {SC::SOUND_SI_FI, true}},
    {"slideArrange", {SC::SOUND_SI_FI2, true}},
    {"tovi_bye", {SC::SOUND_TOVI_BYE, true}},
    {"ToviSays_yesIknow", {SC::SOUND_TOVI_IWILLTRY, true}},
    {"ToviSays_planetIdentified", {SC::SOUND_TOVI_PLANETIDENTIFIED, true}},
    {"ToviSays_planetIdentified2", {SC::SOUND_TOVI_LOCATED_ANOTHER_PLANET, true}},
    {"ToviSays_planetFound", {SC::SOUND_TOVI_LOCATEPLANET, true}},
    {"ToviSays_isYourPlanet", {SC::SOUND_TOVI_BELONG_TO_PLANET, true}},
    {"alien_ohh", {SC::SOUND_ALIEN_OHH, true}},
    {"alienNo", {SC::SOUND_ALIEN_NO, true}},
    {"alienFun", {SC::SOUND_ALIEN_FUNNY, true}},
    {"count3", {SC::SOUND_COUNT3, true}},
    {"circle_icon", {SC::SOUND_CIRCLE_ICON, true}},
    {"highlight", {SC::SOUND_HIGHLIGHT, true}},
});

constexpr common::levels::LevelCall<Step5_Zorbo> kCalls[] = {
    {"afterToviAction", &Step5_Zorbo::afterToviAction},
    {"afterAlienAction", &Step5_Zorbo::afterAlienAction},
    {"afterCounting", &Step5_Zorbo::afterCounting},
    {"setBGHorizontal", &Step5_Zorbo::setBGHorizontal},
};

// Clips reach these counters by name. The script sets laughCnt to 0 before some poses so that
// passes left over from an earlier pose don't count toward the new one.
constexpr machinery::SceneCounter<Step5_Zorbo> kCounters[] = {{"laughCnt", &Step5_Zorbo::laughCnt},
                                                              {"animCnt", &Step5_Zorbo::animCnt}};

constexpr const char* kButtons[] = {"Gbutton", "Rbutton", "BButton", "VButton"};
constexpr const char* kBg = "ship.ship.bg";
// The stars are a child of bg, so they are looked up again after bg changes its view instead of
// being kept in a pointer.
constexpr const char* kStars = "ship.ship.bg.stars";

using common::levels::takesTaps;

// Accepts null, so the result of a lookup can be passed straight in and an absent clip is skipped.
// The label overload and show do the same.
void playFrom(engine::MovieClip* clip, int frame) {
  if (clip) clip->gotoAndPlay(frame);
}

void playFrom(engine::MovieClip* clip, const char* label) {
  if (clip) clip->gotoAndPlay(std::string(label));
}

void show(engine::DisplayObject* o, bool on) {
  if (o) o->setVisible(on);
}

}  // namespace

Step5_Zorbo::Step5_Zorbo() : ActivityScene("Step5_Zorbo", kCues, kCalls, kCounters) {}

int Step5_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep5Level;
}

int* Step5_Zorbo::counter(std::string_view name) {
  // The clips that count their passes on the scheduler's count.
  if (name == "loopCnt") return &m.loopCnt;
  return ActivityScene::counter(name);
}

void Step5_Zorbo::init() {
  // Must be set before setInitState, which picks the seats and the first demand by it.
  subLevel_ = Zorbo::currentStep5Level;
  m.init();
  setInitState();
}

void Step5_Zorbo::setInitState() {
  takesTaps(m.find("hitPopup"), false);
  // The ship, the stars and the radar stand still until the script moves them.
  for (const char* still : {"ship.ship", kStars, "radar.director", "radar.dot"})
    if (auto* c = m.clip(still)) c->gotoAndStop(1);
  show(m.find("count"), false);
  // Holds the opening demand for sub-level 1; the other branches overwrite it before the single
  // setDemand at the end.
  const char* first = "pickTovi";
  if (subLevel_ == 1) {
    // Seat 2 takes no taps until attachDragObject lifts the heroine from seat 1 and turns it on.
    takesTaps(m.find("hitTovi2"), false);
    m.to("alien2", "blank");
    m.to("tovi2", "blank");
    m.currentBaby = m.clip("tovi1");
    m.to("tovi1", "normalWithDress");
    currentAlien = m.clip("alien1");
    m.to("alien1", "normal");
  } else if (subLevel_ == 3) {
    m.to("alien1", "blank");
    m.to("tovi1", "blank");
    // Sub-level 3 opens in mid-flight: lever pulled, buttons blinking, ship shaking and both
    // characters already in their second seats.
    buttonsBlink = true;
    shipShakes();
    if (auto* lever = m.clip("lever1")) lever->gotoAndStop(2);
    m.to("alien2", "normal");
    m.to("tovi2", "normalWithDress");
    m.currentBaby = m.clip("tovi2");
    currentAlien = m.clip("alien2");
    first = "arrangeSlide";
  } else {
    // In the remaining sub-levels the heroine is alone in seat 2; both alien clips are blank and
    // currentAlien isn't assigned.
    for (const char* seat : {"alien1", "alien2", "tovi1"}) m.to(seat, "blank");
    m.currentBaby = m.clip("tovi2");
    if (subLevel_ == 5) {
      m.to("tovi2", "normalWithDress");
      first = "moveHorizontallyInReturn";
    } else {
      first = "prepareforTakeOff";
    }
  }
  m.to(kBg, "jungle");
  m.setDemand(first, 5);
}

void Step5_Zorbo::onEnter(engine::Event&) {
  if (machinery::ActivityMachinery::stopsHere()) return;
  m.showScore_C();
  m.clockStep();
  // The score and the clock are stepped before this test, so they go on while levelup is set. The
  // bar, the cursor, the carried copy, the blinking and the scheduler stand still.
  if (Zorbo::levelup) return;
  m.barStep();
  m.cursorStep();
  m.carriedStep();
  blinkButtons();
  m.schedulerStep();
}

// Counts its own calls and changes the four buttons at 20 and 40. Starting from 0, the 20th call
// shows frame 2 and skips the count to 21, so 40 comes 19 calls later; then frame 1 returns and
// the count restarts, a cycle of 39 calls. Clearing buttonsBlink freezes the buttons on the frame
// they have.
void Step5_Zorbo::blinkButtons() {
  if (!buttonsBlink) return;
  ++genCnt;
  int frame = 0;
  if (genCnt == 20) {
    frame = 2;
    genCnt = 21;
  } else if (genCnt == 40) {
    frame = 1;
    genCnt = 0;
  }
  if (frame == 0) return;
  for (const char* button : kButtons)
    if (auto* b = m.clip(button)) b->gotoAndStop(frame);
}

// Exchanges the drawing order of two direct children of the scene and does nothing for other
// pairs. The script uses it in twos, once before a pose that needs the heroine on the other side
// of the table and once when that pose ends. Leaving out either call would leave the order
// reversed for the steps that follow.
void Step5_Zorbo::swap(engine::DisplayObject* a, engine::DisplayObject* b) {
  if (a && b && a->parent() == this && b->parent() == this) swapChildren(a, b);
}

void Step5_Zorbo::heroineTo(const char* label) {
  if (m.currentBaby) m.currentBaby->gotoAndStop(label);
}

void Step5_Zorbo::alienTo(const char* label) {
  if (currentAlien) currentAlien->gotoAndStop(label);
}

// The ship shakes with its sound and the radar sweeps.
void Step5_Zorbo::shipShakes() {
  playFrom(m.clip("ship.ship"), 2);
  playEffects("spaceshipShake");
  playFrom(m.clip("radar.director"), 2);
}

// The shared way out, reached from the count2 and comeBackOnEarth demands, the end of the
// byebyeAgain pose and the tap on hitCircle. It does nothing while levelTime is zero or less.
// Running sounds are stopped before leaveFor.
void Step5_Zorbo::leave() {
  if (m.levelTime <= 0) return;
  if (subLevel_ == 1 || subLevel_ == 5) {
    playEffects("stopSpaceshipShake");
  } else if (subLevel_ == 3) {
    m.to("btnCircle.circle", "blank");
    machinery::ActivityMachinery::stopAllEffects();
    playEffects("stopSpaceshipShake");
  } else {
    heroineTo("normalWithDress");
  }
  m.leaveFor(5, subLevel_);
}

// Starts the step named by m.currentDemand; a name without a branch does nothing. The labels put
// on hand1 are the ones clickActivity and kPicks compare against, so a label has to change in both
// places.
void Step5_Zorbo::nextActivity() {
  const std::string& d = m.currentDemand;
  if (d == "pickTovi") {
    // This demand comes back after the alien refuses a planet, when seat 2 still takes taps from
    // the time she sat there, so it is turned off here as well as in setInitState.
    takesTaps(m.find("hitTovi2"), false);
    m.to("hand1", "pickTovi_SS");
  } else if (d == "pickTovi2") {
    m.to("hand1", "pickTovi2_SS");
  } else if (d == "pickAlien") {
    m.to("hand1", "pickAlien_SS");
  } else if (d == "pickAlien2") {
    m.to("hand1", "pickAlien2_SS");
  } else if (d == "startShip") {
    m.to("hand1", "clickTovi_SS");
  } else if (d == "moveHorizontally") {
    m.to("hand1", "clickToviForMove");
  } else if (d == "stopButton") {
    // The stop button takes taps just for this request; clickActivity turns it off again.
    takesTaps(m.find("hitStop"), true);
    m.to("hand1", "stopButton_SS");
  } else if (d == "count") {
    if (auto* count = m.clip("count")) {
      count->setVisible(true);
      count->gotoAndPlay(2);
    }
  } else if (d == "count2" || d == "comeBackOnEarth") {
    leave();
  } else if (d == "arrangeSlide") {
    // First half of a swap pair. afterToviAction swaps back and shows the panel again, at frame 2,
    // when the arrangeSlide pose ends.
    swap(m.currentBaby, m.find("table"));
    show(m.find("buttonPanel"), false);
    heroineTo("arrangeSlide");
  } else if (d == "waveHandAlien") {
    alienTo("wavingPhoto");
    heroineTo("normalLookingatAlien");
  } else if (d == "ToviSays_yes") {
    heroineTo("yesIknow");
  } else if (d == "showYellowDot") {
    playFrom(m.clip("radar.dot"), 2);
    m.to(kBg, "sun");
    currentPlanet = "sun";
    m.setDemand("ToviSays_something", 20);
  } else if (d == "ToviSays_something") {
    // currentPlanet runs one step ahead. On the first pass it is sun, so it becomes moon and
    // haveSomething plays; on the second pass it is moon and haveSomething2 plays.
    if (currentPlanet == "sun") {
      currentPlanet = "moon";
      heroineTo("haveSomething");
    } else if (currentPlanet == "moon") {
      heroineTo("haveSomething2");
    }
  } else if (d == "ToviSays_IsPlanet") {
    heroineTo("isYourPlanet");
  } else if (d == "AlienSays_No") {
    laughCnt = 0;
    // From now on a drop of the alien in seat 2 queues moveHorizontally instead of startShip.
    againOnStaring = true;
    alienTo("noPlanet");
    heroineTo("normalLookingAtAlienWithoutPhoto");
  } else if (d == "ToviSays_planetFound") {
    if (auto* bg = m.clip(kBg)) bg->gotoAndStop(1);
    heroineTo("planetFound");
  } else if (d == "Alien_happy") {
    if (auto* bg = m.clip(kBg)) bg->gotoAndStop(1);
    playFrom(m.clip(kStars), "DOWN");
    laughCnt = 0;
    alienTo("jump&clap");
  } else if (d == "planetScreen") {
    // The script now waits for the player: clickActivity accepts hitCircle once btnCircle has
    // reached its end label.
    playFrom(m.clip("btnCircle"), 2);
    m.to("btnCircle.circle.circle", "exit");
  } else if (d == "prepareforTakeOff") {
    heroineTo("readyToTakeOff");
  } else if (d == "byebyeAgain") {
    heroineTo("byebyeAgain");
  } else if (d == "moveHorizontallyInReturn") {
    swap(m.currentBaby, m.find("table"));
    show(m.find("lever1"), false);
    heroineTo("moveHorizontal");
    playFrom(m.clip("ship.ship"), 2);
    playEffects("spaceshipShake");
  }
}

// Tidies up after the heroine's finished pose and queues the next demand. In sub-level 3 the chain
// loops: a planet is sighted, the ship is stopped, both move to the first seats, the alien
// refuses, both move back and the ship flies on. It breaks out when the second flight reaches the
// planet view.
void Step5_Zorbo::afterToviAction() {
  auto* tovi = m.currentBaby;
  if (!tovi) return;
  const std::string label = tovi->currentLabel();
  auto* lever = m.clip("lever1");
  auto* table = m.find("table");
  if (label == "pullLever") {
    if (lever) lever->gotoAndStop(2);
    shipShakes();
    // Goes straight into a second pose, so no demand is queued yet; the end of lookingUp comes
    // back to this method and queues count.
    tovi->gotoAndStop("lookingUp");
    alienTo("moveHorizontal");
    buttonsBlink = true;
  } else if (label == "lookingUp") {
    swap(m.find("tovi2"), table);
    show(lever, true);
    tovi->gotoAndStop("normalWithDress");
    if (currentAlien) playFrom(common::levels::clipAt(*currentAlien, "alien"), "continue");
    m.responseTime = 0;
    m.setDemand("count", 12);
  } else if (label == "arrangeSlide") {
    swap(m.find("tovi2"), table);
    if (auto* panel = m.clip("buttonPanel")) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
    }
    show(lever, true);
    if (auto* bg = m.clip(kBg)) bg->gotoAndStop(1);
    playFrom(m.clip(kStars), 2);
    tovi->gotoAndStop("normalWithDress");
    laughCnt = 0;
    m.setDemand("waveHandAlien", 12);
  } else if (label == "yesIknow") {
    tovi->gotoAndStop("normalWithDress");
    m.to(kBg, "allStars");
    playFrom(m.clip(kStars), 2);
    m.setDemand("showYellowDot", 8);
  } else if (label == "haveSomething" || label == "haveSomething2") {
    tovi->gotoAndStop("normalWithDress");
    m.setDemand("stopButton", 5);
  } else if (label == "pullBack") {
    tovi->gotoAndStop("normalWithDress");
    // Undoes what the flight started: the shaking and its sound, the blinking, the lever and the
    // radar. The lever and the drawing order were changed by the stop tap in clickActivity.
    playEffects("stopSpaceshipShake");
    if (auto* ship = m.clip("ship.ship")) ship->gotoAndStop(1);
    swap(table, m.find("tovi2"));
    show(lever, true);
    buttonsBlink = false;
    if (lever) lever->gotoAndStop(1);
    show(m.find("radar.dot"), false);
    if (auto* director = m.clip("radar.director")) director->stop();
    if (auto* bg = m.clip(kBg)) {
      const std::string view = bg->currentLabel();
      if (view == "sun" || view == "moon")
        if (auto* stars = m.clip(kStars)) stars->gotoAndStop(1);
    }
    m.setDemand("pickTovi2", 5);
  } else if (label == "isYourPlanet") {
    tovi->gotoAndStop("normalLookingAtAlienWithoutPhoto");
    m.setDemand("AlienSays_No", 5);
  } else if (label == "moveHorizontal") {
    // The trip home shares this pose but returns before stopShip is counted, and it touches no
    // alien.
    if (subLevel_ == 5) {
      tovi->gotoAndStop("normalWithDress");
      swap(table, tovi);
      show(lever, true);
      m.setDemand("comeBackOnEarth", 20);
      return;
    }
    ++stopShip;
    if (currentAlien) playFrom(common::levels::clipAt(*currentAlien, "alien"), "continue");
    tovi->gotoAndStop("normalWithDress");
    swap(table, tovi);
    show(lever, true);
    // The first flight makes stopShip 1 and brings the moon, which starts another round of
    // questions; the second makes it 2 and brings the planet that is accepted. Higher counts would
    // queue nothing and stall the script.
    if (stopShip == 1) {
      m.to(kBg, "moon");
      playFrom(m.clip(kStars), 2);
      m.setDemand("ToviSays_something", 20);
    } else if (stopShip == 2) {
      m.to(kBg, "planet");
      playFrom(m.clip(kStars), 2);
      m.setDemand("ToviSays_planetFound", 20);
    }
  } else if (label == "planetFound") {
    tovi->gotoAndStop("normalWithDress");
    m.setDemand("Alien_happy", 5);
  } else if (label == "readyToTakeOff") {
    tovi->gotoAndStop("normalWithDress");
    m.setDemand("byebyeAgain", 8);
  } else if (label == "byebyeAgain") {
    leave();
  }
}

void Step5_Zorbo::afterAlienAction() {
  if (!currentAlien) return;
  const std::string label = currentAlien->currentLabel();
  if (label == "wavingPhoto") {
    currentAlien->gotoAndStop("normal");
    m.setDemand("ToviSays_yes", 6);
  } else if (label == "noPlanet") {
    currentAlien->gotoAndStop("normal");
    // Both sit in the first seats when the alien refuses, so it is the seat 1 clip that is reset
    // before the hand asks for her to be carried back.
    m.to("tovi1", "normalWithDress");
    m.setDemand("pickTovi", 6);
  } else if (label == "jump&clap") {
    currentAlien->gotoAndStop("normal");
    m.setDemand("planetScreen", 6);
  }
}

void Step5_Zorbo::afterCounting() {
  const auto* count = m.clip("count");
  // The countdown is cut after its first number: end3 queues count2, and that demand leaves the
  // scene.
  if (count && count->currentLabel() == "end3") m.setDemand("count2", 4);
}

// Sets the view moving sideways. With a planet in view, the child named after the label is
// resumed, so sun gives the path ship.ship.bg.sun; otherwise frame 2 is replaced by the plain star
// field.
void Step5_Zorbo::setBGHorizontal() {
  auto* bg = m.clip(kBg);
  if (bg) {
    const std::string view = bg->currentLabel();
    if (view == "sun" || view == "moon") {
      playFrom(m.clip(std::string(kBg) + "." + view), "continue");
      playFrom(m.clip(kStars), 2);
    } else if (bg->currentFrame() == 2) {
      bg->gotoAndStop("allStars");
      playFrom(m.clip(kStars), 2);
    }
  }
  // No alien is aboard in sub-level 5.
  if (subLevel_ != 5) alienTo("moveHorizontal");
}

void Step5_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = m.press(e);
  if (!pressed || m.flying()) return;
  const std::string& name = *pressed;
  // Dropping comes before tapping and picking. A successful drop has already sent the hand to
  // frame 1, so the request it answered is gone when the same press reaches the later steps.
  if (m.dragObject) drop(m.dragObject->name());
  if (machinery::ActivityMachinery::filtered(name)) return;
  if (!m.dragObject) clickActivity(name);
  if (m.canPick()) attachDragObject(name);
}

// A drop needs the hand's drop label and the pointer inside the other seat.
void Step5_Zorbo::drop(const std::string& name) {
  const char* seat = nullptr;
  if (name == "Dtovi" && m.handAt("dropTovi_SS") && m.pointerOver("hitTovi2")) {
    seat = "tovi2";
    m.setDemand("pickAlien", subLevel_ == 1 ? 5 : 6);
  } else if (name == "Dtovi" && m.handAt("dropTovi2_SS") && m.pointerOver("hitTovi1")) {
    seat = "tovi1";
    m.setDemand("pickAlien2", 5);
  } else if (name == "Dalien" && m.handAt("dropAlien_SS") && m.pointerOver("hitAlien2")) {
    seat = "alien2";
    // The same drop leads to two places: the first launch, or, once a planet has been refused, the
    // flight to the next one.
    if (againOnStaring)
      m.setDemand("moveHorizontally", 5);
    else
      m.setDemand("startShip", 9);
  } else if (name == "Dalien" && m.handAt("dropAlien2_SS") && m.pointerOver("hitAlien1")) {
    seat = "alien1";
    m.setDemand("ToviSays_IsPlanet", 5);
  }
  // A miss changes nothing, and the copy stays on the pointer for another try.
  if (!seat) return;
  auto* clip = m.clip(seat);
  if (name == "Dtovi") {
    // The occupied seat has changed, so the pointer must move with it before the next pose is set.
    m.currentBaby = clip;
    if (clip) clip->gotoAndStop("normalWithDress");
  } else {
    currentAlien = clip;
    if (clip) clip->gotoAndStop("normal");
  }
  if (auto* hand = m.clip("hand1")) hand->gotoAndStop(1);
  // name may refer to the copy's own string, as onDown passes dragObject->name(), so it must not
  // be read after this call.
  m.removeDragObject();
  m.updateScoreBar();
}

// Answers the tap the hand is asking for. hitTovi2 serves two requests, told apart by the hand's
// label: clickTovi_SS pulls the lever and clickToviForMove flies on. Sending the hand to frame 1
// ends the request, so a second tap isn't scored again.
void Step5_Zorbo::clickActivity(const std::string& name) {
  auto* hand = m.clip("hand1");
  if (name == "hitTovi2" && m.handAt("clickTovi_SS")) {
    ++pullLeverCnt;
    if (hand) hand->gotoAndStop(1);
    m.updateScoreBar();
    show(m.find("lever1"), false);
    heroineTo("pullLever");
    playEffects("spaceshipAmbient");
    swap(m.find("tovi2"), m.find("table"));
  } else if (name == "hitTovi2" && m.handAt("clickToviForMove")) {
    if (hand) hand->gotoAndStop(1);
    m.updateScoreBar();
    laughCnt = 0;
    swap(m.currentBaby, m.find("table"));
    show(m.find("lever1"), false);
    heroineTo("moveHorizontal");
    shipShakes();
  } else if (name == "hitStop" && m.handAt("stopButton_SS")) {
    takesTaps(m.find("hitStop"), false);
    if (hand) hand->gotoAndStop(1);
    m.updateScoreBar();
    show(m.find("lever1"), false);
    swap(m.find("tovi2"), m.find("table"));
    heroineTo("pullBack");
    playEffects("stop_spaceshipAmbient");
  } else if (name == "hitCircle") {
    const auto* circle = m.clip("btnCircle");
    // The hand gives no request here, so the clip's end label is the gate; earlier taps are
    // ignored.
    if (!circle || circle->currentLabel() != "end") return;
    takesTaps(m.find("hitCircle"), false);
    m.updateScoreBar();
    leave();
  }
}

void Step5_Zorbo::attachDragObject(const std::string& name) {
  // One row for each carry: the area pressed, the label the hand must show, the copy to carry, the
  // seat to empty and the hand label that asks for the drop. Pressing hitTovi1 under pickTovi_SS
  // blanks tovi1, carries Dtovi and shows dropTovi_SS, which drop accepts over hitTovi2.
  struct Pick {
    const char* hit;
    const char* hand;
    const char* copy;
    const char* seat;
    const char* dropHand;
  };
  static constexpr Pick kPicks[] = {
      {"hitTovi1", "pickTovi_SS", "Dtovi", "tovi1", "dropTovi_SS"},
      {"hitTovi2", "pickTovi2_SS", "Dtovi", "tovi2", "dropTovi2_SS"},
      {"hitAlien1", "pickAlien_SS", "Dalien", "alien1", "dropAlien_SS"},
      {"hitAlien2", "pickAlien2_SS", "Dalien", "alien2", "dropAlien2_SS"},
  };
  for (const Pick& p : kPicks) {
    if (name != p.hit || !m.handAt(p.hand)) continue;
    if (name == "hitTovi1") {
      takesTaps(m.find("hitTovi2"), true);
      takesTaps(m.find("hitTovi1"), false);
    } else if (name == "hitTovi2" || name == "hitAlien2") {
      // Lifting someone from a second seat reopens the first one, which was turned off when they
      // were lifted from it.
      takesTaps(m.find(name == "hitTovi2" ? "hitTovi1" : "hitAlien1"), true);
    } else {
      takesTaps(m.find("hitAlien1"), false);
    }
    m.to("hand1", p.dropHand);
    m.to(p.seat, "blank");
    m.attachDragObject(p.copy, "");
    return;
  }
  // The generic rule: the copy "D" + the name, when the scene has one.
  if (m.probe("D" + name)) m.attachDragObject("D" + name, name);
}

}  // namespace zorbo
