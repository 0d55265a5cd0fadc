/*
 * Plays the level's two scripted scenes as a chain of named demands. nextActivity turns the
 * current demand into a pose on a clip, the clips call back by name through kCalls, and
 * afterToviAction or afterAlienAction reads the finished pose's label to queue the next demand.
 * Where the hand clip asks for a tap or a drag, the chain waits for onDown. currentAlien and
 * m.currentBaby tell the callbacks which clip to read, so they have to point at the clip that is
 * acting.
 */
#include "games/zorbo/levels/Step4_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

// The flag is true in a cue that starts its sound and false in one that stops it, so laugh and
// stopLaugh share one sound.
const machinery::CueTable kCues = machinery::withMachineryCuesSilent({
    {"ToviSays_isYourPlanet", {SC::SOUND_TOVI_LIVE_ON_PLANET, true}},
    {"ToviSays_bye", {SC::SOUND_TOVI_BYETC, true}},
    {"ToviSays_thanku", {SC::SOUND_TOVI_THANKU_BLIX, true}},
    {"toviSays_blix", {SC::SOUND_TOVI_BLIX, true}},
    {"toviSays_surprise", {SC::SOUND_ALIEN_SURPRISE, true}},
    {"laugh", {SC::SOUND_TOVI_LAUGH, true}},
    {"stopLaugh", {SC::SOUND_TOVI_LAUGH, false}},
    {"magicRays", {SC::SOUND_POWER_THROW, true}},
    {"stopMagicRays", {SC::SOUND_POWER_THROW, false}},
    {"alienFun", {SC::SOUND_ALIEN_FUNNY, true}},
    {"alienExcited", {SC::SOUND_ALIEN_EXCITED, true}},
    {"alien_run1", {SC::SOUND_ALIEN_RUN1, true}},
    {"alien_run2", {SC::SOUND_ALIEN_RUN2, true}},
    {"count3", {SC::SOUND_COUNT3, true}},
    {"count2", {SC::SOUND_COUNT2, true}},
    {"count1", {SC::SOUND_COUNT1, true}},
    {"spaceship_go", {SC::SOUND_SPACESHIP_GO, true}},
});

constexpr common::levels::LevelCall<Step4_Zorbo> kCalls[] = {
    {"afterToviAction", &Step4_Zorbo::afterToviAction},
    {"afterAlienAction", &Step4_Zorbo::afterAlienAction},
    {"afterStopNearTovi", &Step4_Zorbo::afterStopNearTovi},
    {"callNextAlienRun", &Step4_Zorbo::callNextAlienRun},
    {"afterCounting", &Step4_Zorbo::afterCounting},
    {"afterFlyingRocket", &Step4_Zorbo::afterFlyingRocket},
};

constexpr machinery::SceneCounter<Step4_Zorbo> kCounters[] = {{"laughCnt", &Step4_Zorbo::laughCnt}};

}  // namespace

Step4_Zorbo::Step4_Zorbo() : ActivityScene("Step4_Zorbo", kCues, kCalls, kCounters) {}

int Step4_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep4Level;
}

int* Step4_Zorbo::counter(std::string_view name) {
  // The clips that count their passes on the scheduler's count.
  if (name == "loopCnt") return &m.loopCnt;
  // Any other name goes to the base class, which was given kCounters in the constructor.
  return ActivityScene::counter(name);
}

void Step4_Zorbo::init() {
  // Copied once, so the scene leaves with the sub-level it started with even if the global changes
  // while it plays.
  subLevel_ = Zorbo::currentStep4Level;
  m.init();
  if (auto* rocket = m.clip("rocket")) rocket->gotoAndStop(2);
  if (auto* inside = m.find("rocket.rocket.toviInside")) inside->setVisible(false);
  // The alien's run is spread over several clips. They start blank, and afterStopNearTovi,
  // callNextAlienRun and the appearAlien demand bring up alien3, alien4 and alien5.
  for (const char* alien : {"alien2", "alien3", "alien4", "alien5"}) m.to(alien, "blank");
  currentAlien = m.clip("alien");
  m.currentBaby = m.clip("tovi");
  if (auto* count = m.find("count")) count->setVisible(false);
  m.to("tovi", "normalWithDress");
  m.to("alien", "normal");
  if (subLevel_ == 1) {
    m.setDemand("isYourHome", 5);
    return;
  }
  // Any sub-level other than 1 lands here and replaces the poses set above. The heroine's own clip
  // is blank because byebyeAgain shows her through toviInside in the rocket.
  m.to("alien", "normalWithoutBP");
  m.to("tovi", "blank");
  againActivity = true;
  m.setDemand("byebyeAgain", 5);
}

// The scene opens no bubble, so the opening's bubble step does nothing here.
void Step4_Zorbo::onEnter(engine::Event&) {
  if (m.beginTick()) m.endTick();
}

// Starts the step named by m.currentDemand; a name without a branch does nothing. The branches
// don't wait for the pose to end, since the after... callbacks carry the script on.
void Step4_Zorbo::nextActivity() {
  const std::string& d = m.currentDemand;
  const auto alienTo = [this](const char* label) {
    if (currentAlien) currentAlien->gotoAndStop(label);
  };
  const auto countFrom = [this](const char* label) {
    if (auto* count = m.clip("count")) count->gotoAndPlay(std::string(label));
  };
  if (d == "isYourHome") {
    m.to("tovi", "isYourHome");
  } else if (d == "Alien_Happy") {
    alienTo("jump&clap");
  } else if (d == "alienRunAway") {
    alienTo("preRun");
  } else if (d == "appearAlien") {
    // currentAlien has to change before alienTo, which reads it at the moment of the call.
    // afterAlienAction then finds appearInScreen on alien5.
    currentAlien = m.clip("alien5");
    alienTo("appearInScreen");
  } else if (d == "ToviSays_bye") {
    m.to("tovi", "ToviSayBye");
  } else if (d == "clickAlien") {
    m.to("hand1", "clickAlien_s4");
  } else if (d == "goBack") {
    currentAlien = m.clip("alien");
    alienTo("goBack");
    m.to("alien3", "blank");
  } else if (d == "ToviSays_thanku") {
    m.to("tovi", "thanku");
    alienTo("normalWithoutBP");
  } else if (d == "Tovi_wavehand") {
    m.to("tovi", "ToviByeBye");
    if (auto* wave = m.clip("tovi.baby")) wave->gotoAndPlay(2);
    alienTo("byebye");
  } else if (d == "pickTovi") {
    m.to("hand1", "pickTovi_s4");
  } else if (d == "byebyeAgain") {
    if (auto* inside = m.clip("rocket.rocket.toviInside")) {
      inside->setVisible(true);
      inside->gotoAndPlay(2);
    }
    alienTo("byebye");
  } else if (d == "play2") {
    countFrom("start2");
  } else if (d == "play1") {
    countFrom("start1");
  } else if (d == "startRocket") {
    if (auto* rocket = m.clip("rocket.rocket")) rocket->gotoAndPlay(2);
  }
}

// Settles the heroine in a resting pose and queues what follows. The label is copied first because
// the branches change the pose it comes from. The finding pose queues nothing.
void Step4_Zorbo::afterToviAction() {
  auto* tovi = m.currentBaby;
  if (!tovi) return;
  const std::string label = tovi->currentLabel();
  if (label == "isYourHome") {
    tovi->gotoAndStop("normalLookingAtAlienWithoutPhoto");
    m.setDemand("Alien_Happy", 4);
  } else if (label == "ToviSayBye") {
    tovi->gotoAndStop("normalWithDress");
    m.setDemand("clickAlien", 4);
  } else if (label == "ToviByeBye") {
    tovi->gotoAndStop("normalWithDressWithPhoto");
    m.setDemand("pickTovi", 4);
  } else if (label == "finding") {
    tovi->gotoAndStop("normalWithDress");
  } else if (label == "pickPhoto") {
    playEffects("stopLaugh");
    tovi->gotoAndStop("normalWithBPInDress");
    m.setDemand("goBack", 4);
  } else if (label == "thanku") {
    tovi->gotoAndStop("normalWithBPInDress");
    m.setDemand("Tovi_wavehand", 4);
  }
}

void Step4_Zorbo::afterAlienAction() {
  if (!currentAlien) return;
  const std::string label = currentAlien->currentLabel();
  if (label == "jump&clap") {
    currentAlien->gotoAndStop("normal");
    m.setDemand("alienRunAway", 6);
  } else if (label == "runAway") {
    m.to("alien5", "normal");
    m.setDemand("appearAlien", 4);
  } else if (label == "appearInScreen") {
    // The action moves back from alien5 to the main alien clip, so currentAlien must follow or the
    // next alien pose would land on the blanked one.
    m.to("alien5", "blank");
    m.to("alien", "normal");
    m.to("tovi", "normalLookingAtAlienWithoutPhoto");
    currentAlien = m.clip("alien");
    m.setDemand("ToviSays_bye", 4);
  } else if (label == "goBack") {
    currentAlien->gotoAndStop("normalWithoutBP");
    m.setDemand("ToviSays_thanku", 4);
  } else if (label == "byebye") {
    currentAlien->gotoAndStop("normalWithoutBP");
    if (auto* rocket = m.clip("rocket")) rocket->gotoAndStop(3);
    if (auto* count = m.clip("count")) {
      count->setVisible(true);
      count->gotoAndPlay(2);
    }
  }
}

// currentAlien stays on the clip blanked here. The goBack demand later poses that clip again and
// blanks alien3.
void Step4_Zorbo::afterStopNearTovi() {
  m.to("alien", "blank");
  m.to("alien3", "stopNearTovi");
}

void Step4_Zorbo::callNextAlienRun() {
  m.to("alien", "blank");
  m.to("alien4", "runAway");
  // The run goes on in alien4, and afterAlienAction must find the runAway label there to queue
  // appearAlien.
  currentAlien = m.clip("alien4");
  if (auto* run = m.clip("alien4.baby")) run->gotoAndPlay("continue");
}

// Each number is a separate stretch of the count clip: end3 queues play2, which plays from start2;
// end2 queues play1, which plays from start1; end1 queues startRocket.
void Step4_Zorbo::afterCounting() {
  const auto* count = m.clip("count");
  if (!count) return;
  const std::string label = count->currentLabel();
  if (label == "end3") m.setDemand("play2", 6);
  if (label == "end2") m.setDemand("play1", 6);
  if (label == "end1") m.setDemand("startRocket", 6);
}

void Step4_Zorbo::afterFlyingRocket() {
  m.leaveFor(4, subLevel_, true);
}

void Step4_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = m.press(e);
  if (!pressed || m.flying()) return;
  const std::string& name = *pressed;
  // While the heroine is carried, a press can do nothing but drop her. A miss keeps her on the
  // pointer and returns, so it can't also tap the alien.
  if (m.dragObject) {
    if (m.handAt("dropTovi_s4") && m.pointerOver("hitRocket")) {
      m.removeDragObject();
      m.updateScoreBar();
      m.leaveFor(4, subLevel_);
    }
    return;
  }
  if (machinery::ActivityMachinery::filtered(name)) return;
  // The tap counts while the hand shows this request. No demand is queued here; the next one,
  // goBack, comes from afterToviAction once the pickPhoto pose is over.
  if (name == "hitAliendrop" && m.handAt("clickAlien_s4")) {
    m.updateScoreBar();
    m.handTo1();
    if (currentAlien) currentAlien->gotoAndStop("magic");
    m.to("tovi", "normalLookingAtAlienWithoutPhoto");
    return;
  }
  if (name == "hitTovi" && m.handAt("pickTovi_s4") && m.canPick()) {
    // The new hand label is what the drop check above looks for, and her seated clip goes blank so
    // that she isn't seen twice while the copy is carried.
    m.to("hand1", "dropTovi_s4");
    m.attachDragObject("Dtovi1", "");
    m.to("tovi", "blank");
  }
}

}  // namespace zorbo
