// Level 1's scene, start, tick and callbacks; its taps are in
// Step1_Haybell.taps.cpp.

#include "games/haybell/levels/Step1_Haybell.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "games/haybell/Haybell.h"

namespace haybell {

namespace {

using machinery::Asker;
using SC = SoundController_Haybell;

using machinery::stopSound;

// The home's hit areas; the outdoor scene brings its own (`hitTovi5`,
// `hitTractor`) and its last frame makes them take no taps.
constexpr const char* kHitAreas[] = {"hitTovi2", "hitTovi3", "hitTovi4", "hitUncle2", "hitApple"};

// Where the child's bubble stands for a key (the keys not listed keep the
// bubble where the scene placed it).
struct BubblePlace {
  const char* key;
  double x;
  double y;
};
// Keys asked from the same spot share coordinates: crib1_h and uncle_h both put the bubble at
// 477.55, 153.7.
constexpr BubblePlace kBubblePlaces[] = {
    {"milk_h", 348.4, 131.15},   {"crib_h", 356.4, 125.5},    {"crib1_h", 477.55, 153.7},
    {"uncle_h", 477.55, 153.7},  {"apple1_h", 281.9, 120.05}, {"apple2_h", 281.9, 120.05},
    {"bottle_h", 281.9, 120.05}, {"tovi1_h", 281.9, 120.05},  {"dress_h", 222.8, 150.9},
    {"shoe_h", 222.8, 150.9},    {"hat_h", 222.8, 150.9},     {"tractor_h", 222.8, 150.9},
};

}  // namespace

Step1_Haybell::Step1_Haybell() : m(*this, machinery::kLevelParams[0], "hint", *this) {
  // The outdoor scene: the tractor arrives, then the level stops there.
  addFrameScript(45, [this] {
    m.to("tractor", "uncle");
    playEffects("tractorM");
  });
  // The drive-in ends here. Both outdoor hit areas start without taps; actHint opens hitTractor
  // once the request is tractor_u. The wait started on isCan7 leads to the child's first outdoor
  // request, tractor_h, in timedSteps.
  addFrameScript(76, [this] {
    stop();
    m.busy = false;
    posH5 = true;
    isCan7.start();
    m.tappable("hitTovi5", false);
    m.tappable("hitTractor", false);
    m.to("tractor", "uncle");
  });

  // setScreen.
  m.construct();
  m.to("baby1", "normal");
  // The later figures are on the stage from the start, so they are hidden and also barred from
  // taps until their part comes.
  for (const char* name : {"baby2", "baby3", "baby4", "uncle2"}) {
    m.show(name, false);
    m.tappable(name, false);
  }
  for (const char* hit : kHitAreas) m.tappable(hit, false);
}

Step1_Haybell::~Step1_Haybell() = default;

void Step1_Haybell::init() {
  Step_Haybell::init();
  m.initTweens([this] { onMotionFinish(); });
  // The first round of requests, drawn in random order by showRandomHint1. The tick triggers the
  // first draw through firstRequestStep, not init.
  randomArray1 = {"doll_h", "magazine_u"};
  m.canShow = true;
  posH1 = true;
  posU1 = true;
}

// Clips reach the level by these strings, so a new callback needs a row here as well as its
// method, and the string must match the clip's call exactly.
bool Step1_Haybell::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step1_Haybell> kCalls[] = {
      {"actHint", &Step1_Haybell::actHint},
      {"cupFilled", &Step1_Haybell::cupFilled},
      {"coffeeDone", &Step1_Haybell::coffeeDone},
      {"callTovi", &Step1_Haybell::callTovi},
      {"mFeeding", &Step1_Haybell::mFeeding},
      {"orderUncle", &Step1_Haybell::orderUncle},
      {"magaDone", &Step1_Haybell::magaDone},
      {"milkDone3", &Step1_Haybell::milkDone3},
      {"keptDoll", &Step1_Haybell::keptDoll},
      {"cutApple", &Step1_Haybell::cutApple},
      {"appleDone1", &Step1_Haybell::appleDone1},
      {"omletDone1", &Step1_Haybell::omletDone1},
      {"drinkUDone", &Step1_Haybell::drinkUDone},
      {"milkDone1", &Step1_Haybell::milkDone1},
      {"uPlay", &Step1_Haybell::uPlay},
      {"toviHurray", &Step1_Haybell::toviHurray},
      {"getReady", &Step1_Haybell::getReady},
      {"toviOk", &Step1_Haybell::toviOk},
      {"uncleGone", &Step1_Haybell::uncleGone},
      {"shoesDone", &Step1_Haybell::shoesDone},
      {"hatDone", &Step1_Haybell::hatDone},
      {"IMReady", &Step1_Haybell::IMReady},
      {"goButtonReady", &Step1_Haybell::goButtonReady},
  };
  return common::levels::callByName<Step1_Haybell>(*this, kCalls, method);
}

// The flags are tried in order and the first one set wins, so with posH1 and posH5 both set the
// answer is baby1. Call clearPositions before setting a new one. With none set the result is null.
engine::MovieClip* Step1_Haybell::currentChild() const {
  const std::pair<bool, const char*> clips[] = {
      {posH1, "baby1"}, {posH2, "baby2"}, {posH3, "baby3"}, {posH4, "baby4"}, {posH5, "baby5"}};
  for (const auto& [current, name] : clips)
    if (current) return m.clip(name);
  return nullptr;
}

// These are the draggable copies of the child; carrying anything else, such as Dknife, gives
// false.
bool Step1_Haybell::carryingChild() const {
  if (!m.dragObject) return false;
  const std::string& name = m.dragObject->name();
  return name == "Dbaby1" || name == "Dbaby2" || name == "Dbaby5";
}

void Step1_Haybell::clearPositions() {
  posH1 = posH2 = posH3 = posH4 = posH5 = false;
}

// --- the tick ---

void Step1_Haybell::onEnter(engine::Event&) {
  // The score is written before the pause check, so it stays current on paused ticks too.
  m.writeScore();
  if (m.pausedStep()) return;
  m.pauseButtonUp();
  if (m.levelPop) return;
  m.attachHand();
  m.stopToviLoopSounds();
  m.firstRequestStep([this] { decideFirstAction(); });
  m.carriedCopyStep();
  // Once this wait ends the game is over, so the rest of the tick is skipped.
  if (isCan6.tick(20)) {
    m.gameEnd();
    return;
  }
  if (!m.isWaitingH) m.BabyReaction();
  if (!m.isWaitingU) m.UncleReaction();
  if (m.levelTime > 0) {
    // A held clock ends the tick here, so timedSteps, the bar window and the bubble stand still as
    // well. With levelTime at 0 or below this block is skipped and those steps still run.
    if (clockHeld()) return;
    // clockTick stands first so that the clock advances even on frames where mayTimeOut forbids
    // losing.
    if (m.clockTick() && mayTimeOut()) {
      // The level is gone with the lose screen: nothing of it runs on.
      m.timeOut();
      return;
    }
  }
  timedSteps();
  m.barWindowStep();
  // The bubble is placed before bubbleStep runs, so that step works with the position for the
  // current key.
  if (m.showBubbleH) placeChildBubble();
  m.bubbleStep();
}

// The go button stands on the home's frames and the tractor on the outdoor
// ones: each holds the clock only while it is there.
bool Step1_Haybell::clockHeld() const {
  // Gives null when the path is not on the current frame or is not a movie clip, so the checks
  // below also work in the scene that lacks the object.
  const auto present = [this](const char* path) {
    engine::DisplayObject* found = m.probe(path);
    return found ? found->asMovieClip() : nullptr;
  };
  if (auto* go = present("btnGo"); go && go->currentFrame() > 1) return true;
  if (auto* tractor = present("tractor"); tractor && tractor->currentLabel() == "uncle_tovi")
    if (auto* drive = m.clip("tractor.t1"); drive && drive->currentFrame() > 1) return true;
  return false;
}

bool Step1_Haybell::mayTimeOut() const {
  if (m.endGame) return false;
  // The level can be lost at home (frame 1) or at the outdoor stop (frame 76), but not during the
  // drive between, such as at frame 45. Outdoors gameDone also rules it out.
  return currentFrame() == 1 || (currentFrame() == 76 && !gameDone);
}

void Step1_Haybell::timedSteps() {
  // The clap hold at the crib.
  if (m.isHappy) {
    ++m.happyCnt;
    auto* baby2 = m.clip("baby2");
    // Both conditions must hold: if the hold has run out while baby2 is on another label, the
    // count keeps rising and the step fires on the first tick she is back at "clap".
    if (m.happyCnt >= m.params().happyHold && baby2 && baby2->currentLabel() == "clap") {
      playEffects("stopClap");
      m.isHappy = false;
      m.happyCnt = 0;
      m.to("baby2", "normal");
      stopSound(SC::SOUND_CRIB);
      m.ask(Asker::Child, "uncle_h");
    }
  }
  // The waits below are started elsewhere: isCan1 by callTovi, isCan2 by mFeeding, isCan3 by
  // showRandomHint2, isCan5 by IMReady and isCan7 by the script of frame 76.
  if (isCan1.tick(15)) m.to("baby1", "talk");
  if (isCan2.tick(50)) {
    m.to("baby1", "normal_doll1");
    m.show("comb");
    m.tappable("comb");
    m.ask(Asker::Child, "milk_h");
  }
  if (isCan3.tick(15)) {
    m.to("uncle1", "u_play");
    m.to("baby3", "look_uncle");
  }
  if (isCan5.tick(15)) {
    m.to("baby4", "normal_hat");
    m.waits(Asker::Child);
    // Playing from frame 2 also makes clockHeld true, so the clock stands while the go button is
    // out.
    if (auto* go = m.clip("btnGo")) go->gotoAndPlay(2);
  }
  if (isCan7.tick(15)) {
    m.to("baby5", "normal");
    m.ask(Asker::Child, "tractor_h");
  }
  if (isCan8.tick(15)) {
    auto* tractor = m.clip("tractor");
    // The drive clip t1 is started only under this label, the same one clockHeld checks before it
    // looks at t1.
    if (tractor && tractor->currentLabel() == "uncle_tovi") {
      if (auto* drive = m.clip("tractor.t1")) drive->gotoAndPlay(2);
      common::levels::fillBar(m.clip("gameBar"));
    }
  }
}

// --- requests ---

std::string Step1_Haybell::draw(std::vector<std::string>& group) {
  // Takes a random key out of the group, so none comes twice. With two keys and r = 0.7, 1.4 is
  // cut to index 1; min keeps r = 1 in range. The group must not be empty, as size() - 1 would
  // wrap round, so callers test that first.
  const double r = engine::Runtime::current().random().next();
  const auto at = std::min(group.size() - 1, static_cast<std::size_t>(r * group.size()));
  std::string key = group[at];
  group.erase(group.begin() + static_cast<std::ptrdiff_t>(at));
  return key;
}

void Step1_Haybell::decideFirstAction() {
  showRandomHint1();
}

void Step1_Haybell::showRandomHint1() {
  m.bothWait();
  // With both first requests served, the comb is asked for and the second round's keys are loaded.
  // Returning here leaves them for showRandomHint2 to draw.
  if (randomArray1.empty()) {
    m.to("baby1", "normal_doll");
    m.ask(Asker::Child, "comb_h");
    randomArray1 = {"glass_u", "bottle_h"};
    return;
  }
  const std::string key = draw(randomArray1);
  if (key == "magazine_u") {
    m.to("uncle1", "normal");
    m.ask(Asker::Uncle, key);
  } else {
    m.to("baby1", "normal");
    m.ask(Asker::Child, key);
  }
}

void Step1_Haybell::showRandomHint2() {
  m.bothWait();
  // When the glass and the bottle are both done, nothing more is drawn; isCan3 leads on to the
  // uncle's "u_play".
  if (randomArray1.empty()) {
    isCan3.start();
    return;
  }
  const std::string key = draw(randomArray1);
  if (key == "glass_u") {
    m.to("uncle1", "normal");
    m.ask(Asker::Uncle, key);
  } else {
    m.to("baby3", "normal");
    m.ask(Asker::Child, key);
  }
}

void Step1_Haybell::actHint() {
  m.armed();
  const std::string& key = m.nextAction;
  // Opens a target to taps and moves the hint hand; a null skips either half, as for tovi1_h,
  // which gets no hand.
  const auto point = [this](const char* target, const char* hand) {
    if (target) m.tappable(target);
    if (hand) m.to("hand", hand);
  };
  if (key == "doll_h") {
    point("crib", "pick_doll");
  } else if (key == "jug_u") {
    point("jug", "jug");
  } else if (key == "crib_h") {
    point("baby1", "tovi1");
  } else if (key == "crib1_h") {
    point("crib", "crib");
  } else if (key == "uncle_h") {
    point("baby2", "pick_baby2");
  } else if (key == "knife_u") {
    // The apple takes the knife only while it is being carried and the uncle can act, so the hint
    // waits for both.
    if (m.dragObject && m.dragObject->name() == "Dknife" && m.canAct(Asker::Uncle))
      point("hitApple", "drop_knife");
  } else if (key == "tovi1_h") {
    point("baby3", nullptr);
  } else if (key == "tractor_h") {
    point("baby5", nullptr);
  } else if (key == "tractor_u") {
    point("hitTractor", "tractor_u");
  }
}

// The child's bubble opens beside the place where she stands for the key.
void Step1_Haybell::placeChildBubble() {
  // A key that is not in the table leaves the bubble where it is.
  for (const BubblePlace& place : kBubblePlaces) {
    if (m.nextAction != place.key) continue;
    if (auto* bubble = m.childBubble()) {
      bubble->setX(place.x);
      bubble->setY(place.y);
    }
  }
}

// --- callbacks of the clips ---

void Step1_Haybell::cupFilled() {
  m.to("jug", 2);
  m.show("jug");
  m.tappable("jug");
  m.to("cup", 3);
  m.tappable("cup");
  m.to("Dcup", 2);
  m.to("uncle1", "normal");
  m.ask(Asker::Uncle, "cup_u");
}

void Step1_Haybell::coffeeDone() {
  m.to("jug", 2);
  m.to("cup", 1);
  m.show("cup");
  m.tappable("cup");
  m.to("Dcup", 1);
  m.waits(Asker::Uncle);
  m.to("uncle1", "talk_look");
  m.to("baby1", "look_uncle_doll");
}

// The child's "talk" follows after the wait on isCan1, not at once.
void Step1_Haybell::callTovi() {
  m.to("uncle1", "normal");
  isCan1.start();
}

// When isCan2 runs out, the comb returns and milk_h is asked. milkDone3 then asks crib_h and
// keptDoll crib1_h, so the doll's requests follow a fixed order.
void Step1_Haybell::mFeeding() {
  m.to("baby1", "comb");
  isCan2.start();
}

void Step1_Haybell::orderUncle() {
  m.to("uncle1", "normal");
  m.ask(Asker::Uncle, "jug_u");
}

void Step1_Haybell::magaDone() {
  m.to("uncle1", "normal");
  m.show("magazine");
  m.tappable("magazine");
  m.ask(Asker::Uncle, "jug_u");
}

void Step1_Haybell::milkDone3() {
  stopSound(SC::SOUND_DOLLMILK);
  m.to("baby1", "normal_doll1");
  m.show("milk");
  m.tappable("milk");
  m.ask(Asker::Child, "crib_h");
}

void Step1_Haybell::keptDoll() {
  m.to("baby2", "normal");
  m.to("crib", 4);
  m.show("crib");
  m.ask(Asker::Child, "crib1_h");
}

void Step1_Haybell::cutApple() {
  m.to("uncle1", "omlet");
  m.to("baby3", "normal");
  m.to("plate", 2);
  m.show("knife");
  m.tappable("knife");
  m.ask(Asker::Child, "apple1_h");
}

void Step1_Haybell::appleDone1() {
  m.to("baby3", "normal");
  m.waits(Asker::Child);
  // The same callback serves both bites: the first leads to apple2_h, while the second ends the
  // uncle's omelette and draws the next request.
  if (m.nextAction == "apple1_h") {
    m.ask(Asker::Child, "apple2_h");
    return;
  }
  omletDone1();
  showRandomHint2();
}

// Draws no request itself, because appleDone1 calls it and then draws one; a draw here would use
// up two keys.
void Step1_Haybell::omletDone1() {
  m.to("uncle1", "normal");
  stopSound(SC::SOUND_EAT1);
  m.to("omlet", 2);
  m.show("omlet");
  m.to("Domlet", 2);
  m.waits(Asker::Uncle);
}

void Step1_Haybell::drinkUDone() {
  m.to("uncle1", "normal");
  m.to("glass", 2);
  m.show("glass");
  m.tappable("glass");
  m.to("Dglass", 2);
  m.waits(Asker::Uncle);
  // The glass and the bottle can come in either order, so this and milkDone1 both go back to the
  // draw.
  showRandomHint2();
}

void Step1_Haybell::milkDone1() {
  m.to("baby3", "normal");
  m.show("bottle");
  m.waits(Asker::Child);
  showRandomHint2();
}

void Step1_Haybell::uPlay() {
  m.to("uncle1", "normal");
  m.to("baby3", "hurray");
  // This sound is stopped in toviHurray, so the two callbacks belong together.
  playEffects("hurray");
}

void Step1_Haybell::toviHurray() {
  m.to("uncle1", "get_ready");
  m.to("baby3", "look_uncle");
  stopSound(SC::SOUND_HURRAY);
}

void Step1_Haybell::getReady() {
  m.to("uncle1", "normal");
  m.to("baby3", "ok");
}

void Step1_Haybell::toviOk() {
  m.to("uncle1", "normal");
  m.to("baby3", "normal");
  // Both are set waiting before the uncle asks, so that no earlier request of the child stays open
  // beside his.
  m.bothWait();
  m.ask(Asker::Uncle, "uncle_u");
}

void Step1_Haybell::uncleGone() {
  m.to("baby3", "normal");
  stopSound(SC::SOUND_APPEAR);
  m.ask(Asker::Child, "tovi1_h");
}

void Step1_Haybell::shoesDone() {
  m.to("baby4", "normal_dress_shoe");
  m.ask(Asker::Child, "hat_h");
}

void Step1_Haybell::hatDone() {
  m.to("baby4", "m_ready");
}

void Step1_Haybell::IMReady() {
  m.to("baby4", "normal_hat");
  playEffects("stopTalk");
  // After the wait on isCan5 the child is set waiting and the go button starts to play.
  isCan5.start();
}

void Step1_Haybell::goButtonReady() {
  // Ends the wait set along with the button's start and clears the response time, so the child's
  // reactions run again from zero.
  m.isWaitingH = false;
  m.responseTimeH = 0;
  m.to("hand", "btn_go");
}

// --- ladders ---

bool Step1_Haybell::childLadderRung(engine::MovieClip& child, bool timed) {
  const std::string label = child.currentLabel();
  // The doll's own ladder, with and without the "1" ending.
  for (const char* end : {"", "1"}) {
    const std::string e = end;
    // Labels are compared whole, so the pass with the empty ending does not catch "normal_doll1".
    // With "1", tense_doll1 goes to sob_doll1 and keeps its ending.
    if (label == "normal_doll" + e) {
      child.gotoAndStop("tense_doll" + e);
      playEffects("tense");
      return true;
    }
    if (label == "tense_doll" + e) {
      child.gotoAndStop("sob_doll" + e);
      playEffects("sob");
      return true;
    }
    if (label == "sob_doll" + e) {
      // Sobbing is the top rung: a timed step eases it back to tense and stops the sob, while an
      // untimed one leaves it as it is.
      if (timed) {
        child.gotoAndStop("tense_doll" + e);
        playEffects("tense");
        playEffects("stopSob");
      }
      return true;
    }
  }
  if (label == "watch_hat") {
    auto* go = m.clip("btnGo");
    // Once the go button is playing, a timed step calms her instead of making her tense.
    if (timed && go && go->currentFrame() > 1) {
      child.gotoAndStop("normal_hat");
      stopSound(SC::SOUND_WATCH);
    } else {
      child.gotoAndStop("tense_hat");
      playEffects("tense");
    }
    return true;
  }
  return false;
}

}  // namespace haybell
