// The kitchen's taps and rub: what a drop, a tap or a pick does at each
// stage of the meal. Each rule needs the pointing hand at its label or the
// bubble showing its request, so the stages come in one order only.

#include <string_view>

#include "games/common/levels/RuleTable.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"

namespace zorbo {

namespace {
using M = machinery::ActivityMachinery;

// What a served drop asks besides its copy, hit area and request: the
// pointing hand at a label, the copy itself over the area (not the pointer),
// and what else must hold.
struct ServedMore {
  // An empty hand skips the hand check. Rows do so when their request, or the pick that led to
  // them, already fixes the stage.
  std::string_view hand = {};
  bool overlaps = false;
  // A plain function pointer, so the conditions written in the table must capture nothing; null
  // means there is no further condition.
  bool (*also)(Kitchen_Zorbo&) = nullptr;
};
using ServedDrop = common::levels::Rule<Kitchen_Zorbo, ServedMore>;
}  // namespace

// --- drops: by the carried copy, the first rule that holds ---

bool Kitchen_Zorbo::drop(const std::string&) {
  // The argument is ignored; what counts is the copy being carried. Only "Dboth" and the labels of
  // "Dserve" are settled here, so the towel gives false and does its work in onMove instead.
  const std::string carried = carriedName();
  if (carried == "Dboth") {
    if (!m.pointerOver("hitBoth") || !m.handAt("putBoth_KT")) return false;
    m.removeDragObject();
    m.updateScoreBar();
    m.takesTaps("hitBoth", false);
    m.handTo1();
    m.to("alien", "normal");
    m.to("tovi2", "normal");
    // From here on the ladders and afterToviExp work on tovi2, no longer on the tovi that init
    // chose. Without this line, afterToviExp would read its label from a clip that pick has
    // blanked.
    m.currentBaby = m.clip("tovi2");
    m.setDemand("pickPlate", 7);
    return true;
  }
  // "Dserve." is seven characters long, so "Dserve.pizza" leaves "pizza", the label that serve()
  // gave the copy.
  if (carried.rfind("Dserve.", 0) == 0) return dropServed(carried.substr(7));
  return false;
}

// Looks the label up in one table, where a food may own several rows: pizza has three, one for
// each time it is carried. The hand, the request or the extra condition tells those rows apart, so
// a new row for a known food needs a check that does the same.
bool Kitchen_Zorbo::dropServed(const std::string& label) {
  // Static, so the rows below can name these two helpers without capturing them.
  static constexpr auto alienTo = [](Kitchen_Zorbo& l, const char* to) {
    if (auto* alien = l.m.clip("alien")) alien->gotoAndStop(to);
  };
  static constexpr auto done = [](Kitchen_Zorbo& l) {
    l.m.updateScoreBar();
    l.m.removeDragObject();
  };
  // clang-format off
  static constexpr ServedDrop kDrops[] = {
      {"plate", "", "", "hitTable", [](Kitchen_Zorbo& l) {
         // The one row with neither hand nor request: a plate can only be carried after the pick
         // at "pickPlate_KT". It brings out Fbutter, hidden since init, which then serves as the
         // plate for the foods that follow.
         l.m.handTo1();
         done(l);
         if (auto* plate = l.m.clip("Fbutter")) {
           plate->setVisible(true);
           plate->gotoAndStop("empty");
         }
         l.m.setDemand("foodPanel", 5);
       }, {.overlaps = true}},
      {"pizza", "", "", "hitOven", [](Kitchen_Zorbo& l) {
         // First trip of the pizza, from the panel into the oven. Picking it up put the hand at
         // "insideOven" and the oven at "open", the two things this row asks for. No demand is
         // set, because the next step is the tap on the oven door.
         l.resetHint();
         done(l);
         l.laughCnt = 0;
         l.m.to("oven", "openWithPizza");
         l.m.babyTo("normal");
         alienTo(l, "normal");
         l.m.to("hand1", "toCloseOven_KT");
       }, {.hand = "insideOven", .also = [](Kitchen_Zorbo& l) { return l.m.at("oven", "open"); }}},
      {"pizza", "", "", "hitTable", [](Kitchen_Zorbo& l) {
         // Second trip, baked, from the oven to the table. The oven stays at "open", so the
         // following door tap takes the branch for an empty oven.
         done(l);
         l.m.handTo1();
         l.resetHint();
         l.m.babyTo("normal");
         l.m.to("Fbutter", "pizza");
         l.m.to("hand1", "toCloseOven_KT");
       }, {.hand = "onTable_KT"}},
      {"pizza", "", "", "hitMouth", [](Kitchen_Zorbo& l) {
         // Third trip, from the table to the mouth. The label "throwOutFood" is what afterExp
         // looks for to dirty the mouth and ask for the towel.
         done(l);
         l.resetHint();
         l.m.handTo1();
         l.m.to("Fbutter", "empty");
         l.m.babyTo("normalLookAtAlien");
         alienTo(l, "throwOutFood");
         l.playEffects("alien_eat3");
       }, {.hand = "toMouth_KT"}},
      {"glass", "", "glasses", "hitGlass", [](Kitchen_Zorbo& l) {
         l.m.handTo1();
         done(l);
         l.resetHint();
         // One carried copy lays out both glasses, just as the pick hid both in the kitchen.
         for (const char* glass : {"glass1", "glass2"})
           if (auto* g = l.m.clip(glass)) g->gotoAndStop(1);
         l.m.babyTo("normal");
         l.m.setDemand("askJuice", l.m.waitTime);
       }, {.hand = "putGlasses_KT", .overlaps = true}},
      {"juice", "", "juice", "hitTovi2", [](Kitchen_Zorbo& l) {
         // The table and tovi2 trade places for the length of the animation; afterToviExp trades
         // them back when it sees "juiceAnim", and asks for the first glass.
         done(l);
         l.resetHint();
         l.m.babyTo("juiceAnim");
         l.swap("tovi2", "table");
         l.m.to("glass1", "blank");
         l.m.to("glass2", "blank");
       }},
      {"juiceGlass", "", "juiceGlass", "hitMouth", [](Kitchen_Zorbo& l) {
         // The two juiceGlass rows share copy and request, and alienTurn decides between them. The
         // demand "pickJuiceGlass" sets it, so the first glass goes only to the alien; clearing it
         // here sends the second only to tovi2.
         l.alienTurn = false;
         done(l);
         alienTo(l, "juiceDrink");
         l.m.babyTo("normalLookAtAlien");
         l.resetHint();
         l.m.setDemand("toviAskJuice", 10);
       }, {.also = [](Kitchen_Zorbo& l) { return l.alienTurn; }}},
      {"juiceGlass", "", "juiceGlass", "hitTovi2", [](Kitchen_Zorbo& l) {
         done(l);
         l.m.babyTo("drinkJuice");
         l.resetHint();
         // The table's taps were switched off when the glasses were first asked for.
         l.m.takesTaps("hitTable", true);
       }, {.also = [](Kitchen_Zorbo& l) { return !l.alienTurn; }}},
      {"chocolate", "", "chocolate", "hitMouth", [](Kitchen_Zorbo& l) {
         done(l);
         l.resetHint();
         alienTo(l, "chocolateAnim");
         l.m.babyTo("normalLookAtAlien");
       }, {.overlaps = true}},
      {"butter", "", "", "hitTable", [](Kitchen_Zorbo& l) {
         // Starts the chain butterAnim, butterEating, throwAway, which afterButterAnim and then
         // afterExp carry on. Both count on this swap when they change the drawing order again.
         l.m.handTo1();
         done(l);
         l.resetHint();
         if (auto* plate = l.m.clip("Fbutter")) plate->gotoAndStop(1);
         l.swap("alien", "table");
         alienTo(l, "butterAnim");
         l.m.babyTo("normalLookAtAlien");
       }, {.hand = "onTable_KT"}},
      {"spreadCheese", "", "", "hitDustbin", [](Kitchen_Zorbo& l) {
         l.m.handTo1();
         done(l);
         // The pick hid the dust, so it appears only once the cheese lands. The next demand comes
         // from afterDustbinActivity, not from here.
         if (auto* dust = l.m.clip("dustbin.dust")) {
           dust->setVisible(true);
           dust->gotoAndPlay(2);
         }
         l.resetHint();
         l.m.babyTo("normal");
       }, {.hand = "toDustbin_KT",
           .also = [](Kitchen_Zorbo& l) { return l.m.atFrame("dustbin", 2); }}},
      {"jelly", "", "", "hitTable", [](Kitchen_Zorbo& l) {
         // Jelly is carried twice under one label. This row is for the trip from the fridge, told
         // by the open fridge and the bubble's "jelly"; the next is for the trip to the alien,
         // told by "jelly2".
         l.m.handTo1();
         done(l);
         l.resetHint();
         l.m.show("Fjelly", true);
         l.m.show("Fbutter", false);
         l.m.setDemand("closeFridge", l.m.waitTime);
         l.genCnt = 0;
         alienTo(l, "normal");
         l.m.babyTo("normal");
       }, {.hand = "onTable_KT",
           .also = [](Kitchen_Zorbo& l) {
             return l.m.atFrame("fridge", 2) && l.m.at("hint.hint", "jelly");
           }}},
      {"jelly", "", "", "hitAlienFace", [](Kitchen_Zorbo& l) {
         l.m.handTo1();
         done(l);
         l.resetHint();
         alienTo(l, "eatingJelly");
         l.playEffects("alien_eat");
         l.m.babyTo("normalLookAtAlien");
       }, {.hand = "jellyGiveToAlien_KT",
           .also = [](Kitchen_Zorbo& l) { return l.m.at("hint.hint", "jelly2"); }}},
      {"donut", "", "", "hitTable", [](Kitchen_Zorbo& l) {
         // The plate stays hidden while "donutAnim" runs; afterDonutActivity shows it again and
         // undoes the swap.
         l.m.handTo1();
         done(l);
         l.m.show("Fbutter", false);
         l.resetHint();
         l.swap("alien", "table");
         alienTo(l, "donutAnim");
         l.m.babyTo("normalLookAtAlien");
       }, {.hand = "onTable_KT", .overlaps = true}},
      {"donut", "", "", "hitAlienFace", [](Kitchen_Zorbo& l) {
         l.m.takesTaps("hitAlienFace", false);
         l.m.handTo1();
         done(l);
         alienTo(l, "holdDonut");
         l.m.babyTo("normalLookAtAlien");
         // Cleared before "thinkAbtDonut" opens its bubble, so that actHint starts neither ladder
         // while the alien is only thinking.
         l.isAlienHint = false;
         l.m.setDemand("thinkAbtDonut", 9);
       }, {.hand = "donutsGiveToAlien_KT"}},
  };
  // clang-format on
  return common::levels::applyFirst(*this, kDrops, [&](const ServedDrop& drop) {
    // All checks must pass. With a pizza carried and the hand at "onTable_KT", the oven row fails
    // on its hand, the table row passes if the pointer is over hitTable, and the mouth row is
    // never reached.
    if (label != drop.copy) return false;
    if (!drop.more.hand.empty() && !m.handAt(drop.more.hand)) return false;
    if (!(drop.more.overlaps ? m.copyOverlaps(drop.hit) : m.pointerOver(drop.hit))) return false;
    if (!drop.demand.empty() && !m.bubbleAsks(drop.demand)) return false;
    return !drop.more.also || drop.more.also(*this);
  });
}

// --- single taps, while nothing is carried ---

bool Kitchen_Zorbo::clickActivity(const std::string& name) {
  // Also keeps two uses of "insideOven" apart: while the raw pizza is carried to that label, a tap
  // on the oven must not count as opening it after baking.
  if (m.dragObject) return false;
  if (name == "hitOvenDoor" && m.handAt("toCloseOven_KT") && m.at("oven", "openWithPizza")) {
    m.handTo1();
    m.updateScoreBar();
    m.to("oven", "pizzaInside");
    playEffects("ovenDoorOpen");
    // The order of the two swaps matters. With dustbin, juice and panel at places 1, 2 and 3, the
    // first gives 3, 2, 1 and the second 3, 1, 2, so the panel ends in the juice's old place.
    swap("dustbin", "ovenButton");
    swap("juice", "ovenButton");
    if (auto* panel = m.clip("ovenButton")) panel->gotoAndPlay(2);
  } else if (name == "hitOvenDoor" && m.handAt("toCloseOven_KT") && m.at("oven", "open")) {
    // The same door and hand as above, but the oven is empty because the baked pizza is on the
    // table. The request "pizza" set here is therefore met from the table, not from the panel.
    m.handTo1();
    m.updateScoreBar();
    if (auto* oven = m.clip("oven")) oven->gotoAndStop(1);
    playEffects("ovenDoorOpen");
    laughCnt = 0;
    m.to("alien", "feedAnim");
    m.setDemand("pizza", m.waitTime);
  } else if (name == "hitOvenON" && m.handAt("ovenON_KT") && m.at("ovenButton", "mid")) {
    m.updateScoreBar();
    m.handTo1();
    if (auto* lamp = m.clip("ovenButton.panel")) lamp->gotoAndStop(2);
    m.to("tovi2", "normalLookAtAlien");
    m.to("alien", "waitingAnim");
    // Nothing more can be tapped on the panel until the countdown ends, since that is what moves
    // the hand to "ovenOFF_KT".
    timerActivity();
  } else if (name == "hitOvenON" && m.handAt("ovenOFF_KT") && m.at("ovenButton", "mid")) {
    m.updateScoreBar();
    m.handTo1();
    if (auto* lamp = m.clip("ovenButton.panel")) lamp->gotoAndStop(1);
    if (auto* panel = m.clip("ovenButton")) panel->gotoAndPlay("disappear");
    swap("ovenButton", "dustbin");
    m.to("tovi2", "normal");
  } else if (name == "hitOven" && m.handAt("insideOven")) {
    m.handTo1();
    m.to("oven", "openWithPizza");
    playEffects("ovenDoorOpen");
    m.updateScoreBar();
    m.setDemand("pickPizza", 7);
  } else if (name == "hitFreez" && m.handAt("toOpenFridge")) {
    m.takesTaps("hitFreez", false);
    m.handTo1();
    m.updateScoreBar();
    playEffects("fridgeClose");
    // Frame 2 is the open fridge and frame 1 the closed one; taking the jelly, laying it down and
    // closing the door all test for frame 2.
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(2);
    m.takesTaps("hitfridgeJelly", true);
    swap("fridge", "oven");
    m.setDemand("askJelly", 5);
  } else if (name == "hitCloseFridge" && m.handAt("toCloseFridge_KT") && m.atFrame("fridge", 2)) {
    m.handTo1();
    m.updateScoreBar();
    playEffects("fridgeClose");
    if (auto* fridge = m.clip("fridge")) fridge->gotoAndStop(1);
    swap("oven", "fridge");
    m.takesTaps("hitCloseFridge", false);
    m.setDemand("playJellyAnim", 5);
  } else if (name == "hitAlienFace" && m.handAt("clickAlien_KT")) {
    m.handTo1();
    m.updateScoreBar();
    // Brings a change of drawing order that afterExp takes back when the alien's animation ends.
    swap("alien", "table");
    m.show("Fjelly", false);
    m.to("alien", "jellyAnim");
    m.babyTo("normalLookAtAlien");
    m.takesTaps("hitAlienFace", false);
  } else {
    return false;
  }
  return true;
}

// --- picks ---

// Carries `Dserve` showing `label`, with the click of a pick.
void Kitchen_Zorbo::serve(std::string_view label) {
  playEffects("click");
  // The label must equal the first field of a row in kDrops, or the copy can never be dropped
  // anywhere.
  if (auto* copy = m.clip("Dserve")) copy->gotoAndStop(std::string(label));
  m.attachDragObject("Dserve", "");
}

bool Kitchen_Zorbo::pick(const std::string& name) {
  // The panel stands at frame 2 while it slides in and is put back to 1 by afterFoodPanelAppear,
  // so no food can be taken from it in between.
  const bool panelReady = m.atFrame("foodPanel", 1);
  auto* alien = m.clip("alien");
  if (name == "hitTovi" && m.handAt("pickBoth_KT")) {
    resetHint();
    M::stopAllEffects();
    m.takesTaps("hitTovi", false);
    // The carried copy stands in for both clips, so they are blanked; the drop then shows the pair
    // as alien and tovi2.
    m.to("alien1", "blank");
    m.to("tovi", "blank");
    m.to("hand1", "putBoth_KT");
    m.attachDragObject("Dboth", "");
  } else if (name == "hitPlate" && m.handAt("pickPlate_KT")) {
    m.takesTaps("hitPlate", false);
    serve("plate");
    if (auto* plate = m.clip("kitchen.p1")) plate->gotoAndStop(2);
    m.to("hand1", "onTable_KT");
  } else if (name == "pizza" && panelReady && m.bubbleAsks("pizza")) {
    serve("pizza");
    m.to("foodPanel.pizza", "empty");
    laughCnt = 0;
    m.takesTaps("pizza", false);
    m.to("hand1", "insideOven");
    m.to("oven", "open");
    playEffects("fridgeOpen");
  } else if (name == "hitOven" && m.bubbleAsks("pizzaFromOven")) {
    m.takesTaps("hitOven", false);
    serve("pizza");
    m.to("oven", "open");
    m.to("hand1", "onTable_KT");
  } else if (name == "hitTable" && m.bubbleAsks("pizza") && afterBakingInOven) {
    serve("pizza");
    m.to("hand1", "toMouth_KT");
    m.to("Fbutter", "empty");
  } else if (name == "towel" && m.bubbleAsks("towel")) {
    playEffects("click");
    m.attachDragObject("Dtowel2", "");
    m.babyTo("normal");
    m.responseTime = 0;
    resetHint();
    if (auto* towel = m.clip("towel")) towel->gotoAndStop(2);
    // Rubbing has no effect until this demand has changed the bubble to "cleanMouth", which
    // towelRub asks for.
    m.setDemand("cleanWithTowel", 5);
  } else if (name == "hitGlass2" && m.bubbleAsks("glasses") && m.handAt("pickGlass_KT")) {
    m.takesTaps("hitGlass", false);
    serve("glass");
    m.show("kitchen.g1", false);
    m.show("kitchen.g2", false);
    m.to("hand1", "putGlasses_KT");
  } else if (name == "juice" && m.bubbleAsks("juice")) {
    serve("juice");
    if (auto* jug = m.clip("juice")) jug->gotoAndStop(2);
  } else if ((name == "glass1" || name == "glass2") && m.bubbleAsks("juiceGlass") &&
             m.at(name, "end")) {
    auto* glass = m.clip(name);
    // Leaving the label "end" also keeps this glass from being picked a second time, while the
    // other can still be taken.
    glass->gotoAndStop("blank");
    serve("juiceGlass");
    currentGlass = glass;
  } else if (name == "chocolate" && m.bubbleAsks("chocolate")) {
    serve("chocolate");
    m.to("chocolate", "blank");
  } else if (name == "butter" && panelReady && m.bubbleAsks("butter")) {
    serve("butter");
    m.to("foodPanel.butter", "empty");
    laughCnt = 0;
    m.to("hand1", "onTable_KT");
  } else if (name == "spreadedCheese" && m.bubbleAsks("cheeseDust")) {
    serve("spreadCheese");
    if (auto* cheese = m.clip("spreadedCheese")) cheese->gotoAndStop(2);
    playEffects("dustbinOpen");
    // The open bin is a condition of the drop, so it has to be opened while the cheese is being
    // picked up.
    if (auto* bin = m.clip("dustbin")) bin->gotoAndStop(2);
    m.show("dustbin.dust", false);
    m.to("hand1", "toDustbin_KT");
  } else if (name == "hitfridgeJelly" && m.atFrame("fridge", 2) && m.bubbleAsks("jelly")) {
    m.takesTaps("hitfridgeJelly", false);
    serve("jelly");
    if (auto* jelly = m.clip("fridge.jelly")) jelly->gotoAndStop(2);
    m.to("hand1", "onTable_KT");
  } else if (name == "hitTable" && m.bubbleAsks("jelly2")) {
    // Tapping the alien for "jellyAnim" had switched this area off, and the jelly is now to be
    // dropped on it.
    m.takesTaps("hitAlienFace", true);
    serve("jelly");
    if (auto* jelly = m.clip("Fjelly")) jelly->gotoAndStop(2);
    m.to("hand1", "jellyGiveToAlien_KT");
  } else if (name == "donut" && panelReady && m.bubbleAsks("donut")) {
    serve("donut");
    m.to("foodPanel.donut", "empty");
    laughCnt = 0;
    m.to("hand1", "onTable_KT");
  } else if (name == "hitHeadDonut" && m.handAt("clickDonut_KT")) {
    m.takesTaps("hitHeadDonut", false);
    serve("donut");
    // The donut has left the alien's head for the hand, so the label "normalWithDonut" no longer
    // fits.
    if (alien) alien->gotoAndStop("normal");
    m.to("hand1", "donutsGiveToAlien_KT");
  } else {
    return false;
  }
  return true;
}

// --- the towel's rub ---

void Kitchen_Zorbo::onMove(engine::MouseEvent&) {
  if (M::stopsHere()) return;
  if (carriedName() == "Dtowel2") towelRub();
}

// Every fifth move over the mouth wipes the dirt one frame on; the mouth is
// clean once the dirt shows its label "end".
void Kitchen_Zorbo::towelRub() {
  if (!m.at("alien", "dirtyMouth") || !m.bubbleAsks("cleanMouth")) return;
  auto* dirt = m.clip("alien.alien.dirt");
  if (!dirt) return;
  if (m.pointerOver("hitMouth")) {
    m.toviHintCalled = false;
    ++waterTimer;
    m.babyTo("normal");
    // Only moves over the mouth count, and the count survives leaving it: three moves, a trip away
    // and two more still wipe one frame.
    if (waterTimer == 5) {
      waterTimer = 0;
      dirt->nextFrame();
    }
  }
  if (dirt->currentLabel() != "end") return;
  m.updateScoreBar();
  m.removeDragObject();
  if (auto* towel = m.clip("towel")) towel->gotoAndStop(1);
  // Ends the block on the glasses that the demand "cleanMouth" set up.
  m.takesTaps("hitGlass", true);
  resetHint();
  m.to("alien", "normal");
  m.setDemand("pickGlass", 5);
}

}  // namespace zorbo
