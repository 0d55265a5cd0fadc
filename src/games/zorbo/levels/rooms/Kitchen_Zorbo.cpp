/*
 * Drives the kitchen's meal as a chain of named demands. Setting a demand gives it a wait;
 * nextActivity then turns it into a bubble, a hand position or an animation. The player's drop or
 * tap, or a callback at an animation's end, sets the next one. Callbacks learn what has just
 * finished from the clip's current label, so labels and demand names must agree across all these
 * steps. The tick also runs the impatience ladders of tovi and the alien and the final climb of
 * the score bar, while the oven counts down on a timer of its own.
 */
#include "games/zorbo/levels/Kitchen_Zorbo.h"

#include "engine/anim/TimerEvent.h"
#include "engine/core/Object.h"
#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/story/StoryOrder.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;
using M = machinery::ActivityMachinery;

// Rows with false belong to the cues that stop a sound; "stop_eat" names two of them in one row.
const machinery::CueTable kCues = {
    {"disappear", {SC::SOUND_DISAPPEAR, true}},
    {"fridgeOpen", {SC::SOUND_FRIDGE_OPEN, true}},
    {"fridgeClose", {SC::SOUND_FRIDGE_CLOSE, true}},
    {"dustbinOpen", {SC::SOUND_DUSTBIN_OPEN, true}},
    {"ovenDoorOpen", {SC::SOUND_MICROWAVE_DOOR_OPEN, true}},
    {"ovenKey", {SC::SOUND_OVEN_KEY, true}},
    {"ovenBake", {SC::SOUND_OVEN_BAKE, true}},
    {"stop_ovenBake", {SC::SOUND_OVEN_BAKE, false}},
    {"ovenOff", {SC::SOUND_OVEN_OFF, true}},
    {"foodPanel", {SC::SOUND_FOODPANEL_APPEAR, true}},
    {"liquid", {SC::SOUND_LIQUID, true}},
    {"liquid2", {SC::SOUND_LIQUID_POUR, true}},
    {"toviDrink", {SC::SOUND_TOVI_DRING, true}},
    {"alien_slurp", {SC::SOUND_ALIEN_SLURP, true}},
    {"alien_eat", {SC::SOUND_ALIEN_EAT, true}},
    {"alien_eat2", {SC::SOUND_ALIEN_EAT2, true}},
    {"alien_eat3", {SC::SOUND_ALIEN_EAT3, true}},
    // The third of its loops is stopped by playEffects itself.
    {"stop_eat", {SC::SOUND_ALIEN_EAT3, false, SC::SOUND_ALIEN_EAT}},
    {"alien_vomet", {SC::SOUND_ALIEN_VOMET, true}},
    {"alien_no", {SC::SOUND_ALIEN_NO, true}},
    {"alien_negative", {SC::SOUND_ALIEN_NEGATIVE, true}},
    {"alien_laugh", {SC::SOUND_ALIEN_LAUGH, true}},
    {"alien_hoo", {SC::SOUND_ALIEN_OHH, true}},
    {"donutPlayingSound", {SC::SOUND_DONUT2, true}},
    {"singleEye", {SC::SOUND_SINGLE_EYE_OPEN, true}},
    {"alienSays_hi", {SC::SOUND_ALIEN_HI, true}},
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"stopTenseAlien", {SC::SOUND_ALIEN_TENSE, false}},
    {"tenseAlien", {-1, true}},
    {"sobbingAlien", {-1, true}},
    {"stopSobbingAlien", {-1, true}},
    {"popupAppear", {SC::SOUND_POPUP_APPEAR, true}},
    {"textBarAppear", {SC::SOUND_TEXTBAR_APPEAR, true}},
    {"toviSays_cheese", {SC::SOUND_TOVI_U_DIDNT_LIKE_CHEESE, true}},
    {"toviSays_whySad", {SC::SOUND_TOVI_WHY_R_UPSET, true}},
    {"toviSays_missingHome", {SC::SOUND_TOVI_MISSING_HOME, true}},
    {"toviSays_finishIt", {SC::SOUND_TOVI_DONTWORRY, true}},
    {"toviSays_goBack", {SC::SOUND_TOVI_UCANGOBACK, true}},
    // The machinery's name for the alien's stopper is not the kitchen's.
    {"stopAlienTense", {-1, true}},
};

// These methods are reached through their names, so a string changed here breaks the chain at that
// point: the animation would end and no further demand would follow.
constexpr common::levels::LevelCall<Kitchen_Zorbo> kCalls[] = {
    {"afterToviExp", &Kitchen_Zorbo::afterToviExp},
    {"afterExp", &Kitchen_Zorbo::afterExp},
    {"afterButterAnim", &Kitchen_Zorbo::afterButterAnim},
    {"afterJellyAnim", &Kitchen_Zorbo::afterJellyAnim},
    {"afterDonutActivity", &Kitchen_Zorbo::afterDonutActivity},
    {"afterDustbinActivity", &Kitchen_Zorbo::afterDustbinActivity},
    {"afterFoodPanelAppear", &Kitchen_Zorbo::afterFoodPanelAppear},
    {"afterOvenActivity", &Kitchen_Zorbo::afterOvenActivity},
    {"afterShake", &Kitchen_Zorbo::afterShake},
    {"afterPopupComeout", &Kitchen_Zorbo::afterPopupComeout},
    {"afterPopupGoOff", &Kitchen_Zorbo::afterPopupGoOff},
    {"actHint", &Kitchen_Zorbo::actHint},
};

// Member pointers let the counters be reached by name, while picks and drops go on resetting the
// same fields directly.
constexpr machinery::SceneCounter<Kitchen_Zorbo> kCounters[] = {
    {"laughCnt", &Kitchen_Zorbo::laughCnt}, {"genCnt", &Kitchen_Zorbo::genCnt}};

// The labels in which each figure counts as resting, handed to its ladder.
constexpr std::string_view kToviRest[] = {"normal", "watchingTV"};
constexpr std::string_view kAlienRest[] = {"normal"};
constexpr M::Stopper kToviStops[] = {{"watch", "stopWatch"},
                                     {"tense", "stopTense"},
                                     {"sobbing", "stopSobbing"},
                                     {"laugh", "stopLaugh"}};
constexpr M::Stopper kAlienStops[] = {{"tense", "stopTenseAlien"}};

// The two places of the bubble: by the heroine, and by the alien.
constexpr double kToviX = 387, kToviY = 110, kAlienX = 235, kAlienY = 148;
// The oven's countdown: its first number and its step.
constexpr int kBakingFrom = 20;
// The countdown ends below zero, not at it, so 20 takes 21 steps: 21 times 160 is 3360 ms in all.
constexpr double kBakingStepMs = 160;

}  // namespace

Kitchen_Zorbo::Kitchen_Zorbo() : ActivityScene("Kitchen_Zorbo", kCues, kCalls, kCounters) {}

void Kitchen_Zorbo::chapterEnd() {
  if (Zorbo* g = m.game()) story::nextChapter(*g, 10, 1);
}

void Kitchen_Zorbo::restartValues() {
  story::replayStatics(10, 1);
}

// A countdown still running when the room is discarded (the pause screen's
// Home, the clock run out) ends with it: no later event reaches what is gone.
Kitchen_Zorbo::~Kitchen_Zorbo() {
  stopBakingTimer();
}

void Kitchen_Zorbo::playEffects(const std::string& cue) {
  ActivityScene::playEffects(cue);
  // The table's row can stop two sounds and "stop_eat" has three to end, so the last is stopped
  // here, but only while the level is running and the level-up has not begun.
  if (cue != "stop_eat" || m.levelTime <= 0 || Zorbo::levelup) return;
  if (auto* s = Zorbo::soundController.get()) s->stopSound(SC::SOUND_ALIEN_EAT2);
}

// --- scene helpers ---

// The two exchange their places in the drawing order.
void Kitchen_Zorbo::swap(std::string_view a, std::string_view b) {
  auto* first = m.find(a);
  auto* second = m.find(b);
  // Only direct children of the level can trade places; a missing or nested clip leaves the order
  // as it was. The exchange is symmetric, so the same call made twice restores the order, and each
  // animation that needs it must be matched by one that undoes it.
  if (first && second && first->parent() == this && second->parent() == this)
    swapChildren(first, second);
}

void Kitchen_Zorbo::hint(const std::string& label, bool alien) {
  m.showHint(label);
  // Only a request the meal never makes ("pickBoth") mirrors the bubble.
  if (auto* bubble = m.find("hint")) bubble->setScaleX(label == "pickBoth" ? -1 : 1);
  // The flag only places the bubble. Whose ladder runs depends on isAlienHint, which the caller
  // has to set before the bubble opens.
  m.setHintPos(alien ? kAlienX : kToviX, alien ? kAlienY : kToviY);
}

// --- start and tick ---

void Kitchen_Zorbo::init() {
  m.init();
  // Everything the meal brings out later starts hidden, blank or deaf to taps, and each stage
  // switches on just what it needs.
  for (const char* hidden : {"Fjelly", "Fbutter", "foodPanel", "spreadedCheese", "bakingTimerTxt"})
    m.show(hidden, false);
  for (const char* blank : {"tovi", "tovi2", "alien1", "alien", "ovenButton", "glass1", "glass2"})
    m.to(blank, "blank");
  for (const char* off :
       {"hitHeadDonut", "hitAlienFace", "hitfridgeJelly", "hitFreez", "hitCloseFridge"})
    m.takesTaps(off, false);
  m.setDemand("arrival", 5);
  m.responseTime = 0;
  // The arrival is played by tovi; once the pair is dropped in its place, tovi2 takes over as
  // currentBaby.
  m.currentBaby = m.clip("tovi");
}

void Kitchen_Zorbo::onEnter(engine::Event&) {
  // After the level-up has begun, the meal's own steps no longer run.
  if (Zorbo::levelup) {
    m.levelUpTick();
    return;
  }
  if (!m.beginTick()) return;
  ladders();
  m.carriedStep();
  finalClimb();
  m.schedulerStep();
}

// Both ladders count on one counter, so each steps every 25 ticks.
void Kitchen_Zorbo::ladders() {
  m.reaction(m.currentBaby, m.toviHintCalled, m.responseTime, kToviRest, "watch", "watch",
             machinery::kHeroineLadder);
  // The alien's ladder hangs on its own flag. Whenever actHint raises one of the two flags it
  // lowers the other, so the figure who asked is the one who grows impatient.
  m.reaction(m.clip("alien"), alienHintCalled, m.responseTime, kAlienRest, "tense", "alienTense",
             {});
  m.stopReaction(m.currentBaby, kToviStops);
  m.stopReaction(m.clip("alien"), kAlienStops);
}

// The bar's last climb: a frame a tick up to its label "end", then the panel.
void Kitchen_Zorbo::finalClimb() {
  if (!finalActivity) return;
  auto* bar = m.clip("gameBar");
  if (!bar) return;
  // The climb starts at frame 100, where afterExp parks the bar when the donut is eaten.
  bar->nextFrame();
  if (bar->currentLabel() != "end") return;
  // Cleared before the panel is called, so that later ticks do not ask for it again.
  finalActivity = false;
  m.ShowLevelUp();
}

// --- hint bubble and ladders ---

void Kitchen_Zorbo::actHint() {
  if (!m.bubbleOpen()) return;
  // There are three cases: tovi asks, the alien asks, or the alien only thinks. In the last, with
  // isAlienHint off and isThinkBubble on, neither flag changes and no one starts waiting for the
  // player.
  if (!isAlienHint && !isThinkBubble) {
    m.toviHintCalled = true;
    alienHintCalled = false;
  } else if (isAlienHint) {
    alienHintCalled = true;
    m.toviHintCalled = false;
  }
  // The hand for the glasses waits until the bubble is really open. The name is cleared at once,
  // so a later bubble does not move the hand there again.
  if (currentHintHand == "glasses") {
    currentHintHand.clear();
    m.to("hand1", "pickGlass_KT");
  }
}

void Kitchen_Zorbo::resetHint() {
  // Read before the machinery's own reset, which may change it. The alien's flags fall only if
  // tovi was not the one waiting: after its request for chocolate is met, both are cleared and the
  // next bubble belongs to tovi again.
  const bool toviWaited = m.toviHintCalled;
  m.resetHint();
  if (!toviWaited && alienHintCalled) {
    alienHintCalled = false;
    isAlienHint = false;
  }
}

// --- the demands ---

void Kitchen_Zorbo::nextActivity() {
  // A reference, not a copy: a branch that sets a new demand may change it, so nothing should read
  // it after such a call.
  const std::string& d = m.currentDemand;
  auto* alien = m.clip("alien");
  const auto alienTo = [alien](const char* label) {
    if (alien) alien->gotoAndStop(label);
  };
  if (d == "arrival") {
    m.to("tovi", "toviArrive");
    m.to("alien1", "arriveInRoom");
    playEffects("disappear");
  } else if (d == "pickBubble") {
    m.to("hand1", "pickBoth_KT");
  } else if (d == "pickPlate") {
    m.to("hand1", "pickPlate_KT");
  } else if (d == "foodPanel") {
    // Frame 2 keeps the foods out of reach during the slide; afterFoodPanelAppear ends it and asks
    // for the pizza.
    if (auto* panel = m.clip("foodPanel")) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
    }
    if (auto* appear = m.clip("foodPanel.panel")) appear->gotoAndPlay(2);
  } else if (d == "pizza") {
    // Comes up twice, first for the raw pizza from the panel and later for the baked one on the
    // table; afterBakingInOven tells the two apart.
    hint("pizza", false);
  } else if (d == "pickPizza") {
    hint("pizzaFromOven", false);
  } else if (d == "cleanMouth") {
    // The glasses stay blocked until the mouth is clean, when towelRub frees them.
    m.takesTaps("hitGlass", false);
    hint("towel", false);
  } else if (d == "cleanWithTowel") {
    hint("cleanMouth", false);
  } else if (d == "pickGlass") {
    // Only noted here; actHint moves the hand once the bubble has opened.
    currentHintHand = "glasses";
    hint("glasses", false);
  } else if (d == "askJuice") {
    hint("juice", false);
  } else if (d == "pickJuiceGlass") {
    alienTo("normal");
    m.takesTaps("hitTable", false);
    // Both flags come before the bubble: alienTurn sends the first glass to the alien, isAlienHint
    // makes its ladder the one that runs.
    alienTurn = true;
    isAlienHint = true;
    hint("juiceGlass", true);
  } else if (d == "toviAskJuice") {
    // The request is the same as for the alien's glass but shown beside tovi2; alienTurn is
    // already false, so only tovi2 can take it.
    m.babyTo("normal");
    hint("juiceGlass", false);
  } else if (d == "askChocolate") {
    isAlienHint = true;
    hint("chocolate", true);
  } else if (d == "askButter") {
    isAlienHint = true;
    hint("butter", true);
  } else if (d == "toviSays_dontLike") {
    playEffects("stopLaugh");
    m.to("tovi2", "dontLike");
  } else if (d == "alienSays_no") {
    alienTo("no");
  } else if (d == "dustbinActivity") {
    m.babyTo("normal");
    m.takesTaps("hitTable", false);
    hint("cheeseDust", false);
  } else if (d == "openFridge") {
    m.takesTaps("hitFreez", true);
    m.to("hand1", "toOpenFridge");
  } else if (d == "askJelly") {
    hint("jelly", false);
  } else if (d == "closeFridge") {
    m.takesTaps("hitCloseFridge", true);
    m.to("hand1", "toCloseFridge_KT");
  } else if (d == "playJellyAnim") {
    m.takesTaps("hitAlienFace", true);
    m.to("hand1", "clickAlien_KT");
  } else if (d == "eatJelly") {
    // Undoes the block from "dustbinActivity": the jelly is picked up by a tap on the table.
    m.takesTaps("hitTable", true);
    hint("jelly2", false);
  } else if (d == "askDonut") {
    hint("donut", false);
  } else if (d == "clickDonut") {
    m.to("hand1", "clickDonut_KT");
  } else if (d == "thinkAbtDonut") {
    alienTo("thinkingAbtDonut");
    // Set before the bubble opens, so that actHint sees a thought and not a request.
    isThinkBubble = true;
    hint("thinkingAbtPlanet", true);
    m.setDemand("alienFeelSad", 15);
  } else if (d == "alienFeelSad") {
    // From here to the level-up the story plays without the player. Each line of speech or gesture
    // ends in afterToviExp or afterExp, which set the next demand: whySad leads to moveHand, then
    // missingHome, think, finishIt and at last eatingDonut.
    resetHint();
    isThinkBubble = false;
    alienTo("sad");
    playEffects("alien_negative");
    m.setDemand("toviSays_whySad", 7);
  } else if (d == "toviSays_whySad") {
    m.babyTo("whySad");
  } else if (d == "alienMoveHand") {
    alienTo("moveHand");
  } else if (d == "alienSays_missingHome") {
    m.babyTo("missingHome");
  } else if (d == "toviThink") {
    m.babyTo("think");
    // Set here because "think" has no case in afterToviExp, unlike the spoken lines around it.
    m.setDemand("toviSays_finishItFirst", 9);
  } else if (d == "toviSays_finishItFirst") {
    m.babyTo("finishIt");
  } else if (d == "alienDonutActivityStart") {
    alienTo("eatingDonut");
  } else if (d == "callLevelup") {
    finalActivity = true;
  }
}

// --- callbacks ---

void Kitchen_Zorbo::afterToviExp() {
  const std::string label = m.currentBaby ? m.currentBaby->currentLabel() : "";
  // A label without a case below keeps the demand that was current, so that one is set again with
  // the common wait of 7.
  std::string next = m.currentDemand;
  if (label == "toviArrive") {
    m.babyTo("normal2");
    next = "pickBubble";
  } else if (label == "juiceAnim") {
    m.babyTo("normal");
    if (auto* jug = m.clip("juice")) jug->gotoAndStop(1);
    next = "pickJuiceGlass";
    // Undoes the swap made when the juice was dropped on tovi2.
    swap("table", "tovi2");
  } else if (label == "drinkJuice") {
    for (const char* glass : {"glass1", "glass2"})
      if (auto* g = m.clip(glass)) g->gotoAndStop(1);
    m.babyTo("normal");
    next = "askChocolate";
  } else if (label == "dontLike" || label == "whySad" || label == "missingHome" ||
             label == "finishIt") {
    m.babyTo("normalLookAtAlien");
    next = label == "dontLike"      ? "alienSays_no"
           : label == "whySad"      ? "alienMoveHand"
           : label == "missingHome" ? "toviThink"
                                    : "alienDonutActivityStart";
  }
  m.setDemand(next, 7, false);
}

void Kitchen_Zorbo::afterExp() {
  auto* alien = m.clip("alien");
  auto* table = m.find("table");
  // A higher index is drawn in front, so this puts the alien back behind the table only if it is
  // in front. A bare swap would bring it forward after animations that had left the order alone.
  if (alien && table && getChildIndex(alien) > getChildIndex(table)) swap("alien", "table");
  const std::string label = alien ? alien->currentLabel() : "";
  std::string next = m.currentDemand;
  int wait = m.waitTime;
  if (label == "throwOutFood") {
    playEffects("stop_eat");
    // The rub works only on this label, which is why the reset to "normal" further down leaves it
    // alone.
    alien->gotoAndStop("dirtyMouth");
    m.babyTo("normal");
    next = "cleanMouth";
    wait = 5;
  } else if (label == "throwAway") {
    // The cheese the alien threw off becomes a thing to pick up, which "dustbinActivity" will ask
    // for.
    m.show("spreadedCheese", true);
    if (auto* plate = m.clip("Fbutter")) {
      plate->setVisible(true);
      plate->gotoAndStop(4);
    }
    next = "toviSays_dontLike";
    wait = 5;
  } else if (label == "no") {
    m.babyTo("normal");
    next = "dustbinActivity";
    wait = 5;
  } else if (label == "chocolateAnim") {
    m.babyTo("normal");
    next = "askButter";
  } else if (label == "jellyMoveAnim") {
    m.babyTo("normal");
    playEffects("stopLaugh");
    m.show("Fbutter", false);
    m.show("Fjelly", true);
    if (auto* plate = m.clip("Fbutter")) plate->gotoAndStop(4);
    next = "eatJelly";
    wait = 7;
  } else if (label == "moveHand") {
    alien->gotoAndStop("sad");
    next = "alienSays_missingHome";
    wait = 5;
  } else if (label == "eatingDonut") {
    alien->gotoAndStop("laugh");
    playEffects("alien_laugh");
    m.babyTo("laughHeart");
    if (auto* bar = m.clip("gameBar")) bar->gotoAndStop(100);
    playEffects("laugh");
    next = "callLevelup";
    // A long wait, leaving time for the laughter before the bar makes its last climb.
    wait = 35;
  }
  if (alien) {
    // Read anew, since a case above may have changed the label. "throwOutFood" has become
    // "dirtyMouth" and stays so, while "chocolateAnim" is still there and turns to "normal".
    const std::string now = alien->currentLabel();
    if (now != "dirtyMouth" && now != "holdDonut" && now != "sad" && now != "laugh")
      alien->gotoAndStop("normal");
  }
  m.setDemand(next, wait);
}

void Kitchen_Zorbo::afterButterAnim() {
  auto* alien = m.clip("alien");
  if (!alien) return;
  const std::string label = alien->currentLabel();
  // Runs once at the end of each phase, and the label tells which. The butter's drop swapped alien
  // and table; the first phase swaps them back for the eating and the second swaps again for the
  // throwing, which leaves the last exchange to afterExp.
  if (label == "butterAnim") {
    swap("table", "alien");
    alien->gotoAndStop("butterEating");
    playEffects("alien_eat3");
  } else if (label == "butterEating") {
    swap("alien", "table");
    m.show("Fbutter", false);
    playEffects("stop_eat");
    alien->gotoAndStop("throwAway");
  }
}

void Kitchen_Zorbo::afterJellyAnim() {
  // The plate was hidden when the jelly was laid on the table and comes back for the donut.
  m.show("Fbutter", true);
  m.show("Fjelly", false);
  playEffects("stop_eat");
  m.to("alien", "normal");
  m.babyTo("normal");
  m.setDemand("askDonut", 5);
}

void Kitchen_Zorbo::afterDonutActivity() {
  m.show("Fbutter", true);
  // The donut now sits on the alien's head, and this area is where the next pick takes it from.
  m.takesTaps("hitHeadDonut", true);
  swap("table", "alien");
  m.to("alien", "normalWithDonut");
  m.babyTo("normal");
  m.setDemand("clickDonut", 5);
}

void Kitchen_Zorbo::afterDustbinActivity() {
  if (auto* bin = m.clip("dustbin")) bin->gotoAndStop(1);
  playEffects("dustbinOpen");
  m.setDemand("openFridge", 5);
}

void Kitchen_Zorbo::afterFoodPanelAppear() {
  // Back at frame 1 the panel counts as ready, and pick accepts its foods.
  if (auto* panel = m.clip("foodPanel")) panel->gotoAndStop(1);
  m.setDemand("pizza", 5);
}

void Kitchen_Zorbo::afterOvenActivity() {
  m.to("hand1", "insideOven");
  m.to("ovenButton", "blank");
  m.to("alien", "normal");
  // From now on the request "pizza" can be met from the table, which needs the hand's trip through
  // the open oven first.
  afterBakingInOven = true;
}

// --- the oven ---

void Kitchen_Zorbo::timerActivity() {
  // Ends a countdown that is still running, so two timers can never lower the same count.
  stopBakingTimer();
  bakingCount = kBakingFrom;
  if (auto* txt = m.text("bakingTimerTxt")) txt->setText(std::to_string(bakingCount));
  bakingTimer = engine::make<engine::Timer>(kBakingStepMs);
  // The listener holds a bare pointer to the level, so the timer must not outlive it.
  bakingTimer->addEventListener(engine::TimerEvent::TIMER,
                                [this](engine::Event&) { onBakingTimer(); });
  bakingTimer->start();
}

// Runs on through the pause and the level-up; only the room's end stops it.
void Kitchen_Zorbo::onBakingTimer() {
  --bakingCount;
  // Numbers below ten get a leading zero: the text runs 20, 19, 10, 09 and so on to 00. The step
  // to -1 writes nothing and ends the countdown.
  if (auto* txt = m.text("bakingTimerTxt"); txt && bakingCount >= 0) {
    txt->setText((bakingCount < 10 ? "0" : "") + std::to_string(bakingCount));
  }
  // Both sounds are started on the last step too, so "stop_ovenBake" has to come after them.
  playEffects("ovenKey");
  playEffects("ovenBake");
  if (bakingCount >= 0) return;
  stopBakingTimer();
  m.show("bakingTimerTxt", false);
  playEffects("stop_ovenBake");
  playEffects("ovenOff");
  // Lets the tap that switches the oven off count; until then clickActivity ignores it.
  m.to("hand1", "ovenOFF_KT");
}

void Kitchen_Zorbo::stopBakingTimer() {
  // With no timer there is nothing to do, so a new start, the countdown's end and the destructor
  // can all call this in any order.
  if (!bakingTimer) return;
  bakingTimer->stop();
  bakingTimer.reset();
}

}  // namespace zorbo
