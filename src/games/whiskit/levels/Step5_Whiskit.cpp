/*
 * Runs the home scene over two timeline frames, indoors on frame 1 and at the car on frame 2.
 * Successes come by three roads: drops judged in dropTests, taps judged in clickActivity, and the
 * hintArrow button in namedButton, which jumps to frame 2 and so starts goOutside. Drops report
 * through m.dropped, while the other two move the score bar themselves. The places droptovi2,
 * droptoys and hitdoor start closed to taps, are opened by pick or setHand when their demand comes
 * up, and are closed again after use.
 */
#include "games/whiskit/levels/Step5_Whiskit.h"

#include <array>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

using SC = SoundController_Whiskit;
using machinery::Cue;

// Level 1's cue table.
constexpr Cue kCues[] = {
    {"swish", SC::SOUND_SWISH},
    {"highlight", SC::SOUND_HIGHLIGHT},
    {"yes", SC::SOUND_YES},
    {"fly", SC::SOUND_FLY},
    {"bye", SC::SOUND_BYE},
    {"jump", SC::SOUND_JUMP},
    {"birdsing", SC::SOUND_BIRDSING},
    {"birdyes", SC::SOUND_BIRDYES},
    {"carconstant", SC::SOUND_CARCONSTANT},
    {"cararrive", SC::SOUND_CARARRIVE},
    {"caropen", SC::SOUND_CAROPEN},
    {"carclose", SC::SOUND_CARCLOSE},
    {"car", SC::SOUND_CAR},
    {"birdsob", SC::SOUND_BIRDSOB},
    {"hungry", SC::SOUND_HUNGRY},
    {"callgranny", SC::SOUND_CALLGRANNY},
    {"grannyok", SC::SOUND_GRANNYOK},
    {"grandpaok", SC::SOUND_GRANDPAOK},
};

}  // namespace

Step5_Whiskit::Step5_Whiskit() : Level(machinery::kLevel1Params, kCues) {
  // Level's constructor has already made frame 1 stop; this script runs when namedButton sends the
  // timeline to frame 2.
  addFrameScript(2, [this] { goOutside(); });
}

int* Step5_Whiskit::counter(std::string_view name) {
  const common::levels::NamedCounter counters[] = {
      {"talkCount", &talkCount},   {"thinkCount", &thinkCount},   {"clapCount", &clapCount},
      {"laughCount", &laughCount}, {"actionCount", &actionCount}, {"jumpCount", &jumpCount},
  };
  return common::levels::counterNamed(counters, name);
}

bool Step5_Whiskit::ownCall(const std::string& method) {
  // The lambda is needed because gameOver belongs to m and takes an argument, while the table's
  // calls are given just the level.
  static constexpr common::levels::LevelCall<Step5_Whiskit> kCalls[] = {
      {"gameOver", [](Step5_Whiskit& level) { level.m.gameOver(0); }},
  };
  return common::levels::callByName<Step5_Whiskit>(*this, kCalls, method);
}

void Step5_Whiskit::setInitState() {
  for (const char* name :
       {"tovi2", "charlie1", "charlie2", "charlie3", "bunny", "granny1", "grandpa1"})
    if (auto* c = m.clip(name)) c->gotoAndStop("blank");
  // Closed until wanted: pick opens droptovi2, and setHand opens the other two.
  for (const char* name : {"droptovi2", "droptoys", "hitdoor"}) takesTaps(name, false);
  for (const char* name : {"doll", "train", "ring"})
    if (auto* o = m.find(name)) o->setVisible(false);
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  m.currentBaby = m.clip("tovi1");
  m.responseTime = 0;
  m.showHint("h_askfloor");
  m.setHintPos(290, 100);
}

void Step5_Whiskit::setHand(engine::MovieClip& hand, const machinery::Demand& bubble) {
  if (bubble.shown() && !m.dragObject) {
    if (bubble.key == "h_askfloor") hand.gotoAndStop(2);
    if (bubble.key == "h_toys") hand.gotoAndStop(1);
    if (bubble.key == "h_opendoor") {
      hand.gotoAndStop(6);
      // Posing the hand also opens the door to taps. The tap that clickActivity answers under
      // "h_opendoor" depends on this line, because goOutside closed the door on arrival.
      takesTaps("hitdoor", true);
    }
  }
  if (!m.dragObject) return;
  const std::string copy = m.dragObject->name();
  // pick hid the bubble when Tovi was lifted, so her two rules test atEnd, whereas the toys leave
  // it visible and can use shown().
  if (copy == "Dbaby" && bubble.key == "h_askfloor" && bubble.atEnd) hand.gotoAndStop(3);
  if (copy == "Dtoys" && bubble.key == "h_toys" && bubble.shown()) {
    hand.gotoAndStop(4);
    takesTaps("droptoys", true);
  }
  if (copy == "Dbaby" && bubble.key == "h_askcar" && bubble.atEnd) hand.gotoAndStop(6);
}

std::optional<machinery::LevelMachinery::Pick> Step5_Whiskit::pick(
    const std::string& name, const machinery::Pick& /*byName*/) {
  if (name == "tovihit") {
    // One hit name serves both of Tovi's pickups and the open demand tells them apart:
    // "h_askfloor" puts the copy on frame 2 and blanks tovi1, "h_askcar" puts it on frame 1 and
    // blanks outtovi and granny2.
    const bool floor = m.demandOpen("h_askfloor");
    const bool car = m.demandOpen("h_askcar");
    // Under "h_asktofly" a tap on her must lift nothing, because clickActivity takes it as a plain
    // tap.
    if (!floor && !car) return std::nullopt;
    auto baby = child<engine::MovieClip>("Dbaby");
    if (!baby) return std::nullopt;
    m.stopBabySound();
    if (auto* bubble = m.find("hint")) bubble->setVisible(false);
    baby->gotoAndStop(floor ? 2 : 1);
    if (floor) {
      if (auto* c = m.clip("tovi1")) c->gotoAndStop("blank");
      takesTaps("droptovi2", true);
    } else {
      for (const char* n : {"outtovi", "granny2"})
        if (auto* c = m.clip(n)) c->gotoAndStop("blank");
    }
    return machinery::LevelMachinery::Pick{baby, nullptr};
  }
  // A tap on "bag" lifts "Dbag" with "bag" as its home. No demand is tested here; dropTests does
  // that.
  auto copy = child<engine::Sprite>("D" + name);
  auto home = child<engine::Sprite>(name);
  if (!copy || !home) return std::nullopt;
  return machinery::LevelMachinery::Pick{copy, home};
}

bool Step5_Whiskit::namedButton(const std::string& name) {
  // Refused while something is carried, so the scene does not change under a held copy.
  if (name != "hintArrow" || m.dragObject) return false;
  effects::play(SC::SOUND_CLICK);
  effects::stop(SC::SOUND_HIGHLIGHT);
  m.toviHintCalled = false;
  if (auto* hand = m.clip("hand")) hand->gotoAndStop(1);
  if (auto* arrow = m.find("hintArrow")) arrow->setVisible(false);
  // Set before the jump because goOutside, run by frame 2, turns it off again; the other order
  // would undo that.
  m.isClickable = true;
  // Going outside is the fifth of the seven successes.
  m.updateScoreBar();
  gotoAndStop(2);
  return true;
}

bool Step5_Whiskit::dropTests(const machinery::Demand& bubble) {
  const std::string copy = m.dragObject->name();
  if (copy == "Dbaby" && bubble.atEnd && bubble.key == "h_askfloor" && overlaps("droptovi2")) {
    takesTaps("droptovi2", false);
    m.resetHint();
    // From here on the current baby is the Tovi on the floor, since tovi1 was blanked at pickup.
    m.currentBaby = m.clip("tovi2");
    if (m.currentBaby) m.currentBaby->gotoAndStop("lookdown");
    m.dropped();
    m.showHint("h_toys");
    m.setHintPos(470, 165);
    return true;
  }
  if (copy == "Dtoys" && m.demandOpen("h_toys") && overlaps("droptoys")) {
    takesTaps("droptoys", false);
    m.resetHint();
    for (const char* n : {"doll", "train", "ring"})
      if (auto* o = m.find(n)) o->setVisible(true);
    m.playEffects("clap");
    if (auto* tovi = m.clip("tovi2")) tovi->gotoAndStop("clap");
    m.responseTime = 0;
    m.dropped();
    return true;
  }
  if (copy == "Dbag" && m.demandOpen("h_bag") && overlaps("tovi2.tovihit")) {
    m.resetHint();
    if (auto* tovi = m.clip("tovi2")) tovi->gotoAndStop("withbag");
    if (auto* granny = m.clip("granny1")) granny->gotoAndStop("carenillo");
    m.dropped();
    return true;
  }
  // hitdoor serves twice: tapped under "h_opendoor" it opens the car, and under "h_askcar" it is
  // the place where Tovi is dropped.
  if (copy == "Dbaby" && bubble.atEnd && bubble.key == "h_askcar" && overlaps("hitdoor")) {
    takesTaps("hitdoor", false);
    m.resetHint();
    m.playEffects("car");
    m.playEffects("carclose");
    if (auto* car = m.clip("car")) car->gotoAndStop("gohome");
    m.dropped();
    return true;
  }
  return false;
}

void Step5_Whiskit::clickActivity(const std::string& name) {
  if (name == "tovihit" && m.demandOpen("h_asktofly")) {
    // The impatience ladder's parrot row plays the "birdsob" cue, so a sob may still be sounding
    // when the bird is sent off.
    effects::stop(SC::SOUND_BIRDSOB);
    m.resetHint();
    m.playEffects("fly");
    for (const char* n : {"charlie2", "bunny"})
      if (auto* c = m.clip(n)) c->gotoAndStop("gocrib");
    if (auto* tovi = m.clip("tovi2")) tovi->gotoAndStop("normal");
    // A tap carries nothing, so the bar is moved directly instead of through m.dropped.
    m.updateScoreBar();
  } else if (name == "hitdoor" && m.demandOpen("h_opendoor")) {
    m.resetHint();
    m.playEffects("caropen");
    if (auto* tovi = m.clip("outtovi")) tovi->gotoAndStop("normal");
    if (auto* car = m.clip("car")) car->gotoAndStop("droptovi");
    m.updateScoreBar();
    m.showHint("h_askcar");
  }
}

void Step5_Whiskit::goOutside() {
  // Holds the timeline on frame 2. The steps below hand the current baby over to outtovi and
  // restart the response clock, so time spent waiting indoors does not count against the Tovi
  // outside.
  stop();
  m.isClickable = false;
  takesTaps("hitdoor", false);
  m.currentBaby = m.clip("outtovi");
  m.playEffects("cararrive");
  if (auto* car = m.clip("car")) car->gotoAndStop("callcar");
  m.responseTime = 0;
}

}  // namespace whiskit
