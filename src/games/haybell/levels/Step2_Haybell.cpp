// Level 2's scene, start, tick, timers, animal loops and callbacks; its taps
// are in Step2_Haybell.taps.cpp.

#include "games/haybell/levels/Step2_Haybell.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "games/haybell/Haybell.h"

namespace haybell {

namespace {

using machinery::Asker;
using machinery::stopSound;
using SC = SoundController_Haybell;

constexpr const char* kChildClips[] = {"baby1", "baby2", "baby3", "baby4",
                                       "baby5", "baby6", "baby7", "baby9"};
constexpr const char* kUncleClips[] = {"uncle1", "uncle2", "uncle3"};
constexpr const char* kHitAreas[] = {"hitTovi1",  "hitTovi2",  "hitTovi3",   "hitTovi4",
                                     "hitTovi5",  "hitTovi6",  "hitTovi7",   "hitTovi9",
                                     "hitUncle0", "hitUncle1", "hitUncle2",  "hitUncle3",
                                     "hitTapB",   "hitPig2",   "hitTractor", "hitDoor2"};

}  // namespace

// Every character, hit area and later prop starts hidden or untappable, and the script switches
// each on when its step comes. A clip or area added to the scene must be put to sleep here too, or
// it could be seen or tapped too early.
Step2_Haybell::Step2_Haybell() : m(*this, machinery::kLevelParams[1], "hintH", *this) {
  // setScreen.
  m.construct();
  for (const char* name : kChildClips) {
    m.show(name, false);
    m.tappable(name, false);
  }
  for (const char* name : kUncleClips) {
    m.show(name, false);
    m.tappable(name, false);
  }
  // The birds exist twice: as labels of their nests and as the separate hen and duck clips hidden
  // below. Callbacks such as duckGoingToEat and henBack swap one for the other.
  m.to("nest_h", "hen");
  m.to("nest_d", "sit_no_egg");
  m.to("pig1", "normal");
  for (const char* name : {"pig2", "apple1", "duck", "hen", "seed", "bucket_tap"}) {
    m.show(name, false);
    m.tappable(name, false);
  }
  m.show("soap_drop", false);
  m.show("water", false);
  m.tappable("soap_drop", false);
  for (const char* hit : kHitAreas) m.tappable(hit, false);
}

Step2_Haybell::~Step2_Haybell() = default;

void Step2_Haybell::init() {
  Step_Haybell::init();
  m.initTweens([this] { onMotionFinish(); });
  // These two requests come in random order; randomHint draws from the list and goes on to house_h
  // once it is empty.
  hintArray = {"sheep_h", "pig_h"};
  // The drive-in delay, the sheep loop and the pig and hen loop run from the start. The cow's loop
  // waits for cowGotUp.
  isCan1.start();
  isCan12 = true;
  isCan13 = true;
}

// The strings are the names the clips call, so their spelling must stay exactly as it is, odd ones
// included. A new callback needs an entry here to be reachable by name.
bool Step2_Haybell::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step2_Haybell> kCalls[] = {
      {"actHintH", &Step2_Haybell::actHintH},
      {"actHintU", &Step2_Haybell::actHintU},
      {"reachedFarm", &Step2_Haybell::reachedFarm},
      {"pouredWaterU", &Step2_Haybell::pouredWaterU},
      {"cowGotUp", &Step2_Haybell::cowGotUp},
      {"grassEatDone", &Step2_Haybell::grassEatDone},
      {"letsCleanCow", &Step2_Haybell::letsCleanCow},
      {"hurrayDone", &Step2_Haybell::hurrayDone},
      {"brushDone", &Step2_Haybell::brushDone},
      {"soapDropped", &Step2_Haybell::soapDropped},
      {"startedRubbing", &Step2_Haybell::startedRubbing},
      {"spongeDone", &Step2_Haybell::spongeDone},
      {"washedCowU", &Step2_Haybell::washedCowU},
      {"waterDone", &Step2_Haybell::waterDone},
      {"uncle2TalkDone1", &Step2_Haybell::uncle2TalkDone1},
      {"appleThorowDone", &Step2_Haybell::appleThorowDone},
      {"cleanedFarm", &Step2_Haybell::cleanedFarm},
      {"uncle2TalkDone", &Step2_Haybell::uncle2TalkDone},
      {"swingOkDone", &Step2_Haybell::swingOkDone},
      {"uncleGone", &Step2_Haybell::uncleGone},
      {"thinkDone", &Step2_Haybell::thinkDone},
      {"grassCleaned", &Step2_Haybell::grassCleaned},
      {"noWaterGiven", &Step2_Haybell::noWaterGiven},
      {"sheepBucektDone", &Step2_Haybell::sheepBucektDone},
      {"appleThrown", &Step2_Haybell::appleThrown},
      {"giveOrderU", &Step2_Haybell::giveOrderU},
      {"giveOrderH", &Step2_Haybell::giveOrderH},
      {"seedDone", &Step2_Haybell::seedDone},
      {"brilliantKid", &Step2_Haybell::brilliantKid},
      {"toviSaidThanx", &Step2_Haybell::toviSaidThanx},
      {"eatHenDone", &Step2_Haybell::eatHenDone},
      {"eatDuckDone", &Step2_Haybell::eatDuckDone},
      {"sitOnEgg", &Step2_Haybell::sitOnEgg},
      {"duckGoingToEat", &Step2_Haybell::duckGoingToEat},
      {"duckBackInNest", &Step2_Haybell::duckBackInNest},
      {"henBack", &Step2_Haybell::henBack},
      {"doorOpened", &Step2_Haybell::doorOpened},
      {"doorDone", &Step2_Haybell::doorDone},
  };
  return common::levels::callByName<Step2_Haybell>(*this, kCalls, method);
}

// The first flag that is set wins. With posH8 the child is the "swing" clip itself; with none of
// these flags set there is no current child and the result is null.
engine::MovieClip* Step2_Haybell::currentChild() const {
  const std::pair<bool, const char*> clips[] = {{posH2, "baby2"}, {posH3, "baby3"},
                                                {posH4, "baby4"}, {posH5, "baby5"},
                                                {posH8, "swing"}, {posH9, "baby9"}};
  for (const auto& [current, name] : clips)
    if (current) return m.clip(name);
  return nullptr;
}

bool Step2_Haybell::shows(const char* name, const char* label) const {
  return m.shows(name, label);
}

bool Step2_Haybell::visible(const char* name) const {
  return m.visible(name);
}

std::string Step2_Haybell::handLabel() const {
  return m.handLabel();
}

void Step2_Haybell::placeBubble(const char* bubble, double sx, double sy, double x, double y) {
  m.placeBubble(bubble, sx, sy, x, y);
}

// The count restarts whether the loop is switched on or off, so a new cow scene gets its full
// waiting time.
void Step2_Haybell::startCowLoop(bool on) {
  isCan11 = on;
  cowCnt = 0;
}

// --- the tick ---

void Step2_Haybell::onEnter(engine::Event&) {
  // The score is written even on a paused tick; everything after the pause test stands still.
  m.writeScore();
  if (m.pausedStep()) return;
  m.pauseButtonUp();
  if (m.levelPop) return;
  m.attachHand();
  // The mood sounds stop for the places on the ground, not the swing or the pig.
  if (posH2 || posH3 || posH4 || posH5) m.stopToviLoopSounds();
  stopAnimalSounds();
  m.firstRequestStep([this] { decideFirstAction(); });
  m.carriedCopyStep();
  // The clock ticks first and the result is weighed after, so it keeps counting during the final
  // laugh, but running out then no longer loses the level.
  if (m.clockTick() && !m.endGame && !shows("baby4", "end_laugh")) {
    // The level is gone with the lose screen: nothing of it runs on.
    m.timeOut();
    return;
  }
  happyHold();
  // happyHold can end the game, so the pop-up flag is tested a second time before the timers and
  // loops go on.
  if (m.levelPop) return;
  timedSteps();
  animalLoops();
  m.barWindowStep();
  m.bubbleStep();
  // The ladders come last: an idle child glances, a waiting one climbs.
  m.BabyReaction();
  if (!m.isWaitingU) m.UncleReaction();
}

// Runs on each live tick and cuts a sound once its animal has left the labels it belongs to. Code
// that starts such a sound must therefore set the label as well, or the next tick silences it.
void Step2_Haybell::stopAnimalSounds() {
  if (!shows("cow", "normal_mud") && !shows("cow", "normal")) stopSound(SC::SOUND_COW);
  if (!shows("sheep", "look")) stopSound(SC::SOUND_SHEEP);
  if (!shows("pig1", "normal") && !shows("pig1", "normal2")) stopSound(SC::SOUND_PIG);
  if (!shows("nest_h", "hen") && visible("hen") && !shows("hen", "walk") && !shows("hen", "walk1"))
    stopSound(SC::SOUND_HEN);
}

void Step2_Haybell::happyHold() {
  if (!m.isHappy) return;
  ++m.happyCnt;
  // Counting goes on until the hold is reached, then the visible celebration picks the next step.
  // If none of the labels fits, the flag stays set and the tests are repeated on the next tick.
  if (m.happyCnt < m.params().happyHold) return;
  const auto ends = [this] {
    m.isHappy = false;
    m.happyCnt = 0;
  };
  if (shows("baby4", "laugh")) {
    ends();
    playEffects("stopLaugh");
    m.to("baby4", "normal");
    m.ask(Asker::Child, "seed_h");
  } else if (shows("baby9", "clap")) {
    ends();
    playEffects("stopClap");
    m.to("baby9", "normal");
    randomHint();
  } else if (shows("baby5", "laugh")) {
    ends();
    playEffects("stopLaugh");
    m.to("baby5", "normal");
    randomHint();
  } else if (shows("baby4", "end_laugh")) {
    // The last laugh leads to the end of the game and not to a request, so the hold is not reset
    // here.
    playEffects("stopLaughU");
    m.gameEnd();
  }
}

void Step2_Haybell::timedSteps() {
  if (isCan1.tick(15)) {
    if (auto* drive = m.clip("tractor.t1")) drive->gotoAndPlay(2);
    playEffects("tractorM");
  }
  // One delay serves both tractor scenes: with the uncle aboard the tractor is to be tapped, with
  // the child aboard the hand points at her.
  if (isCan2.tick(15)) {
    if (shows("tractor", "uncle0")) {
      m.to("hand", "tractor");
      m.tappable("hitTractor");
    } else if (shows("tractor", "tovi")) {
      m.to("hand", "tovi0");
    }
  }
  // The closing talk waits 15 ticks, the talk by the cow 20.
  if (isCan3.on) {
    // Counted by hand because the limit depends on who is visible. The test is for equality, so
    // the scene must match on that very tick; assigning {} then stops the delay and clears its
    // count.
    ++isCan3.cnt;
    if (visible("uncle3") && isCan3.cnt == 15) {
      isCan3 = {};
      m.to("uncle3", "talk_tovi4");
      m.to("baby4", "look_uncle3");
    } else if (!visible("uncle3") && visible("uncle2") && visible("baby3") && isCan3.cnt == 20) {
      isCan3 = {};
      m.to("uncle2", "talk_tovi8");
      m.to("baby3", "look_uncle2");
    }
  }
  if (isCan4.tick(20)) m.to("baby2", "think");
  // The ride on the swing ends 20 ticks after uncleGone, and the grass request opens.
  if (isCan6.tick(20)) {
    m.to("swing", "normal");
    stopSound(SC::SOUND_SWING);
    m.ask(Asker::Child, "dGrass_h");
  }
  if (isCan7.tick(60)) m.to("nest_d", "run_with_egg");
  // Started by eatDuckDone: the tractor returns almost at once, with the child inside it hidden
  // because she is already standing in the yard as baby4.
  if (isCan8.tick(2)) {
    m.show("tractor");
    m.to("tractor", "come");
    playEffects("tractorM");
    if (auto* drive = m.clip("tractor.t1")) drive->gotoAndPlay(2);
    m.show("tractor.t1.t2.baby", false);
  }
  // Shared by the sheep and the pig. After the sheep, baby5 laughs at tick 50; after the pig, with
  // baby5 hidden, baby9 claps at tick 30. Either way happyHold then draws the next request.
  if (isCan14.on) {
    ++isCan14.cnt;
    if (visible("baby5") && isCan14.cnt == 50) {
      isCan14 = {};
      m.to("baby5", "laugh");
      playEffects("laugh");
      m.isHappy = true;
      m.happyCnt = 0;
    } else if (!visible("baby5") && visible("baby9") && isCan14.cnt == 30) {
      isCan14 = {};
      m.to("baby9", "clap");
      playEffects("clap");
      m.isHappy = true;
      m.happyCnt = 0;
    }
  }
  // The delay is used up at tick 100 whether or not baby4 is there; the celebration needs her
  // visible.
  if (isCan15.tick(100) && visible("baby4")) doorDone();
}

void Step2_Haybell::animalLoops() {
  // The cow alternates between standing and drinking, in a muddy pair of labels and a clean pair.
  // From a count of 0 she stands for 151 ticks, then drinks for 101. bucket_cow is hidden while
  // she drinks, yet its frame must stay 2, since all four changes test it. Without a full bucket
  // nothing resets the count.
  if (isCan11) {
    ++cowCnt;
    auto* bucket = m.clip("bucket_cow");
    const bool full = bucket && bucket->currentFrame() == 2;
    if (cowCnt > 150 && shows("cow", "normal_mud") && full) {
      m.to("cow", "drink_mud");
      m.show("bucket_cow", false);
      stopSound(SC::SOUND_COW);
      cowCnt = 0;
    } else if (cowCnt > 100 && shows("cow", "drink_mud") && full) {
      m.show("bucket_cow");
      m.to("cow", "normal_mud");
      playEffects("cow");
      cowCnt = 0;
    } else if (cowCnt > 150 && shows("cow", "normal") && full) {
      m.to("cow", "drink");
      stopSound(SC::SOUND_COW);
      m.show("bucket_cow", false);
      cowCnt = 0;
    } else if (cowCnt > 100 && shows("cow", "drink") && full) {
      m.show("bucket_cow");
      m.to("cow", "normal");
      playEffects("cow");
      cowCnt = 0;
    }
  }
  // The count moves only while the loop is on, and the change comes on the 161st tick. The sheep
  // stops looking only while its bucket is at frame 1. The count restarts even when no label
  // changed.
  if (isCan12 && ++sheepCnt > 160) {
    auto* bucket = m.clip("bucket_sheep");
    if (shows("sheep", "normal")) {
      m.to("sheep", "look");
      playEffects("sheep");
    } else if (shows("sheep", "look") && bucket && bucket->currentFrame() == 1) {
      m.to("sheep", "normal");
      stopSound(SC::SOUND_SHEEP);
    }
    sheepCnt = 0;
  }
  if (isCan13) {
    // Both counters hang on one switch, and each returns to 0 only when its own sound is played.
    ++pigCnt;
    ++henCnt;
    if (pigCnt == 180 && (shows("pig1", "normal") || shows("pig1", "normal2"))) {
      playEffects("pig");
      pigCnt = 0;
    } else if (henCnt == 210 &&
               (shows("nest_h", "hen") ||
                (visible("hen") && (shows("hen", "walk") || shows("hen", "walk1"))))) {
      playEffects("hen");
      henCnt = 0;
    }
  }
}

// --- the child's ladder: the swing has no watch rung ---

bool Step2_Haybell::childLadderRung(engine::MovieClip& child, bool timed) {
  if (posH8) {
    m.swingRung(child, timed);
    return true;
  }
  return false;
}

// --- the script ---

void Step2_Haybell::decideFirstAction() {
  // Only the key and the hand are set, without a bubble. giveOrderU can later open the request
  // from the key stored here.
  m.nextAction = "cow_u";
  m.to("hand", "uncle0");
}

void Step2_Haybell::randomHint() {
  m.waits(Asker::Child);
  // An empty list means both animals are served, so the script moves on to the house.
  if (hintArray.empty()) {
    m.ask(Asker::Child, "house_h");
    return;
  }
  const double r = engine::Runtime::current().random().next();
  // Scales the random number to an index and caps it at the last entry. With two entries, 0.6
  // gives 1.2 and so index 1, pig_h; that leaves sheep_h for the next draw whatever the number.
  r1 = static_cast<int>(
      std::min(hintArray.size() - 1, static_cast<std::size_t>(r * hintArray.size())));
  const std::string key = hintArray[static_cast<std::size_t>(r1)];
  m.nextAction = key;
  // Only the first visible child is changed. For the sheep she first shows "no_water".
  for (const char* name : {"baby2", "baby5", "baby9"}) {
    if (!visible(name)) continue;
    m.to(name, "normal");
    if (key == "sheep_h" && std::string(name) != "baby5") m.to(name, "no_water");
    break;
  }
  // The sheep's request is not opened or removed from the list yet; noWaterGiven does both when it
  // is called.
  if (key == "sheep_h") return;
  m.ask(Asker::Child, key);
  hintArray.erase(hintArray.begin() + r1);
}

// Points the hand at the next thing to tap for the child's live key and makes it tappable where
// needed. One key can have several answers, so the carried object or the visible child decides:
// bucket_h shows the tap while she holds the bucket and the bucket itself while she does not.
void Step2_Haybell::actHintH() {
  m.armed();
  const std::string& key = m.nextAction;
  const bool bucketKey = key == "bucket_h" || key == "bucket1_h";
  if (key == "dGrass_h") {
    m.to("hand", "tovi1");
  } else if (carrying("Dbucket") && bucketKey) {
    m.to("hand", "tap_bucket");
    m.tappable("hitTapB");
  } else if (key == "swing_h") {
    m.to("hand", "tovi3");
    m.tappable("baby3");
  } else if ((key == "sheep_h" || key == "pig_h") && visible("baby2")) {
    m.to("hand", "tovi2");
    m.tappable("baby2");
  } else if ((key == "sheep_h" || key == "house_h") && visible("baby9")) {
    m.to("hand", "tovi9");
    m.tappable("baby9");
  } else if ((key == "house_h" || key == "pig_h") && visible("baby5")) {
    m.to("hand", "tovi5");
    m.tappable("baby5");
  } else if (key == "open_door") {
    m.to("hand", "open_door");
    m.tappable("hitDoor2");
  } else if (!carrying("Dbucket") && bucketKey) {
    m.to("hand", "pick_bucket");
  } else if (!carrying("Dshovel") && key == "shovel_h") {
    m.to("hand", "pick_shovel");
  } else if (!carrying("Dgrass") && key == "grass_h") {
    m.to("hand", "pick_grass");
    m.tappable("grass");
  }
}

void Step2_Haybell::actHintU() {
  m.armed();
  const std::string& key = m.nextAction;
  // Only the two pick hints need the uncle's request to be open. The tap hint and the tractor hint
  // follow from the key alone.
  const bool open = m.canAct(Asker::Uncle);
  if (carrying("Dbucket") && key == "bucket_u") {
    m.to("hand", "tap_bucket");
    m.tappable("hitTapB");
  } else if (key == "tractor_u") {
    m.to("hand", "uncle2");
    m.tappable("uncle2");
  } else if (!carrying("Dbroom") && key == "broom_u" && open) {
    m.to("hand", "pick_broom");
  } else if (!carrying("Dbucket") && key == "bucket_u" && open) {
    m.to("hand", "pick_bucket");
  }
}

void Step2_Haybell::reachedFarm() {
  // The tractor arrives twice, and baby4 tells the arrivals apart. While she is hidden this is the
  // first one, which lets the requests show; once she is visible it is the uncle's return, and the
  // key becomes uncle3_u.
  if (!visible("baby4")) {
    m.to("tractor", "uncle");
    stopSound(SC::SOUND_TRACTORM);
    m.responseTimeH = 0;
    m.responseTimeU = 0;
    m.canShow = true;
    return;
  }
  m.to("baby4", "normal");
  playEffects("stopClap");
  m.to("tractor", "uncle0");
  stopSound(SC::SOUND_TRACTORM);
  m.nextAction = "uncle3_u";
  m.to("hand", "uncle09");
}

void Step2_Haybell::pouredWaterU() {
  m.to("uncle2", "normal");
  m.responseTimeU = 0;
  m.show("bucket_cow");
  // Frame 2 is what animalLoops takes as a full bucket. The bucket and its carried copy go back to
  // frame 1 together, so the next pick looks the same as the object it came from.
  m.to("bucket_cow", 2);
  m.show("bucket");
  m.to("bucket", 1);
  m.to("Dbucket", 1);
  m.to("cow", "get_up");
}

// Starts the cow's loop in its drinking half: label "drink_mud" with the bucket hidden, which is
// the state the loop leaves after about 100 ticks.
void Step2_Haybell::cowGotUp() {
  startCowLoop(true);
  m.to("cow", "drink_mud");
  m.show("bucket_cow", false);
  m.to("baby3", "normal");
  m.ask(Asker::Child, "grass_h");
}

// The washing scene is a chain of talks: this one sets the uncle's label, letsCleanCow answers
// with her cheer, and hurrayDone opens brush_u.
void Step2_Haybell::grassEatDone() {
  startCowLoop(true);
  m.to("baby3", "normal");
  m.to("cow", "normal_mud");
  m.to("uncle2", "lets_clean_cow");
  m.waits(Asker::Child);
}

void Step2_Haybell::letsCleanCow() {
  m.responseTimeH = 0;
  m.to("baby3", "hurray");
  playEffects("hurray");
  m.to("cow", "normal_mud");
  m.to("uncle2", "look_cow");
  m.waits(Asker::Uncle);
}

void Step2_Haybell::hurrayDone() {
  m.responseTimeH = 0;
  m.to("baby3", "normal");
  m.to("uncle2", "normal");
  m.ask(Asker::Uncle, "brush_u");
}

void Step2_Haybell::brushDone() {
  m.responseTimeH = 0;
  m.to("baby3", "normal");
  m.to("uncle2", "normal");
  // Moving from the mud label to "normal" switches the loop to its clean pair. The bucket is shown
  // because the loop may have hidden it in the middle of a drink.
  m.to("cow", "normal");
  startCowLoop(true);
  m.show("brush");
  m.tappable("brush");
  m.show("bucket_cow");
  m.ask(Asker::Uncle, "soap_u");
}

void Step2_Haybell::soapDropped() {
  m.show("soap");
  m.tappable("soap");
  m.show("soap_drop");
  m.to("soap_drop", 4);
  m.to("cow", "normal");
  // The loop is halted so that the cow does not turn to drink during the sponge and rinse steps;
  // washedCowU starts it again.
  startCowLoop(false);
  m.show("bucket_cow");
  m.to("baby3", "normal");
  m.to("uncle2", "normal");
  m.ask(Asker::Uncle, "sponge_u");
}

void Step2_Haybell::startedRubbing() {
  m.show("soap_drop");
  m.to("soap_drop", 2);
  for (const char* b : {"soap_drop.b1", "soap_drop.b2", "soap_drop.b3"})
    if (auto* c = m.clip(b)) c->gotoAndPlay(2);
}

void Step2_Haybell::spongeDone() {
  m.to("uncle2", "normal");
  m.show("sponge");
  m.tappable("sponge");
  m.ask(Asker::Uncle, "filledB1_u");
}

// Ends the wash: the cow's loop resumes, the bucket and its copy return to frame 1, and the water
// on the floor becomes the reason for broom_u.
void Step2_Haybell::washedCowU() {
  m.to("cow", "normal");
  startCowLoop(true);
  m.to("uncle2", "normal");
  m.show("bucket");
  m.to("bucket", 1);
  m.to("Dbucket", 1);
  m.to("baby3", "normal");
  m.show("uncle2.floor_water");
  m.ask(Asker::Uncle, "broom_u");
}

void Step2_Haybell::waterDone() {
  m.waits(Asker::Uncle);
  m.to("uncle2", "normal");
  // The uncle must be visible for the talk that isCan3 starts 20 ticks later, which also needs
  // baby3 visible and uncle3 hidden.
  m.show("uncle2");
  m.show("broom");
  m.tappable("broom");
  m.show("uncle2.floor_water", false);
  m.show("water", false);
  isCan3.start();
}

// Her "ok" answers his talk; swingOkDone then settles both and opens the swing request.
void Step2_Haybell::uncle2TalkDone1() {
  m.to("uncle2", "look_tovi8");
  m.to("baby3", "ok");
}

// Belongs to the uncle's side and only restores the apple and his pose. The child's throw to the
// pig ends in appleThrown, which starts a delay.
void Step2_Haybell::appleThorowDone() {
  m.waits(Asker::Uncle);
  m.show("apple");
  m.to("uncle2", "normal");
}

void Step2_Haybell::cleanedFarm() {
  m.to("baby6", "look_uncle");
  playEffects("stopTalk");
  m.to("uncle2", "talk_tovi6");
}

void Step2_Haybell::uncle2TalkDone() {
  m.to("uncle2", "laugh");
  m.to("baby6", "end_laugh");
  playEffects("laugh");
  playEffects("laughU");
  common::levels::fillBar(m.clip("gameBar"));
  m.isHappy = true;
  m.happyCnt = 0;
}

void Step2_Haybell::swingOkDone() {
  m.waits(Asker::Child);
  stopSound(SC::SOUND_OK);
  m.to("baby3", "normal");
  m.to("uncle2", "normal");
  m.ask(Asker::Child, "swing_h");
}

// With the uncle away, both tractor sounds are cut and the 20-tick delay before the grass request
// begins.
void Step2_Haybell::uncleGone() {
  m.waits(Asker::Child);
  stopSound(SC::SOUND_TRACTORS);
  stopSound(SC::SOUND_TRACTORM);
  isCan6.start();
}

void Step2_Haybell::thinkDone() {
  m.waits(Asker::Child);
  m.to("baby2", "normal");
  m.ask(Asker::Child, "shovel_h");
}

// The first draw from hintArray happens here, after the shovel has been put back for picking.
void Step2_Haybell::grassCleaned() {
  m.to("baby2", "normal");
  stopSound(SC::SOUND_BROOM);
  m.responseTimeH = 0;
  m.show("shovel");
  m.tappable("shovel");
  randomHint();
}

void Step2_Haybell::noWaterGiven() {
  m.to("baby2", "normal");
  m.to("baby9", "normal");
  playEffects("stopTalk");
  m.ask(Asker::Child, "sheep_h");
  // The drawn entry goes once the sheep's request is shown.
  const auto at = std::find(hintArray.begin(), hintArray.end(), "sheep_h");
  // The entry is looked up by its text and not by the drawn index, so a repeated call finds
  // nothing and removes nothing.
  if (at != hintArray.end()) hintArray.erase(at);
}

void Step2_Haybell::sheepBucektDone() {
  m.waits(Asker::Child);
  m.show("bucket");
  m.tappable("bucket");
  m.show("bucket_sheep");
  m.to("bucket_sheep", 3);
  m.to("Dbucket", 1);
  m.show("gate11");
  m.to("sheep", "drink");
  // Ends the sheep's look-and-rest loop, since it now drinks. The delay started below makes baby5
  // laugh after 50 ticks.
  isCan12 = false;
  m.to("baby5", "normal");
  isCan14.start();
}

void Step2_Haybell::appleThrown() {
  m.waits(Asker::Child);
  m.to("baby9", "normal");
  m.show("apple1");
  m.to("pig1", "eat");
  isCan14.start();
}

// Opens the bubble for a key that an earlier step has already stored, so m.nextAction must be set
// before the clip calls this. giveOrderH does the same for the child.
void Step2_Haybell::giveOrderU() {
  m.ask(Asker::Uncle, m.nextAction);
}

void Step2_Haybell::giveOrderH() {
  m.to("baby3", "normal");
  m.ask(Asker::Child, m.nextAction);
}

void Step2_Haybell::seedDone() {
  m.to("baby4", "look_down");
  m.show("bowl");
  // The bowl and its carried copy are both set to frame 2, so lifting it does not change its look.
  m.to("bowl", 2);
  m.tappable("bowl");
  m.to("Dbowl", 2);
}

void Step2_Haybell::brilliantKid() {
  m.to("baby4", "thanx");
  m.to("uncle3", "look_tovi4");
}

// Her "end_laugh" label does two jobs: onEnter stops treating a run-out clock as a loss, and
// happyHold ends the game once the hold is over.
void Step2_Haybell::toviSaidThanx() {
  stopSound(SC::SOUND_THANKU);
  m.to("baby4", "end_laugh");
  playEffects("laugh");
  m.to("uncle3", "laugh");
  playEffects("laughU");
  common::levels::fillBar(m.clip("gameBar"));
  m.isHappy = true;
  m.happyCnt = 0;
}

// Reached by name from a clip or from the isCan15 delay. The laugh set here is what happyHold
// later turns into the seed request.
void Step2_Haybell::doorDone() {
  m.to("baby4", "laugh");
  playEffects("laugh");
  m.responseTimeH = 0;
  m.responseTimeU = 0;
  m.isHappy = true;
  m.happyCnt = 0;
}

// --- the animals' callbacks ---

void Step2_Haybell::eatHenDone() {
  if (!visible("hen")) return;
  m.to("hen", "walk1");
  // The inner walk is fetched after the label change and joined at frame 21 instead of from its
  // start.
  if (auto* walk = m.clip("hen.h1")) walk->gotoAndPlay(21);
}

void Step2_Haybell::eatDuckDone() {
  m.to("baby4", "clap1");
  playEffects("clap");
  if (visible("duck")) {
    m.to("duck", "walk");
    if (auto* walk = m.clip("duck.d1")) walk->gotoAndPlay(31);
  }
  // Started outside the duck test, so the tractor returns even when the duck is not in view.
  isCan8.start();
}

void Step2_Haybell::sitOnEgg() {
  // Needs the walking duck: it is swapped for the nest's sitting label, and a second call changes
  // nothing.
  if (!visible("duck")) return;
  m.to("nest_d", "sit_on_egg");
  m.show("duck", false);
}

void Step2_Haybell::duckGoingToEat() {
  // A duck that is already out must not be sent off again, which would restart its walk and reset
  // the nest.
  if (visible("duck")) return;
  m.to("nest_d", "with_egg");
  m.show("duck");
  m.to("duck", "walk1");
}

void Step2_Haybell::duckBackInNest() {
  m.to("baby4", "clap1");
  playEffects("clap");
  m.to("nest_d", "normal");
  // After 60 ticks this delay makes the nest show "run_with_egg".
  isCan7.start();
}

// The nest takes over the drawing of the hen, so the walking clip is hidden at the same moment.
void Step2_Haybell::henBack() {
  m.to("nest_h", "go_back");
  m.show("hen", false);
}

void Step2_Haybell::doorOpened() {
  m.to("door1", 2);
  m.to("door2", 2);
  m.to("nest_d", "run_no_egg");
}

}  // namespace haybell
