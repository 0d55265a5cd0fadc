/*
 * Runs level 6 as a chain of named demands: init() prepares the stage for the sub-level and sets
 * the first demand, nextActivity() starts the matching animation, and the callbacks listed in
 * kCalls set the demand that follows. Sub-level 2 waits for a tap on hitAlien and the landing for
 * one on hitRocket, both handled in clickActivity(); 1 and 3 go on without the player. Every
 * sub-level ends in m.leaveFor(). init() copies Zorbo::currentStep6Level into subLevel_, and the
 * later steps rely on that copy.
 */
#include "games/zorbo/levels/Step6_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

// The flag tells start from stop, so one sound can have two cues: spaceshipCrash starts
// SOUND_SPACESHIP_DOWN and stopSpaceshipCrash ends it. Names paired with {} are listed without a
// sound.
const machinery::CueTable kCues = {
    {"spaceshipCrash", {SC::SOUND_SPACESHIP_DOWN, true}},
    {"stopSpaceshipCrash", {SC::SOUND_SPACESHIP_DOWN, false}},
    {"reporter", {SC::SOUND_REPORTER, true}},
    {"disappear", {SC::SOUND_DISAPPEAR, true}},
    {"toviSays_surprise", {SC::SOUND_TOVI_SURPRISE_FORU, true}},
    {"toviClap", {SC::SOUND_TOVI_CLAP, true}},
    {"stop_toviClap", {SC::SOUND_TOVI_CLAP, false}},
    {"alienLaugh", {SC::SOUND_ALIEN_LAUGH, true}},
    {"alienFun", {SC::SOUND_ALIEN_FUNNY, true}},
    {"toviSays_letsGo", {SC::SOUND_TOVI_LETSGOINSIDE, true}},
    {"alienSays_positive", {SC::SOUND_ALIEN_POSITIVE, true}},
    {"count2", {SC::SOUND_COUNT2, true}},
    {"count1", {SC::SOUND_COUNT1, true}},
    {"spaceship_go", {SC::SOUND_SPACESHIP_GO, true}},
    {"alienTense", {}},
    {"stopAlienTense", {}},
    {"click", {}},
};

constexpr std::string_view kHeroineStarts[] = {"normal", "normalLookingAlien"};
constexpr machinery::ActivityMachinery::Stopper kStoppers[] = {{"watch", "stopWatch"},
                                                               {"tense", "stopTense"},
                                                               {"sobbin", "stopSobbing"},
                                                               {"laugh", "stopLaugh"}};

// The strings are the keys by which these methods are found. None of them is called directly in
// the class, so a changed string breaks the chain of steps although the code still compiles.
constexpr common::levels::LevelCall<Step6_Zorbo> kCalls[] = {
    {"reportingNews", &Step6_Zorbo::reportingNews},
    {"afterPanelOut", &Step6_Zorbo::afterPanelOut},
    {"comeToStep1", &Step6_Zorbo::comeToStep1},
    {"afterEnterInRoom", &Step6_Zorbo::afterEnterInRoom},
    {"afterToviAction", &Step6_Zorbo::afterToviAction},
    {"actHint", &Step6_Zorbo::actHint},
    {"afterAlienExp", &Step6_Zorbo::afterAlienExp},
    {"afterAlienHappy", &Step6_Zorbo::afterAlienHappy},
    {"afterCounting", &Step6_Zorbo::afterCounting},
    {"afterFlyingRocket", &Step6_Zorbo::afterFlyingRocket},
    {"afterRocketComeDown", &Step6_Zorbo::afterRocketComeDown},
};

constexpr machinery::SceneCounter<Step6_Zorbo> kCounters[] = {{"laughCnt", &Step6_Zorbo::laughCnt}};

}  // namespace

Step6_Zorbo::Step6_Zorbo() : ActivityScene("Step6_Zorbo", kCues, kCalls, kCounters) {}

int Step6_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep6Level;
}

void Step6_Zorbo::init() {
  subLevel_ = Zorbo::currentStep6Level;
  // Parked off the left of the stage here; comeToStep1() puts it back at 26, 110 before leaving
  // sub-level 1.
  if (auto* hit = m.find("buttonsHit")) hit->setX(-1000);
  m.init();
  if (subLevel_ == 1) {
    gotoAndStop(1);
    m.show("smoke", false);
    if (auto* patch = m.clip("patch")) patch->gotoAndPlay(2);
    if (auto* news = m.clip("newsPanel")) news->gotoAndStop(2);
    m.to("rocket", "blank");
    m.setDemand("flyingRocket", 5);
  } else {
    gotoAndStop("spaceship");
    m.show("count", false);
    m.show("bluePrint", false);
    m.to("tovi", "blank");
    m.to("alien", "blank");
    if (subLevel_ == 2 || subLevel_ == 3) {
      if (auto* rocket = m.clip("rocket")) rocket->gotoAndStop(3);
      if (auto* inside = m.find("rocket.rocket.rocket.toviInside")) inside->setVisible(false);
    }
    if (subLevel_ == 2) m.currentBaby = m.clip("tovi");
    m.setDemand(subLevel_ == 2 ? "enterInScreen" : subLevel_ == 3 ? "count" : "comeDown", 5);
  }
  m.responseTime = 0;
}

void Step6_Zorbo::onEnter(engine::Event&) {
  // A tick that beginTick() refuses ends here, so endTick() runs only after an accepted one. The
  // stoppers are for sub-level 2 alone, where init() has set currentBaby.
  if (!m.beginTick()) return;
  m.babyReaction(kHeroineStarts);
  if (subLevel_ == 2) m.stopReaction(m.currentBaby, kStoppers);
  m.endTick();
}

void Step6_Zorbo::actHint() {
  if (m.bubbleOpen()) m.toviHintCalled = true;
}

// Starts the step named by m.currentDemand; an unknown name does nothing. Sub-level 2, for
// example, passes through enterInScreen, toviSays_surprise, jumping, letsGo and inSpaceship.
void Step6_Zorbo::nextActivity() {
  const std::string& d = m.currentDemand;
  const auto playFrom2 = [this](const char* path) {
    if (auto* c = m.clip(path)) c->gotoAndPlay(2);
  };
  const auto count = [this](const char* from) {
    if (auto* c = m.clip("count")) {
      c->setVisible(true);
      c->gotoAndPlay(std::string(from));
    }
  };
  if (d == "flyingRocket") {
    playEffects("spaceshipCrash");
    if (auto* ship = m.clip("flyingRocket")) ship->gotoAndStop(1);
    playFrom2("flyingRocket.rocket");
  } else if (d == "newsPanel") {
    playFrom2("newsPanel.panel");
  } else if (d == "enterInScreen") {
    m.to("tovi", "enterInScreen");
    m.to("alien", "enterInRoom");
    playEffects("disappear");
  } else if (d == "toviSays_surprise") {
    m.to("tovi", "talk_surprise");
  } else if (d == "jumping") {
    m.to("alien", "jump&clap");
    m.to("tovi", "clap");
    playEffects("toviClap");
    playEffects("alienLaugh");
  } else if (d == "letsGo") {
    m.to("tovi", "letsGo");
  } else if (d == "count") {
    count("start2");
  } else if (d == "count1") {
    count("start1");
  } else if (d == "flyShip" || d == "comeDown") {
    playFrom2("rocket.rocket");
  } else if (d == "inSpaceship" || d == "afterFly_GoInside") {
    m.leaveFor(6, subLevel_);
  }
}

void Step6_Zorbo::reportingNews() {
  m.currentDemand = "newsPanel";
  nextActivity();
}

void Step6_Zorbo::afterPanelOut() {
  if (auto* reporter = m.clip("reporter")) reporter->gotoAndStop(2);
}

void Step6_Zorbo::comeToStep1() {
  if (m.levelTime <= 0) return;
  if (auto* cover = m.find("buttonsHit")) {
    cover->setX(26);
    cover->setY(110);
  }
  m.leaveFor(6, subLevel_, true);
}

void Step6_Zorbo::afterEnterInRoom() {
  m.to("tovi", "normalLookingAlien");
  m.setDemand("toviSays_surprise", 6);
}

void Step6_Zorbo::afterToviAction() {
  auto* tovi = m.clip("tovi");
  // Only the end of the surprise speech counts. The move to normalLookingAlien changes the label,
  // so a repeated call stops here and doesn't ask for the hint again.
  if (!tovi || tovi->currentLabel() != "talk_surprise") return;
  tovi->gotoAndStop("normalLookingAlien");
  m.responseTime = 0;
  m.hintAt("alienWithBlindFold", 396, 88);
}

void Step6_Zorbo::afterAlienExp() {
  auto* alien = m.clip("alien");
  // Accepts only the end of jump&clap. The clapping has to be stopped below, since no other step
  // in the class ends it.
  if (!alien || alien->currentLabel() != "jump&clap") return;
  alien->gotoAndStop("normal");
  m.to("tovi", "normal");
  playEffects("stop_toviClap");
  m.setDemand("letsGo", 6);
}

void Step6_Zorbo::afterAlienHappy() {
  m.to("alien", "normal");
  m.setDemand("inSpaceship", 5);
}

// The label the clip stands at picks the next step: end2 asks for count1, which plays from start1,
// and end1 then asks for flyShip. Other labels leave the demand as it is.
void Step6_Zorbo::afterCounting() {
  const auto* count = m.clip("count");
  if (!count) return;
  const std::string label = count->currentLabel();
  if (label == "end2") m.setDemand("count1", 6);
  if (label == "end1") m.setDemand("flyShip", 6);
}

void Step6_Zorbo::afterFlyingRocket() {
  m.setDemand("afterFly_GoInside", 6);
}

// clickActivity() accepts hitRocket only at the hand label set here, so taps during the descent do
// nothing.
void Step6_Zorbo::afterRocketComeDown() {
  playEffects("stopSpaceshipCrash");
  m.to("hand1", "clickRocket_s6");
}

void Step6_Zorbo::onDown(engine::MouseEvent& e) {
  const auto name = m.press(e);
  if (!name || m.flying() || machinery::ActivityMachinery::filtered(*name)) return;
  clickActivity(*name);
}

void Step6_Zorbo::clickActivity(const std::string& name) {
  // The alien can be tapped only while the bubble asks for him, which afterToviAction() brings
  // about. From the jumping demand on, the sub-level runs to its end without the player.
  if (name == "hitAlien" && m.bubbleAsks("alienWithBlindFold")) {
    m.resetHint();
    m.updateScoreBar();
    for (const char* cue : {"stopWatch", "stopTense", "stopSobbing"}) playEffects(cue);
    m.to("tovi", "normalLookingAlien");
    m.to("alien", "normalLookAtPlanet");
    m.setDemand("jumping", 5);
  } else if (name == "hitRocket" && m.handAt("clickRocket_s6")) {
    playEffects("stopSpaceshipCrash");
    m.handTo1();
    m.updateScoreBar();
    m.leaveFor(6, subLevel_, true);
  }
}

}  // namespace zorbo
