/*
 * Runs the kebab level as a chain of demands shown in a bubble, where the key of the open demand
 * decides which tap, pick or drop counts. A tap goes to clickActivity for single actions or to
 * pick for things to carry; setHand guides the pointing hand meanwhile, and dropTests judges the
 * release. An accepted step calls success and then either shows the next demand, clears m.busy, or
 * leaves the story to a clip label on Tovi. Clips reach back into the level by name through
 * counter and ownCall.
 */
#include "games/whiskit/levels/Step3_Whiskit.h"

#include <array>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/RandomDraw.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

using SC = SoundController_Whiskit;
using machinery::Cue;
using Pick = machinery::LevelMachinery::Pick;

// Level 4's cue table.
constexpr Cue kCues[] = {
    {"fridgeopen", SC::SOUND_FRIDGEOPEN},
    {"fridgeclose", SC::SOUND_FRIDGECLOSE},
    {"dooropen", SC::SOUND_DOOROPEN},
    {"doorclose", SC::SOUND_DOORCLOSE},
    {"pour", SC::SOUND_POUR},
    {"parrot", SC::SOUND_PARROT},
    {"hurray", SC::SOUND_HURRAY},
    {"chutaki", SC::SOUND_CHUTAKI},
    {"yes", SC::SOUND_YES},
};

constexpr std::array<std::string_view, 4> kFruits = {"apple", "kiwi", "watermelon", "rockmelon"};

// The start scheduler fires on this unpaused tick.
constexpr int kStartTick = 3;
// Where the chilli flies back to when it is dropped wrong.
constexpr engine::Point kChilliHome{650, 230};

bool isFruit(std::string_view name) {
  for (std::string_view fruit : kFruits)
    if (fruit == name) return true;
  return false;
}

// The fruit that follows `prefix` in `key` ("h_cutkiwi" after "h_cut": "kiwi"), or "".
std::string fruitAfter(const std::string& key, std::string_view prefix) {
  // The whole remainder must be a fruit, which keeps similar keys apart: "h_cutkiwi" after "h_"
  // leaves "cutkiwi" and gives "", and so does "h_cuttingboard" after "h_cut". A key shorter than
  // the prefix simply fails to match.
  if (key.compare(0, prefix.size(), prefix) != 0) return {};
  std::string fruit = key.substr(prefix.size());
  return isFruit(fruit) ? fruit : std::string();
}

}  // namespace

Step3_Whiskit::Step3_Whiskit() : Level(machinery::kLevel4Params, kCues) {}

// Maps the names clips count by to the integers themselves, so a change made through the returned
// pointer lands in the level's field, or in the machinery's for responseTime.
int* Step3_Whiskit::counter(std::string_view name) {
  const common::levels::NamedCounter counters[] = {
      {"laughCount", &laughCount},
      {"thinkCount", &thinkCount},
      {"cutCount", &cutCount},
      {"responseTime", &m.responseTime},
  };
  return common::levels::counterNamed(counters, name);
}

// Methods a clip may call by name have to be listed in this table; the result tells whether the
// name was handled.
bool Step3_Whiskit::ownCall(const std::string& method) {
  static constexpr common::levels::LevelCall<Step3_Whiskit> kCalls[] = {
      {"afterLaugh", &Step3_Whiskit::afterLaugh},
  };
  return common::levels::callByName<Step3_Whiskit>(*this, kCalls, method);
}

// Puts the scene into its opening state: the later props are blank or hidden, and the tap areas
// are off until the step that needs them switches them on. setHand does so for hitglass and
// hitfridgedoor, and pick has the matching droptovi area handled when Tovi is lifted.
void Step3_Whiskit::setInitState() {
  for (const char* name : {"ovensheet", "tovi2", "fruitplate", "fruitpiece", "plate1"})
    send(name, "blank");
  for (const char* name : {"droptovi1", "droptovi2", "hitglass", "hitfridgedoor"})
    takesTaps(name, false);
  for (const char* name : {"cuttingboard", "tray", "kabab", "glass1", "chilli1"}) show(name, false);
  send("plate", "final");
  m.currentBaby = m.clip("tovi1");
  m.responseTime = 0;
  m.setHintPos(222, 160);
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  // These keys are the stock getOrder draws from, and checkComplete expects exactly four fruits,
  // so the list and that count must change together.
  orderArray = {"h_apple", "h_kiwi", "h_watermelon", "h_rockmelon"};
  m.busy = true;
  m.totalToyCount = 0;
}

void Step3_Whiskit::startScheduler() {
  ++m.startCount;
  // The first two calls only count and the third fires. startHint then blocks every later call, so
  // "think" is sent once.
  if (m.startCount < kStartTick || startHint) return;
  startHint = true;
  m.startCount = 0;
  send("tovi1", "think");
}

// --- the four fruits ---

void Step3_Whiskit::getOrder() {
  // An empty stock draws nothing and leaves the demand and m.busy untouched.
  std::optional<std::string> drawn = common::levels::drawOnce(orderArray);
  if (!drawn) return;
  currentDemand = *drawn;
  m.busy = true;
  m.showHint(currentDemand);
}

// Counts fruits put back. The first three calls end at the test; the fourth moves the plate and
// the board to frame 2 and starts the say-yes.
void Step3_Whiskit::checkComplete() {
  if (++m.totalToyCount < 4) return;
  if (auto* plate = m.clip("fruitplate")) plate->gotoAndStop(2);
  m.busy = true;
  send("tovi1", "sayyes");
  if (auto* board = m.clip("cuttingboard")) board->gotoAndStop(2);
}

// Reads the fruit from the bubble's own label, so "h_cutkiwi" becomes "h_pickkiwi". With any other
// demand showing, the call does nothing.
void Step3_Whiskit::afterLaugh() {
  const std::string fruit = fruitAfter(m.hintLabel(), "h_cut");
  if (!fruit.empty()) m.showHint("h_pick" + fruit);
}

// --- helpers ---

bool Step3_Whiskit::pointerOver(const std::string& path) const {
  // A missing instance counts as not hit. The pointer is taken in stage coordinates for the hit
  // test.
  const engine::DisplayObject* target = m.find(path);
  if (!target) return false;
  const engine::Point at = common::levels::pointerOnStage();
  return target->hitTestPoint(at.x, at.y);
}

// Callers run this before they show the next demand, because it resets the hint and would close a
// bubble opened earlier.
void Step3_Whiskit::success() {
  m.resetHint();
  m.dropped();
}

// --- the pointing hand ---

void Step3_Whiskit::setHand(engine::MovieClip& hand, const machinery::Demand& bubble) {
  // With nothing carried, the hand points at what to tap or pick up; the same pass hides drop
  // previews and opens the tap areas the demand needs.
  if (!m.dragObject) {
    if (!bubble.shown()) return;
    if (bubble.key == "h_askfridge") hand.gotoAndStop(2);
    if (bubble.key == "h_asktable") hand.gotoAndStop(4);
    if (bubble.key == "h_openshelfdoor") hand.gotoAndStop(6);
    if (bubble.key == "h_openshelfdoor1") hand.gotoAndStop(9);
    if (bubble.key == "h_chilli") hand.gotoAndStop(10);
    // All three stages of a fruit share frame 1: "h_kiwi", "h_cutkiwi" and "h_pickkiwi" each match
    // one of these tests, while "h_fruitbunch" matches none.
    if (bubble.key == "h_mini" || !fruitAfter(bubble.key, "h_").empty() ||
        !fruitAfter(bubble.key, "h_cut").empty() || !fruitAfter(bubble.key, "h_pick").empty())
      hand.gotoAndStop(1);
    if (bubble.key == "h_glass") {
      hand.gotoAndStop(1);
      // The area was switched off in setInitState and is opened only now, when its demand is
      // showing.
      takesTaps("hitglass", true);
    }
    if (bubble.key == "h_cuttingboard") show("cuttingboard", false);
    if (bubble.key == "h_tray") show("tray", false);
    if (bubble.key == "h_openfridge") takesTaps("hitfridgedoor", true);
    return;
  }
  const std::string copy = m.dragObject->name();
  // A carried Tovi needs only bubble.atEnd, so this comes before the shown() test that guards the
  // other copies.
  if (copy == "Dbaby") {
    if (bubble.atEnd && bubble.key == "h_askfridge") hand.gotoAndStop(3);
    if (bubble.atEnd && bubble.key == "h_asktable") hand.gotoAndStop(5);
    return;
  }
  if (!bubble.shown()) return;
  const std::string label = m.carriedLabel();
  if (label == "drag_cuttingboard" && bubble.key == "h_cuttingboard")
    show("cuttingboard", true, 0.5);
  if (label == "drag_tray" && bubble.key == "h_tray") show("tray", true, 0.5);
  // Whole and cut fruit cannot be confused: "drag_cutkiwi" yields "" here and "kiwi" from the
  // "drag_cut" test below, which then pairs with "h_pickkiwi".
  const std::string fruit = fruitAfter(label, "drag_");
  if (!fruit.empty() && bubble.key == "h_" + fruit) hand.gotoAndStop(7);
  const std::string cut = fruitAfter(label, "drag_cut");
  if (!cut.empty() && bubble.key == "h_pick" + cut) hand.gotoAndStop(8);
  // The plate, the glass and the chilli all go on the tray.
  if ((label == "drag_plate" && bubble.key == "h_mini") ||
      (label == "drag_glass" && bubble.key == "h_glass") ||
      (label == "drag_chilli" && bubble.key == "h_chilli"))
    hand.gotoAndStop(11);
}

// --- picking ---

std::optional<Pick> Step3_Whiskit::pick(const std::string& name, const Pick& /*byName*/) {
  // Resolves a tap into the copy to carry and its home. Nothing on the Dobject copy changes until
  // both a label and a home are known, so a refused tap leaves it as it was.
  const std::string key = m.hintLabel();
  if (name == "tovihit") {
    // Tovi can be lifted only for one of the two trips. During a cutting demand this returns
    // nullopt, and the tap on tovihit is handled in clickActivity instead.
    const bool toFridge = m.demandOpen("h_askfridge");
    if (!toFridge && !m.demandOpen("h_asktable")) return std::nullopt;
    auto baby = child<engine::MovieClip>("Dbaby");
    if (!baby) return std::nullopt;
    if (!toFridge) baby->gotoAndStop("withfruit");
    // The area named here must be the one dropTests checks for the same trip: droptovi2 at the
    // fridge, droptovi1 on the way back.
    return liftTovi(baby, toFridge ? "droptovi2" : "droptovi1");
  }
  auto copy = child<engine::MovieClip>("Dobject");
  if (!copy) return std::nullopt;
  // The copy's label and its home, when the tap picks something.
  std::string label;
  std::shared_ptr<engine::Sprite> home;
  auto* plate = m.clip("fruitplate");
  auto* fridge = m.clip("fridge");
  // A fruit's home is the sprite on the fruit plate, not one on the level, which is why
  // flyBackPoint treats fruit names specially.
  if (isFruit(name) && m.demandOpen("h_" + name)) {
    label = "drag_" + name;
    if (plate) home = plate->child<engine::Sprite>(name);
  } else if (name == "plate" && m.demandOpen("h_mini")) {
    label = "drag_plate";
    // The cut piece carries no fruit name of its own, so the demand supplies it: "h_pickkiwi"
    // gives the label "drag_cutkiwi".
    home = child<engine::Sprite>("plate");
  } else if (name == "fruitpiece" && m.demandOpen(key) && !fruitAfter(key, "h_pick").empty()) {
    label = "drag_cut" + fruitAfter(key, "h_pick");
    home = child<engine::Sprite>("fruitpiece");
  } else if (name == "fruitplate" && m.demandOpen("h_fruitbunch")) {
    label = "drag_fruitbunch";
    home = child<engine::Sprite>("fruitplate");
  } else if (name == "chilli" && m.demandOpen("h_chilli")) {
    label = "drag_chilli";
    if (fridge) home = fridge->child<engine::Sprite>("chilli");
  } else if (name == "hitglass" && m.demandOpen("h_glass")) {
    // The tap lands on hitglass, but the home is the water sprite; flyBackPoint maps that name
    // back to hitglass.
    label = "drag_glass";
    home = child<engine::Sprite>("water");
  } else if (name.find("drag_") != std::string::npos) {
    label = name;
    home = child<engine::Sprite>(name);
  }
  if (label.empty() || !home) return std::nullopt;
  copy->gotoAndStop(label);
  return Pick{copy, home};
}

engine::Point Step3_Whiskit::flyBackPoint(engine::Point /*home*/) const {
  const auto& home = m.targetObject;
  if (!home) return {0, 0};
  const std::string& name = home->name();
  if (name == "chilli") return kChilliHome;
  const engine::DisplayObject* to = home.get();
  if (isFruit(name)) to = m.find("fruitplate");
  if (name == "water") to = m.find("hitglass");
  return to ? engine::Point{to->x(), to->y()} : engine::Point{home->x(), home->y()};
}

// --- drops ---

bool Step3_Whiskit::dropTests(const machinery::Demand& bubble) {
  // Needs a carried copy, since m.dragObject is used unchecked. A drop counts only when the label,
  // the open demand and the overlap all agree; true means it was accepted and the level has moved
  // on, false that nothing was changed.
  const std::string copy = m.dragObject->name();
  if (copy == "Dbaby") {
    if (bubble.atEnd && bubble.key == "h_askfridge" && overlaps("droptovi2")) {
      takesTaps("droptovi2", false);
      success();
      // From here on the Tovi by the fridge is the current one; the return trip below switches
      // back to tovi1.
      m.currentBaby = m.clip("tovi2");
      send("tovi2", "takefruit");
      return true;
    }
    if (bubble.atEnd && bubble.key == "h_asktable" && overlaps("droptovi1")) {
      takesTaps("droptovi1", false);
      success();
      m.currentBaby = m.clip("tovi1");
      m.playEffects("fridgeclose");
      if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(1);
      send("tovi1", "dropfruit");
      show("table1", false);
      return true;
    }
    return false;
  }
  const std::string label = m.carriedLabel();
  if (!m.demandOpen(bubble.key)) return false;
  // Label and fruit names are copied out before any branch calls success, which parks the carried
  // copy.
  const std::string fruit = fruitAfter(label, "drag_");
  const std::string cut = fruitAfter(label, "drag_cut");
  if (label == "drag_cuttingboard" && bubble.key == "h_cuttingboard" && overlaps("cuttingboard")) {
    success();
    show("cuttingboard", true);
    m.playEffects("dooropen");
    if (auto* shelf = m.clip("shelf1")) shelf->gotoAndStop(1);
    send("tovi1", "normal");
    m.responseTime = 0;
    m.showHint("h_cutter");
  } else if (label == "drag_cutter" && bubble.key == "h_cutter" && overlaps("tovi1.tovihit")) {
    success();
    send("tovi1", "Expnormalcutter");
    m.responseTime = 0;
    // No bubble is shown after the knife: m.busy is cleared instead, and getOrder sets it again
    // when it draws a fruit.
    m.busy = false;
  } else if (!fruit.empty() && bubble.key == "h_" + fruit && overlaps("fruitpiece")) {
    success();
    send("fruitpiece", fruit);
    send("tovi1", "Expnormalcutter");
    m.responseTime = 0;
    m.showHint("h_cut" + fruit);
  } else if (!cut.empty() && bubble.key == "h_pick" + cut && overlaps("fruitplate")) {
    success();
    send("fruitplate." + cut, "cut");
    send("tovi1", "Expnormalcutter");
    m.responseTime = 0;
    // Must stay before checkComplete, which sets m.busy again on the fourth fruit. In the other
    // order the level would look free during the say-yes.
    m.busy = false;
    checkComplete();
  } else if (label == "drag_tray" && bubble.key == "h_tray" && overlaps("tray")) {
    success();
    m.playEffects("dooropen");
    if (auto* shelf = m.clip("shelf2")) shelf->gotoAndStop(1);
    show("tray", true);
    send("tovi1", "normal");
    m.responseTime = 0;
    m.showHint("h_mini");
  } else if (label == "drag_plate" && bubble.key == "h_mini" && overlaps("tray")) {
    success();
    send("plate1", "final");
    send("tovi1", "normal");
    m.responseTime = 0;
    m.showHint("h_stick");
  } else if (label == "drag_stick" && bubble.key == "h_stick" && overlaps("tovi1.tovihit")) {
    success();
    send("tovi1", "Expnormalstick");
    m.responseTime = 0;
    m.showHint("h_fruitbunch");
  } else if (label == "drag_fruitbunch" && bubble.key == "h_fruitbunch" &&
             overlaps("tovi1.tovihit")) {
    success();
    send("tovi1", "stickfruit");
    // No next demand is set here, as the stickfruit label carries the story on.
    m.responseTime = 0;
  } else if (label == "drag_glass" && bubble.key == "h_glass" && overlaps("tray")) {
    success();
    send("tovi1", "normal");
    show("glass1", true);
    m.responseTime = 0;
    // The bubble turns back as placed, by the fridge.
    if (auto* b = m.find("hint")) b->setScaleX(-b->scaleX());
    // The inner picture is flipped along with the bubble so that it is not mirrored: scales of 1
    // and 1 become -1 and -1, whose product is still 1.
    if (auto* demand = m.find("hint.hint")) demand->setScaleX(-demand->scaleX());
    m.setHintPos(225, 140);
    m.showHint("h_openfridge");
  } else if (label == "drag_chilli" && bubble.key == "h_chilli" && overlaps("tray")) {
    success();
    m.playEffects("fridgeclose");
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(1);
    send("tovi1", "hurray");
    show("chilli1", true);
    m.responseTime = 0;
  } else {
    return false;
  }
  return true;
}

// --- single taps ---

void Step3_Whiskit::clickActivity(const std::string& name) {
  // Handles taps that carry nothing. Each one needs its own demand open and the pointer really
  // over the instance, so a tap at the wrong time has no effect.
  if (name == "hitfridgedoor" && m.demandOpen("h_openfridge") && pointerOver("hitfridgedoor")) {
    takesTaps("hitfridgedoor", false);
    ++openFridge;
    success();
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(2);
    m.playEffects("fridgeopen");
    send("tovi1", "normal");
    // The fridge is opened twice under the same demand key, and the counter tells the visits
    // apart: at 1 Tovi is asked to go there, at 2 the chilli is wanted.
    m.showHint(openFridge == 1 ? "h_askfridge" : "h_chilli");
  } else if (name == "shelf1" && m.demandOpen("h_openshelfdoor") && pointerOver("shelf1")) {
    success();
    m.playEffects("dooropen");
    if (auto* shelf = m.clip("shelf1")) shelf->gotoAndStop(2);
    send("tovi1", "normal");
    m.showHint("h_cuttingboard");
  } else if (name == "shelf2" && m.demandOpen("h_openshelfdoor1") && pointerOver("shelf2")) {
    success();
    m.playEffects("dooropen");
    if (auto* shelf = m.clip("shelf2")) shelf->gotoAndStop(2);
    send("tovi1", "normal");
    m.showHint("h_tray");
  } else if (name == "water" && m.demandOpen("h_water") && pointerOver("water")) {
    success();
    if (auto* water = m.clip("water")) water->gotoAndStop(2);
    send("tovi1", "lookwater");
  } else if (name == "tovihit") {
    // The fruit in the demand picks her cutting label, such as "cutkiwi". Outside a cutting demand
    // the name is empty and the tap is dropped before anything changes.
    const std::string fruit = fruitAfter(m.hintLabel(), "h_cut");
    if (fruit.empty() || !m.demandOpen("h_cut" + fruit) || !pointerOver("tovi1.tovihit")) return;
    success();
    ++cutCount;
    send("tovi1", "cut" + fruit);
    for (const char* n : {"table1", "cuttingboard", "fruitpiece"}) show(n, false);
  }
}

}  // namespace whiskit
