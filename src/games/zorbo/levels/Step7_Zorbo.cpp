/*
 * Runs level 7 in two forms. Sub-level 1 is watched: the rocket crashes, the alien runs and the
 * level is left. Otherwise the player collects rocket parts: findObjects() shows a found part
 * enlarged, onEnter() holds it and then starts two tweens towards its place, and onMotionFinish()
 * settles it and allows the next pick. canPick is the lock on that loop, false from the find until
 * the landing. When searchCnt reaches 7, the whole rocket can be picked up, and onDown() handles
 * its drag to hitRocket2.
 */
#include "games/zorbo/levels/Step7_Zorbo.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;

const machinery::CueTable kCues = {
    {"objectFound", {SC::SOUND_OBJECT_FOUND, true}},
    {"objectPlaced", {SC::SOUND_OBJECT_PLACE, true}},
    {"spaceshipCrash", {SC::SOUND_SPACESHIP_DOWN, true}},
    {"spaceshipImpact", {SC::SOUND_ROCKETIMPACT, true}},
    {"jump", {SC::SOUND_JUMP_ALIEN, true}},
    {"alienNegative", {SC::SOUND_ALIEN_NEGATIVE, true}},
    {"nice", {SC::SOUND_TOVI_NICE, true}},
    {"goodWork", {SC::SOUND_TOVI_GOOD_WORK, true}},
    {"keepItUp", {SC::SOUND_TOVI_KEEPITUP, true}},
    {"hurray", {SC::SOUND_TOVI_HURRAY, true}},
    {"toviSays_canuHunt", {SC::SOUND_TOVI_CAN_U_HUNT, true}},
};

// Clips inside hand1, each named "to" plus the part's name, except that tail has toTail with a
// capital T. showHandHint() therefore treats the tail apart.
constexpr const char* kArrows[] = {"toTail",     "tocircle",   "tored",       "tobackTail",
                                   "tofeather1", "tofeather2", "torocketBody"};
constexpr const char* kPraises[] = {"nice", "keepit", "good"};

constexpr common::levels::LevelCall<Step7_Zorbo> kCalls[] = {
    {"afterLand", &Step7_Zorbo::afterLand},
    {"afterAlienRun", &Step7_Zorbo::afterAlienRun},
    {"afterExp", &Step7_Zorbo::afterExp},
};

// An index drawn uniformly over `n` from the game's seeded random source.
std::size_t draw(std::size_t n) {
  // With n = 3, an r of 0.5 gives 1.5 and so index 1. The cap at n - 1 keeps an r of 1 in range. n
  // must not be 0, where n - 1 would wrap; both callers make sure of that.
  const double r = engine::Runtime::current().random().next();
  return std::min(n - 1, static_cast<std::size_t>(r * static_cast<double>(n)));
}

}  // namespace

Step7_Zorbo::Step7_Zorbo() : ActivityScene("Step7_Zorbo", kCues, kCalls) {}

int Step7_Zorbo::currentSubLevel() const {
  return Zorbo::currentStep7Level;
}

void Step7_Zorbo::init() {
  subLevel_ = Zorbo::currentStep7Level;
  m.init();
  if (auto* stand = m.clip("rocket2")) stand->gotoAndStop(2);
  m.to("tovi", "blank");
  m.to("alienRun", "blank");
  m.takesTaps("hitRocket", false);
  m.takesTaps("hitRocket2", false);
  for (const char* part : kParts) m.show(std::string("zoom_") + part, false);
  m.show("smoke", false);
  m.to("downRocket", "blank");
  if (subLevel_ == 1) {
    m.show("soil1", false);
    m.show("soil2", false);
    for (const char* part : kParts) {
      m.show(part, false);
      m.show(std::string("hit_") + part, false);
    }
    if (auto* patch = m.clip("patch")) patch->gotoAndPlay(2);
    m.setDemand("playRocket", 5);
    return;
  }
  m.to("tovi", "normal77");
  partArray.assign(std::begin(kParts), std::end(kParts));
  expArray.assign(std::begin(kPraises), std::end(kPraises));
  // The places start half transparent and get full alpha when their part lands. Only the tail can
  // be tapped at first, in step with the tutorial's single arrow; onMotionFinish() opens the
  // remaining parts.
  for (const char* part : kParts) {
    if (auto* hit = m.find(std::string("hit_") + part)) hit->setAlpha(0.5);
    if (std::string_view(part) != "tail") m.takesTaps(part, false);
  }
  if (auto* body = m.find("rocketBody"); body && body->asContainer())
    body->asContainer()->setMouseChildren(false);
  m.show("patch", false);
  m.setDemand("letsSearchParts", 5);
}

// The scene opens no bubble, so the opening's bubble step does nothing here.
void Step7_Zorbo::onEnter(engine::Event&) {
  if (!m.beginTick()) return;
  m.carriedStep();
  // The zoom hold of a found part, counted on the scheduler's idle count.
  if (isVisible && ++m.loopCnt == 5) {
    // findObjects() zeroes loopCnt and sets isVisible, so this runs on the fifth counted tick
    // after a find. t1 then carries the enlarged part along x and t2 along y, from where it stands
    // to its place.
    m.loopCnt = 0;
    isVisible = false;
    if (auto* star = m.find("star")) star->setVisible(false);
    if (zoomMC && placing_ && m.t1 && m.t2) {
      m.t1->setTarget(zoomMC->shared_from_this());
      m.t2->setTarget(zoomMC->shared_from_this());
      m.t1->setBegin(zoomMC->x());
      m.t1->setFinish(placing_->x());
      m.t2->setBegin(zoomMC->y());
      m.t2->setFinish(placing_->y());
      m.t1->start();
      m.t2->start();
    }
  }
  // Twenty counted ticks after a part lands, the hand points at a remaining part, once. A new find
  // cancels the count.
  if (showHint && ++hintTime == 20) {
    hintTime = 0;
    showHint = false;
    showHandHint();
  }
  m.schedulerStep();
}

void Step7_Zorbo::say(const std::string& label) {
  m.to("tovi", label);
  m.to("tovi.dialog.txt", label);
  if (auto* dialog = m.clip("tovi.dialog")) dialog->gotoAndPlay(2);
}

void Step7_Zorbo::nextActivity() {
  const std::string& d = m.currentDemand;
  if (d == "playRocket") {
    playEffects("spaceshipCrash");
    if (auto* crash = m.clip("rocket.rocket")) crash->gotoAndPlay(2);
  } else if (d == "nextLevel") {
    m.leaveFor(7, subLevel_);
  } else if (d == "letsSearchParts") {
    say("searchParts");
    m.setDemand("startTutorial", 15);
  } else if (d == "startTutorial") {
    m.to("tovi", "normal");
    m.to("hand1", "findObj");
    for (const char* arrow : kArrows)
      if (auto* a = m.find(std::string("hand1.") + arrow))
        a->setVisible(std::string_view(arrow) == "toTail");
    canPick = true;
  } else if (d == "pickRocket") {
    m.to("hand1", "pickRocket_SS");
    m.takesTaps("hitRocket", true);
  } else if (d == "nextScreen") {
    m.leaveFor(7, subLevel_);
  }
}

void Step7_Zorbo::afterLand() {
  for (const char* name : {"soil1", "soil2", "smoke"})
    if (auto* o = m.find(name)) o->setVisible(true);
  if (auto* run = m.clip("alienRun")) run->gotoAndPlay(2);
}

void Step7_Zorbo::afterAlienRun() {
  if (m.levelTime > 0) m.setDemand("nextLevel", 6);
}

void Step7_Zorbo::afterExp() {
  auto* tovi = m.clip("tovi");
  if (!tovi) return;
  // The label has to be read before gotoAndStop() replaces it, since only the searchParts speech
  // leads on to the tutorial.
  const bool asking = tovi->currentLabel() == "searchParts";
  tovi->gotoAndStop("normal");
  if (asking) m.setDemand("startTutorial", 5);
}

void Step7_Zorbo::onDown(engine::MouseEvent& e) {
  const auto pressed = m.press(e);
  if (!pressed || m.flying()) return;
  const std::string& name = *pressed;
  // While the rocket is carried, a press can only drop it over hitRocket2; anywhere else the drag
  // goes on. The return keeps such a press away from the search below.
  if (m.dragObject) {
    if (m.pointerOver("hitRocket2") && m.handAt("dropRocket_SS")) {
      m.takesTaps("hitRocket2", false);
      say("hurray");
      m.handTo1();
      m.removeDragObject();
      m.updateScoreBar();
      if (auto* stand = m.clip("rocket2")) stand->gotoAndStop(1);
      m.setDemand("nextScreen", 15);
    }
    return;
  }
  if (machinery::ActivityMachinery::filtered(name)) return;
  if (canPick) findObjects(name);
  if (name == "hitRocket" && m.handAt("pickRocket_SS") && m.canPick()) {
    playEffects("click");
    m.to("downRocket", "blank");
    m.to("hand1", "dropRocket_SS");
    m.takesTaps("hitRocket", false);
    m.takesTaps("hitRocket2", true);
    for (const char* part : kParts)
      if (auto* hit = m.find(std::string("hit_") + part)) hit->setVisible(false);
    m.attachDragObject("Drocket", "");
  }
}

void Step7_Zorbo::findObjects(const std::string& name) {
  // Any tapped name is tried: only the hidden parts have a zoom and a hit.
  auto* part = m.probe(name);
  auto* zoom = m.probe("zoom_" + name);
  auto* hit = m.probe("hit_" + name);
  if (!zoom || !part || !part->visible() || !canPick) return;
  showHint = false;
  hintTime = 0;
  m.updateScoreBar();
  m.handTo1();
  part->setVisible(false);
  zoom->setVisible(true);
  playEffects("objectFound");
  canPick = false;
  m.loopCnt = 0;
  isVisible = true;
  zoomMC = zoom;
  placing_ = hit;
  if (auto* star = m.clip("star")) {
    star->setX(part->x());
    star->setY(part->y());
    star->setVisible(true);
    star->gotoAndPlay(2);
  }
  // Each pass moves one object to the top, so the order of the list is the stacking: the enlarged
  // part, the star above it and tovi in front.
  for (const char* raised : {"zoom_", "star", "tovi"}) {
    const std::string path = std::string(raised) == "zoom_" ? "zoom_" + name : raised;
    if (auto* o = m.find(path)) setChildIndex(o, numChildren() - 1);
  }
  std::erase(partArray, name);
}

void Step7_Zorbo::onMotionFinish() {
  // canPick is true again once a call has run to its end, so a second call for the same flight,
  // which uses two tweens, doesn't count the part twice.
  if (subLevel_ != 2 || canPick) return;
  hintTime = 0;
  showHint = true;
  if (zoomMC) zoomMC->setVisible(false);
  zoomMC = nullptr;
  if (placing_) placing_->setAlpha(1);
  placing_ = nullptr;
  playEffects("objectPlaced");
  showExp();
  for (const std::string& left : partArray) {
    m.takesTaps(left, true);
    if (auto* o = m.find(left); o && o->asContainer()) o->asContainer()->setMouseChildren(false);
  }
  canPick = true;
  // showExp() above has already counted this part. Going from 7 to 10 keeps the pickRocket step
  // from being asked for again.
  if (searchCnt == 7) {
    searchCnt = 10;
    m.setDemand("pickRocket", 6);
  }
}

// Counts the landed part and gives praise after the 2nd, 4th and 7th. A used praise is removed
// from the list, so the three come in random order without a repeat.
void Step7_Zorbo::showExp() {
  ++searchCnt;
  if (searchCnt != 2 && searchCnt != 4 && searchCnt != 7) return;
  if (expArray.empty()) expArray.assign(std::begin(kPraises), std::end(kPraises));
  const std::size_t i = draw(expArray.size());
  say(expArray[i]);
  expArray.erase(expArray.begin() + static_cast<std::ptrdiff_t>(i));
  if (expArray.empty()) expArray.assign(std::begin(kPraises), std::end(kPraises));
}

// Points at a random part still to be found; if rocketBody is drawn, only torocketBody shows.
// Returning on an empty list keeps draw() from being called with 0.
void Step7_Zorbo::showHandHint() {
  if (partArray.empty()) return;
  m.to("hand1", "findObj");
  const std::string& part = partArray[draw(partArray.size())];
  for (const char* arrow : kArrows)
    if (auto* a = m.find(std::string("hand1.") + arrow))
      a->setVisible(std::string_view(arrow) == (part == "tail" ? "toTail" : "to" + part));
}

}  // namespace zorbo
