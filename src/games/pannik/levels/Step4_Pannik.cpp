/*
 * Runs the feeding level from tick to tick: what is asked for next, how long a reaction is held,
 * when the rabbit asks and when the level ends. onEnter drives the timers, while callbacks reached
 * by name through callLevel count the foods and set the follow-up requests. dropCount serves two
 * phases, first the things brought to their places and then the spoonfuls of a puree, so it has to
 * be zero when feeding begins. A reaction starts with isHappy set and happyCnt at 0; reactionHolds
 * ends it and moves the level on.
 */
#include "games/pannik/levels/Step4_Pannik.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <map>

#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/Pannik.h"

namespace pannik {

namespace {

using SC = SoundController_Pannik;

// Level 4's own cues, besides the ones every level has.
const std::map<std::string, int>& ownCues() {
  static const std::map<std::string, int> table = {
      {"eat", SC::SOUND_EAT},       {"drink", SC::SOUND_DRINK}, {"teddy", SC::SOUND_TEDDY},
      {"rattle", SC::SOUND_RATTLE}, {"clap", SC::SOUND_CLAP},   {"ugly", SC::SOUND_UGLY},
      {"cookie", SC::SOUND_COOKIE}, {"cough", SC::SOUND_COUGH}, {"guava", SC::SOUND_GUAVA},
      {"rabbit", SC::SOUND_RABBIT},
  };
  return table;
}

}  // namespace

Step4_Pannik::Step4_Pannik() : KitchenLevel(machinery::kLevel4Params) {
  setScreen();
}

Step4_Pannik::~Step4_Pannik() = default;

// --- the machinery's hooks ---

bool Step4_Pannik::ownCue(const std::string& cue) {
  const auto& table = ownCues();
  auto it = table.find(cue);
  if (it == table.end()) return false;
  machinery::playSound(it->second);
  return true;
}

bool Step4_Pannik::keepsCry(const std::string& label) const {
  return label == "puree1Mess";
}

bool Step4_Pannik::keepsSob(const std::string& label) const {
  return label == "guavaLoop" || label == "eatGuava";
}

void Step4_Pannik::setScreen() {
  m.construct();
  if (auto* score = m.text("scoreText")) score->setText("0");
  if (auto* steps = clip("steps")) steps->gotoAndStop(6);
  pointerTarget("baby.hit1", false);
  for (const char* place : {"puree1", "puree2", "bottle", "wipeBox", "puree11", "puree22"})
    if (auto* object = m.find(place)) object->setVisible(false);
  for (const char* item : {"Rpuree1", "Rpuree2"})
    if (auto* bowl = clip(item)) bowl->gotoAndStop(2);
}

void Step4_Pannik::init() {
  Step_Pannik::init();
  m.initTweens();
  itemArray = {"Rpuree1", "Rpuree2", "RwipeBox", "Rbottle"};
  m.canShow = true;
}

std::shared_ptr<engine::Sprite> Step4_Pannik::sprite(const std::string& name) const {
  return child<engine::Sprite>(name);
}

// --- cues and callbacks by name ---

bool Step4_Pannik::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step4_Pannik> table[] = {
      {"cookieDone", &Step4_Pannik::cookieDone}, {"pizzaDone", &Step4_Pannik::pizzaDone},
      {"guavaDone", &Step4_Pannik::guavaDone},   {"waterDone", &Step4_Pannik::waterDone},
      {"teddyDone", &Step4_Pannik::teddyDone},   {"rattleDone", &Step4_Pannik::rattleDone},
      {"eatingDone", &Step4_Pannik::eatingDone}, {"checkToCall", &Step4_Pannik::checkToCall},
      {"actProp", &Step4_Pannik::actProp},
  };
  return common::levels::callByName<Step4_Pannik>(*this, table, method);
}

// --- per tick ---

void Step4_Pannik::onEnter(engine::Event&) {
  m.writeScore();
  if (m.endGame || m.levelPop) return;
  attachHand();
  m.firstRequestStep([this] { decideOrder(); });
  m.loopStops();
  m.carriedCopyStep();
  // Everything above also runs while the game is paused.
  if (m.pausedStep()) return;
  m.clockStep();
  // A time-out has ended the level and taken its scene away.
  if (m.levelTime <= 0) return;
  reactionHolds();
  // The hold of the last laugh may just have opened the level-up, and then the remaining steps
  // must not run.
  if (m.levelPop) return;
  m.barWindowStep();
  m.bubbleStep(true);
  rabbitHolds();
  // Set again on every tick that gets here while the count stands at 2 or 4, so an order cleared
  // by rabbitHolds or BunnyReaction comes back until another food is counted.
  if (foodCount == 2 || foodCount == 4) bunnyOrder = true;
  BunnyReaction();
  if (!m.isWaiting) BabyReaction();
}

std::string Step4_Pannik::faceLabel() const {
  engine::MovieClip* face = baby();
  return face ? face->currentLabel() : std::string();
}

void Step4_Pannik::reactionHolds() {
  // The ticks of the short and the long holds.
  constexpr int kShortHold = 40;
  constexpr int kHold = 80;
  if (!m.isHappy) return;
  ++m.happyCnt;
  const std::string label = faceLabel();
  // Counts 2 and 4 mark the bringing phase, with its 40-tick hold. Holds in the feeding phase
  // start with dropCount at 0 and take the 80 ticks below.
  if (dropCount == 2 || dropCount == 4) {
    if (m.happyCnt != kShortHold) return;
    if (label == "happy") {
      machinery::stopSound(SC::SOUND_LAUGH);
      decideOrder();
    } else if (label == "clap") {
      machinery::stopSound(SC::SOUND_CLAP);
      // The counter goes back to zero to count spoonfuls from here on. The vegetable puree is left
      // off the new list because nextFood asks for it once these four are eaten.
      dropCount = 0;
      itemArray = {"pizza", "cookie", "guava", "puree1"};
      decideFoodItem();
      if (auto* steps = clip("steps")) steps->gotoAndStop(7);
    }
    m.faceTo("normal");
    m.waitingTime = 0;
    m.isWaiting = false;
    endHold();
    return;
  }
  if (m.happyCnt != kHold) return;
  if (label == "happy" || label == "clap") {
    machinery::stopSound(label == "happy" ? SC::SOUND_LAUGH : SC::SOUND_CLAP);
    m.faceTo("normal");
    m.waitingTime = 0;
    m.isWaiting = false;
    endHold();
    // A clap that reaches this branch comes from wipeDone, so the fruit bowl is finished and
    // leaves before the next food is asked for.
    if (label == "clap") {
      if (auto* bowl = clip("puree11")) bowl->gotoAndPlay("disAppear");
    }
    nextFood();
  } else if (label == "endLaugh") {
    m.levelPop = true;
    showLevelUp();
    m.endGame = true;
    m.waitingTime = 0;
    endHold();
  }
}

void Step4_Pannik::endHold() {
  m.happyCnt = 0;
  m.isHappy = false;
}

// foodCount must already include the food just eaten. At 1 to 3 another one is drawn from the
// list; at 4 the list is empty and the vegetable puree follows.
void Step4_Pannik::nextFood() {
  if (foodCount == 4)
    m.request("fr_puree2");
  else
    decideFoodItem();
}

// --- requests ---

std::string Step4_Pannik::randomTake(std::vector<std::string>& list) {
  // With 4 names, r = 0.6 gives floor(2.4) = 2, the third name. The list must not be empty, which
  // both callers check, since size() - 1 would wrap around. Erasing the name keeps it from being
  // drawn twice.
  const double r = engine::Runtime::current().random().next();
  auto index = static_cast<std::size_t>(std::floor(r * static_cast<double>(list.size())));
  if (index >= list.size()) index = list.size() - 1;
  std::string name = list[index];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return name;
}

void Step4_Pannik::decideOrder() {
  if (itemArray.empty()) return;
  m.request("fr_" + randomTake(itemArray));
}

void Step4_Pannik::decideFoodItem() {
  if (itemArray.empty()) return;
  m.request("fr_" + randomTake(itemArray));
}

void Step4_Pannik::actProp() {
  if (m.nextAction == "fr_wipeBox") hand1To(2);
}

void Step4_Pannik::pointerTarget(const std::string& path, bool on) const {
  if (auto* object = dynamic_cast<engine::InteractiveObject*>(m.find(path)))
    object->setMouseEnabled(on);
}

void Step4_Pannik::hand1To(int frame) const {
  if (auto* hand = clip("hand1")) hand->gotoAndStop(frame);
}

// --- the rabbit ---

void Step4_Pannik::rabbitHolds() {
  constexpr int kRabbitHold = 80;
  engine::MovieClip* bunny = rabbit();
  if (!bunny) return;
  // The counter advances only while the label matches, as && stops before the increment otherwise.
  // Eating and the happy face after it share counter1, so it is zeroed between them.
  if (bunnyOrder && bunny->currentLabel() == "eatAnim" && ++counter1 == kRabbitHold) {
    counter1 = 0;
    machinery::stopSound(SC::SOUND_RABBIT);
    bunny->gotoAndStop("happy");
    if (levelFlag) startFinale();
    bunnyOrder = false;
  }
  if (bunny->currentLabel() == "happy" && ++counter1 == kRabbitHold) {
    counter1 = 0;
    bunny->gotoAndStop("normal");
    bunnyCount = 0;
  }
}

void Step4_Pannik::BunnyReaction() {
  // The ticks between the rabbit's asks.
  constexpr int kRabbitCheck = 250;
  // Acts on the 250th tick of each count, and then only for a rabbit at rest. With an order and a
  // carrot left, the first check opens the bubble; the next one, finding it still open, makes the
  // rabbit sad.
  if (++bunnyCount != kRabbitCheck) return;
  bunnyCount = 0;
  engine::MovieClip* bunny = rabbit();
  if (!bunny || bunny->currentLabel() != "normal") return;
  engine::MovieClip* ask = clip("bubble1");
  engine::MovieClip* bunch = clip("carrot");
  if (bunnyOrder) {
    const bool carrotLeft = bunch && bunch->currentFrame() <= 2;
    const bool closed = ask && ask->currentFrame() == 1;
    if (carrotLeft && closed)
      ask->gotoAndPlay(2);
    else if (ask && !closed)
      bunny->gotoAndStop("sad");
    else
      bunnyOrder = false;
  } else if (canSmell) {
    bunny->gotoAndStop("smellAnim");
    canSmell = false;
  } else {
    bunny->gotoAndStop("watch");
  }
}

// --- the end ---

void Step4_Pannik::checkToCall() {
  engine::MovieClip* ask = clip("bubble1");
  // A bubble past frame 1 means the rabbit is still asking. The finale is then put off: levelFlag
  // makes rabbitHolds start it after the carrot is eaten.
  if (ask && ask->currentFrame() > 1 && bunnyOrder) {
    if (auto* bunny = rabbit()) bunny->gotoAndStop("sad");
    m.faceTo("watch");
    m.isWaiting = false;
    hand1To(3);
    levelFlag = true;
    return;
  }
  startFinale();
}

void Step4_Pannik::startFinale() {
  m.faceTo("endLaugh");
  playEffects("laugh");
  pointerTarget("btnPause", false);
  m.isHappy = true;
  m.isWaiting = true;
  m.happyCnt = 0;
  canPick = false;
  m.fillBar();
  m.rejectTool = true;
}

// --- callbacks of the face's bodies ---

void Step4_Pannik::cookieDone() {
  ++foodCount;
  nextFood();
  m.faceTo("normal");
  m.waitingTime = 0;
  m.isWaiting = false;
}

// Pizza leads to a drink, the drink to the teddy, and the teddy's happy hold to the next food, so
// no food is drawn here.
void Step4_Pannik::pizzaDone() {
  ++foodCount;
  m.waitingTime = 0;
  m.request("fr_bottle");
}

void Step4_Pannik::guavaDone() {
  ++foodCount;
  m.request("fr_rattle");
}

void Step4_Pannik::waterDone() {
  // The baby drinks twice in the level. After the pizza this leads to the teddy; after the
  // vegetable puree pizzaEaten is false again, and the bowl goes.
  if (pizzaEaten) {
    m.faceTo("sobbing");
    playEffects("sob");
    m.waitingTime = 0;
    m.isWaiting = false;
    m.request("fr_teddy");
  } else {
    if (auto* bowl = clip("puree22")) bowl->gotoAndPlay("disAppear");
    m.faceTo("normal");
  }
}

void Step4_Pannik::hold(const std::string& label, const std::string& cue) {
  m.faceTo(label);
  playEffects(cue);
  m.isHappy = true;
  m.isWaiting = true;
  m.happyCnt = 0;
}

void Step4_Pannik::teddyDone() {
  machinery::stopSound(SC::SOUND_TEDDY);
  updateScoreBar();
  if (auto* teddy = m.find("teddy")) teddy->setVisible(true);
  hold("happy", "laugh");
  pizzaEaten = false;
}

void Step4_Pannik::rattleDone() {
  machinery::stopSound(SC::SOUND_RATTLE);
  updateScoreBar();
  if (auto* rattle = m.find("rattle")) rattle->setVisible(true);
  hold("happy", "laugh");
}

void Step4_Pannik::eatingDone() {
  // The spoonfuls of a puree.
  constexpr int kSpoonfuls = 6;
  auto* fruitBowl = m.find("puree11");
  auto* vegBowl = m.find("puree22");
  // The fruit bowl is looked at first and counts while it is visible with x above 0; otherwise the
  // spoonful belongs to the vegetable bowl, if that one is visible.
  if (fruitBowl && fruitBowl->visible() && fruitBowl->x() > 0) {
    ++dropCount;
    if (dropCount == 2) canSmell = true;
    if (dropCount == kSpoonfuls) {
      ++foodCount;
      m.faceTo("puree1Mess");
      playEffects("cry");
      // onMove counts wipe strokes on the target named hit1, so that one must take the pointer
      // while the face is messy.
      pointerTarget("baby.hit", false);
      pointerTarget("baby.hit1", true);
      dropCount = 0;
      m.nextAction = "fr_wipeBox";
    } else {
      m.faceTo("normal");
    }
  } else if (vegBowl && vegBowl->visible()) {
    ++dropCount;
    if (dropCount == 3) canSmell = true;
    if (dropCount == kSpoonfuls) {
      ++foodCount;
      m.faceTo("normal");
      pointerTarget("baby.hit1", false);
      pointerTarget("baby.hit", true);
      updateScoreBar();
      dropCount = 0;
      m.nextAction = "fr_bottle";
    } else {
      m.faceTo("normal");
    }
  }
  m.isWaiting = false;
  m.waitingTime = 0;
  canPick = true;
  // Up to the fifth spoonful nextAction is unchanged and the same puree is asked for again; the
  // sixth has replaced it with the wipe or the bottle.
  m.request(m.nextAction);
}

}  // namespace pannik
