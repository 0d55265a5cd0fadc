// Level 3's scene, start, tick, timers, animal sounds and callbacks; its taps
// are in Step3_Haybell.taps.cpp.

#include "games/haybell/levels/Step3_Haybell.h"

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

// Runs the script of level 3: breakfast, milking, the swing, the eggs, the wool and the evening
// farewell. The constructor sets the scene with its tap areas shut, and init fills the request
// pools. From then on onEnter drives each tick: sounds, clock, the happy hold, the delays, then
// bubbles and moods. Asking puts a key in m.nextAction, actHintH or actHintU opens what that key
// needs, and the animated clips report back by name through callLevel. Those callbacks set the
// next poses and either ask again or start a delay that timedSteps counts out.
constexpr const char* kHitAreas[] = {
    "hitBaby2",   "hitSwing", "hitUncle2", "hitUncle3",   "hitTable", "hitMachine", "hitSheep",
    "hitBasket2", "hitDuck1", "hitDuck2",  "hitHen",      "hitDoor",  "hitBucket1", "hitBucket2",
    "hitTractor", "hitLamp",  "hitWool",   "hitPickWool", "hitEgg"};

// The cues of the farm table this level does not have, and its own.
constexpr const char* kSilent[] = {"tractorM", "tractorS", "tapOn", "lick",     "mudRemove",
                                   "shovel",   "doorO",    "spray", "pourWater"};
// Pairs a cue name with a sound id of this level, for ownCue to look up.
struct OwnCue {
  const char* cue;
  int id;
};
constexpr OwnCue kOwnCues[] = {{"soupEat", SC::SOUND_EAT1}, {"woolMachine", SC::SOUND_WOOLM},
                               {"eggCrack", SC::SOUND_EGG}, {"shock", SC::SOUND_SHOCK},
                               {"doorC", SC::SOUND_DOORC},  {"switchOn", SC::SOUND_SWICHON}};

}  // namespace

Step3_Haybell::Step3_Haybell() : m(*this, machinery::kLevelParams[2], "hintH", *this) {
  // The day stands on frame 1; frames 2 to 21 bring the evening.
  addFrameScript(1, [this] { stop(); });
  // The last evening frame. The run begins when isCan4 comes due and jumps to frame 2; stopping
  // here and starting isCan5 makes the uncle's entry wait until the light has changed.
  addFrameScript(21, [this] {
    stop();
    isCan5.start();
  });

  // setScreen.
  m.construct();
  for (const char* name : {"baby2", "uncle2", "uncle3", "uncle4", "uncle5"}) {
    m.show(name, false);
    m.tappable(name, false);
  }
  m.to("door1", 2);
  m.to("door2", 2);
  m.to("bucket_sheep", 3);
  m.to("bucket_cow", 2);
  m.to("nest_h", "with_egg");
  m.to("nest_d", "normal");
  m.to("hen", "eat");
  m.to("cow", "eat");
  m.to("sheep", "drink");
  for (const char* name :
       {"all_obj", "duck", "bucket_tap", "wool", "duck1", "duck2", "duck3", "basket1", "table1"}) {
    m.show(name, false);
    m.tappable(name, false);
  }
  m.show("table", false);
  // The areas start closed, and the ones a request needs are opened when it is armed. A new area
  // belongs in kHitAreas, or it would take taps from the first tick.
  for (const char* hit : kHitAreas) m.tappable(hit, false);
}

Step3_Haybell::~Step3_Haybell() = default;

// Returns true when this level has dealt with the cue. That includes the silent ones, which are
// swallowed without a sound, and an own cue while no sound controller exists; false leaves the cue
// to the caller.
bool Step3_Haybell::ownCue(const std::string& cue) {
  for (const char* silent : kSilent)
    if (cue == silent) return true;
  for (const OwnCue& own : kOwnCues)
    if (cue == own.cue) {
      if (auto& s = Haybell::soundController) s->playSound(own.id);
      return true;
    }
  return false;
}

void Step3_Haybell::init() {
  Step_Haybell::init();
  m.initTweens([this] { onMotionFinish(); });
  // hintArray decides whose turn it is and is drawn from without removal. The other two pools hold
  // the breakfast requests and shrink as these are asked; bottleNext waits for both to run empty.
  hintArray = {"uncle", "tovi"};
  hintArrayU = {"bun_u", "spoon_u"};
  hintArrayH = {"banana_h", "spoon_h"};
  isCan8 = true;
  isCan11 = true;
  m.canShow = true;
}

bool Step3_Haybell::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step3_Haybell> kCalls[] = {
      {"actHintH", &Step3_Haybell::actHintH},
      {"actHintU", &Step3_Haybell::actHintU},
      {"bananaDone", &Step3_Haybell::bananaDone},
      {"soupHDone", &Step3_Haybell::soupHDone},
      {"bunDone", &Step3_Haybell::bunDone},
      {"soupUDone", &Step3_Haybell::soupUDone},
      {"drinkHDone", &Step3_Haybell::drinkHDone},
      {"drinkUDone", &Step3_Haybell::drinkUDone},
      {"talkDone", &Step3_Haybell::talkDone},
      {"toviSaidOk", &Step3_Haybell::toviSaidOk},
      {"objDisappeared", &Step3_Haybell::objDisappeared},
      {"putBucketC", &Step3_Haybell::putBucketC},
      {"milkCollected", &Step3_Haybell::milkCollected},
      {"thinkSwingDone", &Step3_Haybell::thinkSwingDone},
      {"woolDone", &Step3_Haybell::woolDone},
      {"woolDone1", &Step3_Haybell::woolDone1},
      {"placedEgg", &Step3_Haybell::placedEgg},
      {"toviShocked", &Step3_Haybell::toviShocked},
      {"soCute", &Step3_Haybell::soCute},
      {"duckingCame", &Step3_Haybell::duckingCame},
      {"letsGoBack", &Step3_Haybell::letsGoBack},
      {"tovi2SaidOk", &Step3_Haybell::tovi2SaidOk},
      {"eggDisappeared", &Step3_Haybell::eggDisappeared},
      {"letsGoTovi", &Step3_Haybell::letsGoTovi},
      {"tovi2SaidOkB", &Step3_Haybell::tovi2SaidOkB},
      {"collectedEgg", &Step3_Haybell::collectedEgg},
      {"ducklingDropped", &Step3_Haybell::ducklingDropped},
      {"calledUncle", &Step3_Haybell::calledUncle},
      {"keepAside", &Step3_Haybell::keepAside},
      {"gameEnd", &Step3_Haybell::gameEnd},
  };
  return common::levels::callByName<Step3_Haybell>(*this, kCalls, method);
}

// The flags are tested in order and the first one set wins. With posH3 the swing clip stands for
// the child. No flag set gives null, so callers have to check.
engine::MovieClip* Step3_Haybell::currentChild() const {
  if (posH1) return m.clip("baby1");
  if (posH2) return m.clip("baby2");
  if (posH3) return m.clip("swing");
  return nullptr;
}

engine::MovieClip* Step3_Haybell::currentUncle() const {
  if (posU1) return m.clip("uncle1");
  if (posU2) return m.clip("uncle2");
  if (posU3) return m.clip("uncle3");
  if (posU5) return m.clip("uncle5");
  return nullptr;
}

bool Step3_Haybell::shows(const char* name, const char* label) const {
  return m.shows(name, label);
}

bool Step3_Haybell::visible(const char* name) const {
  return m.visible(name);
}

std::string Step3_Haybell::handLabel() const {
  return m.handLabel();
}

void Step3_Haybell::placeBubble(const char* bubble, double sx, double sy, double x, double y) {
  m.placeBubble(bubble, sx, sy, x, y);
}

// Restacks a direct child of the level; nested or missing clips are left alone. The index is
// clamped to the list, so 149 with 40 children means 39, the top, and the call stays valid however
// many clips are attached.
void Step3_Haybell::toIndex(const char* name, int index) {
  engine::DisplayObject* child = m.find(name);
  if (!child || child->parent() != this || numChildren() == 0) return;
  setChildIndex(child, std::clamp(index, 0, numChildren() - 1));
}

// Opens the bubble for a key with its counter at zero. Unlike the isCan1 step in timedSteps, it
// leaves the waiting flag as it is.
void Step3_Haybell::showOnly(Asker who, const std::string& key) {
  m.nextAction = key;
  m.changeExp = false;
  if (who == Asker::Child) {
    m.showBubbleH = true;
    m.bubbleCntH = 0;
  } else {
    m.showBubbleU = true;
    m.bubbleCntU = 0;
  }
}

// --- the tick ---

void Step3_Haybell::onEnter(engine::Event&) {
  // The score is written before the pause test, so it stays up to date while the level is paused.
  // Everything after the two guards stands still during a pause or once the level has been closed.
  m.writeScore();
  if (m.pausedStep()) return;
  if (m.levelPop) return;
  m.attachHand();
  stopLoopSounds();
  m.firstRequestStep([this] { decideFirstAction(); });
  m.carriedCopyStep();
  // clockTick stands first in the condition so that the clock advances whatever the other two say.
  // Running out of time is ignored during the final laugh, when the level is already won.
  if (m.clockTick() && !m.endGame && !shows("baby2", "end_laugh")) {
    // The level is gone with the lose screen: nothing of it runs on.
    m.timeOut();
    return;
  }
  happyHold();
  // happyHold may have ended the level a moment ago, so the flag is tested again before the timers
  // touch the scene.
  if (m.levelPop) return;
  timedSteps();
  m.barWindowStep();
  m.bubbleStep();
  m.BabyReaction();
  if (!m.isWaitingU) m.UncleReaction();
}

// Stops looping sounds by comparing them with the pose now shown, so a clip that changes its label
// need not silence its own loop. On the swing the label is searched for "sob" and "tense" as parts
// of a longer name.
void Step3_Haybell::stopLoopSounds() {
  if (posH1 || posH2) {
    m.stopToviLoopSounds();
  } else if (posH3) {
    const std::string label = m.clip("swing") ? m.clip("swing")->currentLabel() : "";
    if (label.find("sob") == std::string::npos) playEffects("stopSob");
    if (label.find("tense") == std::string::npos) stopSound(SC::SOUND_TENSED);
  }
  if (visible("cow") && !shows("cow", "drink_with_milk") && !shows("cow", "drink"))
    stopSound(SC::SOUND_COW);
  if (visible("duck1") && !shows("duck1", "normal") && !shows("duck1", "normal2") &&
      !shows("duck1", "walk_food"))
    stopSound(SC::SOUND_BABYDUCK);
}

// Holds a joyful pose for happyHold ticks. After the clapping the child asks for the seed; after
// the final laugh the level ends. If she shows neither pose when the time is up, the count is kept
// and the test repeats on the next tick.
void Step3_Haybell::happyHold() {
  if (!m.isHappy) return;
  if (++m.happyCnt < m.params().happyHold) return;
  if (shows("baby2", "clap_hen")) {
    playEffects("stopClap");
    m.isHappy = false;
    m.happyCnt = 0;
    m.to("baby2", "normal");
    m.to("duck", "normal");
    m.ask(Asker::Child, "seed_h");
  } else if (shows("baby2", "end_laugh")) {
    playEffects("stopLaughU");
    m.gameEnd();
  }
}

// Delays with one effect use tick(n), those with several effects count cnt themselves and reset at
// the last one. The numbers are ticks since start(), and each equality test fires once because cnt
// rises by one per tick.
void Step3_Haybell::timedSteps() {
  if (isCan1.on) {
    ++isCan1.cnt;
    if (isCan1.cnt == 5 && visible("baby2")) m.to("baby2", "look_hen");
    // The egg request opens if she is still looking at the hen, the pose set at tick 5. Should
    // something else have changed her pose in between, the delay just ends.
    if (isCan1.cnt == 26) {
      if (visible("baby2") && shows("baby2", "look_hen")) {
        m.to("baby2", "normal");
        m.nextAction = "egg_h";
        m.isWaitingH = false;
        m.changeExp = false;
        m.showBubbleH = true;
        m.bubbleCntH = 0;
      }
      isCan1 = {};
    }
  }
  // One delay serves two scenes, told apart by her pose when it comes due. tick stands before
  // visible so that the count goes on even while she is hidden.
  if (isCan12.tick(10) && visible("baby2")) {
    if (shows("baby2", "look_down")) {
      m.to("baby2", "normal");
      m.ask(Asker::Child, "eggB_h");
    } else if (shows("baby2", "look_hen")) {
      m.to("baby2", "normal");
      m.ask(Asker::Child, "duck_u");
    }
  }
  if (isCan13.tick(30) && visible("baby2") && shows("baby2", "look_hen_basket")) {
    m.to("baby2", "normal_basket");
    m.ask(Asker::Child, "door_h");
  }
  if (isCan2.tick(10)) {
    m.to("uncle1", "talk");
    m.to("baby1", "look_uncle");
  }
  // Started by placedEgg: the egg hatches at tick 7, she looks over at 15 and is shocked at 40.
  // The shock clip then leads on to toviShocked.
  if (isCan3.on) {
    ++isCan3.cnt;
    if (isCan3.cnt == 7) {
      m.to("nest_d", "hatching");
      playEffects("eggCrack");
    } else if (isCan3.cnt == 15) {
      m.to("baby2", "look_hen");
    } else if (isCan3.cnt == 40) {
      m.to("baby2", "shock");
      playEffects("shock");
      isCan3 = {};
    }
  }
  if (isCan4.tick(15)) gotoAndPlay(2);
  // Started on frame 21. At tick 7 the uncle looks at the child, and at 25 he becomes tappable and
  // his request opens.
  if (isCan5.on) {
    ++isCan5.cnt;
    if (isCan5.cnt == 7) {
      m.to("uncle5", "look_tovi2");
      m.to("baby2", "normal");
    } else if (isCan5.cnt == 25) {
      m.tappable("light", false);
      m.tappable("uncle5");
      m.to("uncle5", "normal");
      m.to("baby2", "normal");
      placeBubble("hintU", NAN, NAN, 200.65, 192.7);
      m.ask(Asker::Uncle, "uncle_h");
      isCan5 = {};
    }
  }
  if (isCan6.tick(7)) {
    m.to("uncle3", "talk_tovi3");
    m.to("baby2", "look_uncle3");
  }
  animalSounds();
  if (isCan10.tick(20)) {
    m.to("uncle3", "talk2");
    m.to("baby2", "look_uncle_egg");
  }
}

void Step3_Haybell::animalSounds() {
  // Passing 540 makes the moo due, and it then waits until the cow shows start_machine. The count
  // keeps rising meanwhile, so the sound comes in the first tick with that pose.
  if (isCan8 && ++cowCnt > 540 && visible("cow") && shows("cow", "start_machine")) {
    playEffects("cow");
    cowCnt = 0;
  }
  if (!isCan11) return;
  auto* pig = m.clip("pig");
  // Once more than 200 ticks have passed, the grunt waits for frame 80 of the pig's clip, which
  // ties the sound to one moment of its movement.
  if (++pigCnt > 200 && pig && pig->currentFrame() == 80) {
    playEffects("pig");
    pigCnt = 0;
  }
  ++henCnt;
  auto* walk = m.clip("hen.h1");
  // The hen on the nest gets her chance at exactly 210. From 211 on the cluck waits for the eating
  // hen, at frame 60 of her inner clip.
  if (henCnt == 210 && shows("nest_h", "normal")) {
    playEffects("hen");
    henCnt = 0;
  } else if (henCnt > 210 && visible("hen") && shows("hen", "eat") && walk &&
             walk->currentFrame() == 60) {
    playEffects("hen");
    henCnt = 0;
  }
}

// The swing has no watch or cry rung; with the egg basket she has her own.
bool Step3_Haybell::childLadderRung(engine::MovieClip& child, bool timed) {
  // True means the mood step was handled here, false leaves it to the shared ladder. With the
  // basket she goes from normal to tense to sob, and timed steps then swing between tense and sob.
  // Other basket poses such as ok_basket return true unchanged, so a running scene is not broken
  // off.
  const std::string label = child.currentLabel();
  if (posH3) {
    m.swingRung(child, timed);
    return true;
  }
  if (label.ends_with("_basket")) {
    if (label == "normal_basket" && (!timed || !m.isWaitingH)) {
      child.gotoAndStop("tense_basket");
      playEffects("tense");
    } else if (label == "tense_basket") {
      child.gotoAndStop("sob_basket");
      playEffects("sob");
    } else if (label == "sob_basket" && timed) {
      child.gotoAndStop("tense_basket");
      playEffects("stopSob");
      playEffects("tense");
    }
    return true;
  }
  return false;
}

// --- the script ---

void Step3_Haybell::decideFirstAction() {
  // Poses and position flags are set before the first request, because currentChild and
  // currentUncle return null until a flag is up.
  m.to("baby1", "normal");
  m.to("uncle1", "normal");
  posH1 = true;
  posU1 = true;
  m.ask(Asker::Uncle, "machine_u");
}

// Draws a key at random and reports its index, so a caller can remove it later. With two keys and
// r at 0.7, 1.4 is cut to index 1; the min guards against r reaching 1. The pool must not be
// empty, as size() - 1 would wrap round, and the callers check this first.
std::string Step3_Haybell::draw(std::vector<std::string>& pool, int& index, bool remove) {
  const double r = engine::Runtime::current().random().next();
  index = static_cast<int>(std::min(pool.size() - 1, static_cast<std::size_t>(r * pool.size())));
  std::string key = pool[static_cast<std::size_t>(index)];
  if (remove) pool.erase(pool.begin() + index);
  return key;
}

bool Step3_Haybell::eating(const char* who) const {
  return std::string(who) == "uncle1" ? (shows("uncle1", "bun") || shows("uncle1", "soup"))
                                      : (shows("baby1", "banana") || shows("baby1", "soup"));
}

// Moves breakfast on to the bottle once both pools are empty and neither of the two is still
// eating. True tells the caller that the turn has been used.
bool Step3_Haybell::bottleNext() {
  if (!hintArrayU.empty() || !hintArrayH.empty() || eating("uncle1") || eating("baby1"))
    return false;
  m.to("baby1", "normal");
  m.ask(Asker::Child, "bottle_h");
  return true;
}

void Step3_Haybell::randomHint() {
  m.waits(Asker::Child);
  if (draw(hintArray, r1, false) == "uncle")
    randomHintU();
  else
    randomHintH();
}

void Step3_Haybell::randomHintU() {
  m.waits(Asker::Child);
  if (bottleNext() || hintArrayU.empty()) return;
  // The spoon has to wait for the bun. While both are in the pool, an early spoon is drawn again;
  // with the spoon alone left a redraw could not change anything, so the loop stops at size 2.
  std::string key = draw(hintArrayU, r2, false);
  while (!bun1 && key == "spoon_u" && hintArrayU.size() == 2) key = draw(hintArrayU, r2, false);
  // If the spoon is drawn before bun1 is set, the key is noted but not asked and stays in the
  // pool. bunDone sets bun1 and can then call in here again, and this time it is asked. Removal
  // uses r2, which still belongs to the last draw.
  m.nextAction = key;
  if (key == "bun_u" || (key == "spoon_u" && bun1)) {
    m.to("uncle1", "normal");
    m.ask(Asker::Uncle, key);
    hintArrayU.erase(hintArrayU.begin() + r2);
  }
}

void Step3_Haybell::randomHintH() {
  m.waits(Asker::Child);
  if (bottleNext() || hintArrayH.empty()) return;
  const std::string key = draw(hintArrayH, r3, true);
  m.to("baby1", "normal");
  m.ask(Asker::Child, key);
}

// Opens what the child's live request needs. The spoon is pointed at while it is not yet in the
// hand, since the hint may be armed when she has already been handed it.
void Step3_Haybell::actHintH() {
  m.armed();
  const std::string& key = m.nextAction;
  if (key == "spoon_h" && !carrying("DspoonH")) {
    m.to("hand", "spoon_h");
  } else if (key == "swing_h") {
    m.to("hand", "tovi1");
    m.tappable("baby1");
  } else if (key == "duck_h") {
    m.to("hand", "swing");
    m.tappable("swing.hitS");
    // hitS lies inside the swing clip, so the swing has to let the mouse through to its children
    // or the opened area would get no taps.
    if (auto* swing = m.sprite("swing")) swing->setMouseChildren(true);
  } else if (key == "egg_h") {
    m.to("hand", "egg_h");
    m.tappable("hitHen");
  } else if (key == "egg1_h") {
    m.to("hand", "egg1_h");
    m.tappable("hitEgg");
  } else if (key == "door_h") {
    m.to("hand", "door");
    m.tappable("hitDoor");
  } else if (key == "eggB_h") {
    m.tappable("basket2");
  } else if (key == "duck_u") {
    m.tappable("hitDuck1");
  }
}

void Step3_Haybell::actHintU() {
  m.armed();
  const std::string& key = m.nextAction;
  struct Arm {
    const char* key;
    const char* hand;
    const char* taps;
  };
  // Requests that need no look at the carried copy. A null hand or tap area means that part is
  // left untouched, as with milk_u, which opens hitBucket2 without pointing.
  static constexpr Arm kArms[] = {
      {"cow_u", "uncle1", "uncle1"},           {"table_u", "table", "table"},
      {"machine_u", "machineC", "hitMachine"}, {"machine1_u", "machineC", "hitMachine"},
      {"sheep_u", "uncle2", nullptr},          {"milk_u", nullptr, "hitBucket2"},
      {"lamp_u", "lamp", "hitLamp"},           {"foodD_u", "all_obj", "all_obj"},
  };
  for (const Arm& arm : kArms)
    if (key == arm.key) {
      if (arm.hand) m.to("hand", arm.hand);
      if (arm.taps) m.tappable(arm.taps);
      return;
    }
  if (key == "spoon_u" && !carrying("DspoonU")) {
    m.to("hand", "spoon_u");
  } else if (key == "milk1_u" && carrying("Dbucket") && copyFrame() == 3) {
    m.to("hand", "drop_milk");
    m.tappable("hitTractor");
  } else if (key == "wool_u" && carrying("Dbucket") && copyFrame() == 4) {
    m.to("hand", "drop_wool");
    m.tappable("hitTractor");
  } else if (key == "woolR_u" && !carrying("DmachineS")) {
    m.to("hand", "machineS");
    m.tappable("machineS");
  } else if (key == "wool1_u" && !carrying("Dwool")) {
    m.to("hand", "wool1");
    m.tappable("wool");
    m.tappable("hitPickWool");
  } else if (key == "wool1_u") {
    m.to("hand", "drop_wool1");
    m.tappable("hitWool");
  } else if (key == "bucket_u" && !carrying("Dbucket")) {
    m.to("hand", "pick_milkB");
  }
}

// --- callbacks ---

void Step3_Haybell::bananaDone() {
  m.to("baby1", "normal");
  bananaAte = true;
  // The child's turn waits while the uncle has a request of his own.
  if (auto* b = m.clip("hintU"); b && b->currentFrame() == 1 && (bun1 || spoon2) && m.isWaitingU)
    randomHintH();
}

void Step3_Haybell::soupHDone() {
  m.to("baby1", "normal");
  m.show("bowlH");
  m.to("bowlH", 4);
  m.show("shodow");
  spoon1 = true;
  if (auto* b = m.clip("hintU"); b && b->currentFrame() == 1 && (bun1 || spoon2) && m.isWaitingU)
    randomHintH();
}

void Step3_Haybell::bunDone() {
  m.to("uncle1", "normal");
  m.show("bowlU");
  // Set before the call below, because randomHintU reads bun1 to decide whether the spoon may be
  // asked.
  bun1 = true;
  // The uncle's turn waits while the child has a request of her own.
  if (auto* b = m.clip("hintH");
      b && b->currentFrame() == 1 && (bananaAte || spoon1) && m.isWaitingH)
    randomHintU();
}

void Step3_Haybell::soupUDone() {
  m.to("uncle1", "normal");
  m.show("bowlU");
  m.to("bowlU", 4);
  spoon2 = true;
  if (auto* b = m.clip("hintH");
      b && b->currentFrame() == 1 && (bananaAte || spoon1) && m.isWaitingH)
    randomHintU();
}

void Step3_Haybell::drinkHDone() {
  m.responseTimeH = 0;
  m.to("baby1", "normal");
  m.show("bottle");
  m.tappable("bottle");
}

// Starts the talk that ends breakfast: after 10 ticks isCan2 lets the uncle speak, talkDone has
// the child agree, and toviSaidOk asks for the swing. The glass and its carried copy both go to
// frame 2 so that they match.
void Step3_Haybell::drinkUDone() {
  m.responseTimeU = 0;
  m.to("uncle1", "normal");
  m.show("glass");
  m.tappable("glass");
  m.to("glass", 2);
  m.to("Dglass", 2);
  isCan2.start();
}

void Step3_Haybell::talkDone() {
  m.to("uncle1", "normal");
  m.to("baby1", "ok");
}

void Step3_Haybell::toviSaidOk() {
  m.to("uncle1", "normal");
  m.to("baby1", "normal");
  m.ask(Asker::Child, "swing_h");
}

void Step3_Haybell::objDisappeared() {
  // Moved off to the left instead of being hidden, so its visible flag stays set.
  if (auto* all = m.find("all_obj")) all->setX(-500);
  m.ask(Asker::Uncle, "table_u");
}

void Step3_Haybell::putBucketC() {
  m.to("uncle2", "normal");
  m.to("cow", "machine_bucket");
  m.ask(Asker::Uncle, "machine1_u");
}

void Step3_Haybell::milkCollected() {
  m.to("uncle2", "normal");
  m.to("cow", "full_milk");
  m.ask(Asker::Uncle, "milk_u");
}

void Step3_Haybell::thinkSwingDone() {
  m.to("swing", "normal");
  stopSound(SC::SOUND_SWING);
  if (auto* swing = m.sprite("swing")) swing->setMouseChildren(true);
  // Stays set until collectedEgg clears it.
  henStop = true;
  m.ask(Asker::Child, "duck_h");
}

void Step3_Haybell::woolDone() {
  m.to("sheep", "wool_remove");
}

void Step3_Haybell::woolDone1() {
  for (const char* name : {"uncle5", "machineS", "wool"}) m.show(name);
  m.tappable("uncle5");
  m.tappable("wool");
  m.to("uncle5", "normal");
  m.to("sheep", "normal1");
  placeBubble("hintU", NAN, NAN, 174.75, 126.9);
  m.ask(Asker::Uncle, "wool1_u");
}

// The basket is shown again, lifted to the top of the stack, and the child waits without a request
// while isCan3 runs the hatching scene.
void Step3_Haybell::placedEgg() {
  m.to("baby2", "normal");
  m.to("basket2", 2);
  m.show("basket2");
  toIndex("basket2", 149);
  m.waits(Asker::Child);
  isCan3.start();
}

void Step3_Haybell::toviShocked() {
  m.to("baby2", "look_hen");
  isCan12.start();
}

void Step3_Haybell::soCute() {
  m.to("baby2", "clap_hen");
  playEffects("stopTalk");
  playEffects("clap");
  // The hold is started just when the duckling is in the nest. The label has to be spelled as in
  // duckingCame, which sets it. In other scenes she claps without the seed request following.
  if (shows("nest_d", "noraml_ducking")) m.isHappy = true;
}

void Step3_Haybell::duckingCame() {
  m.to("baby2", "clap_hen");
  m.to("duck", "happy");
  m.to("nest_d", "noraml_ducking");
  m.isHappy = true;
}

void Step3_Haybell::letsGoBack() {
  m.to("uncle3", "look_tovi2");
  m.to("baby2", "ok");
}

void Step3_Haybell::tovi2SaidOk() {
  m.to("uncle3", "normal");
  m.to("baby2", "normal");
  m.ask(Asker::Child, "egg1_h");
}

void Step3_Haybell::eggDisappeared() {
  m.to("uncle3", "normal");
  m.to("baby2", "normal");
  m.to("nest_d", "blank");
  m.ask(Asker::Uncle, "duck1_h");
}

void Step3_Haybell::letsGoTovi() {
  m.to("uncle3", "look_tovi2");
  m.to("baby2", "ok_basket");
}

// The level is won here but not yet closed: the bar is filled and isHappy lets happyHold count out
// the laugh before it calls m.gameEnd.
void Step3_Haybell::tovi2SaidOkB() {
  m.to("uncle3", "laugh");
  m.to("baby2", "end_laugh");
  common::levels::fillBar(m.clip("gameBar"));
  playEffects("laugh");
  playEffects("laughU");
  m.isHappy = true;
}

// Leads from the seed to the evening: 15 ticks later isCan4 plays the level from frame 2 to 21.
void Step3_Haybell::seedDone() {
  m.to("baby2", "normal");
  toIndex("basket2", 149);
  m.waits(Asker::Child);
  m.show("bowl");
  m.to("bowl", 2);
  m.tappable("bowl");
  m.to("Dbowl", 2);
  isCan4.start();
}

void Step3_Haybell::collectedEgg() {
  m.to("baby2", "put_egg");
  m.to("nest_d", "sit_with_egg");
  henStop = false;
}

void Step3_Haybell::ducklingDropped() {
  m.to("uncle3", "normal");
  m.to("baby2", "normal");
  // Asks for the key already in m.nextAction, so whoever starts the drop clip must have set the
  // following request beforehand.
  m.ask(Asker::Child, m.nextAction);
}

void Step3_Haybell::calledUncle() {
  m.to("baby2", "normal");
  m.to("uncle2", "normal");
  m.ask(Asker::Child, "uncle_h");
}

void Step3_Haybell::keepAside() {
  m.to("uncle3", "normal");
  m.ask(Asker::Uncle, "duck_u");
}

void Step3_Haybell::gameEnd() {
  m.gameEnd();
}

}  // namespace haybell
