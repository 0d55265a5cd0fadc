/*
 * Runs Level 2, where two bubbles ask for things: "hint" for the heroine and "mhint" for mom.
 * specialPick and drop carry a copy from its source to its target, clickActivity answers demands
 * met by a tap, and setHand points the hand from both bubbles and the copy. Some steps have no
 * bubble and use the hand's frame itself as their state, such as 15 for the door and 25 for the
 * strawberry, so the order of hand changes matters. Snack orders run beside this: scheduler counts
 * down, getOrder draws one, and checkComplete ends them after the third.
 */
#include "games/crumpla/levels/Step2_Crumpla.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/RuleTable.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/machinery/SpecialPick.h"

namespace crumpla {

namespace {

using SC = SoundController_Crumpla;

// clang-format off
constexpr machinery::Cue kCues[] = {
    {"boil", SC::SOUND_BOIL},           {"momlaugh", SC::SOUND_MOMLAUGH},
    {"sayyes", SC::SOUND_YES},          {"sayno", SC::SOUND_NO},
    {"shock", SC::SOUND_SHOCK},         {"cookieeat", SC::SOUND_COOKIEEAT},
    {"dooropen", SC::SOUND_DOOROPEN},   {"doorclose", SC::SOUND_DOORCLOSE},
    {"pour", SC::SOUND_POUR},           {"drink", SC::SOUND_DRINK},
    {"smell", SC::SOUND_SMELL},         {"yipee", SC::SOUND_YIPEE},
    {"lick", SC::SOUND_LICK},           {"thanks", SC::SOUND_THANKS},
};

// Matched against the "hint" bubble only, while the table below is matched against "mhint". A
// demand entered in the wrong table would not move the hand.
constexpr std::pair<std::string_view, int> kHeroineHands[] = {
    {"h_tovi", 7},   {"h_sugar", 9},      {"h_tovi1", 10},  {"h_pot", 10},    {"h_tovi3", 10},
    {"h_wafer", 18}, {"h_ant", 19},       {"h_momtovi", 22}, {"h_magnifier", 29},
    {"h_tovi2", 30}, {"h_sieve", 31},
};
constexpr std::pair<std::string_view, int> kMomHands[] = {
    {"h_hibbiscus", 5}, {"h_mom", 6},      {"h_mom1", 23},   {"h_cakepop", 26}, {"h_cupcake", 27},
    {"h_cookies", 28},  {"h_tpot", 32},    {"h_ready", 32},  {"h_asktpot", 33}, {"h_tabletray", 34},
    {"h_cookie", 36},   {"h_spoon", 37},   {"h_teapot", 38},
};

// The carried copy's hand frame under a demand of a bubble; `open`: the
// bubble must be visible too.
constexpr machinery::CopyHand kCopyHands[] = {
    {"Dsieve", "hint", "h_sieve", true, 4},         {"Dtpot", "mhint", "h_tpot", true, 6},
    {"Dhibbiscus", "mhint", "h_hibbiscus", true, 6}, {"Dbaby", "hint", "h_tovi", false, 8},
    {"Dbaby", "hint", "h_tovi2", false, 8},          {"Dsugar", "hint", "h_sugar", true, 10},
    {"Dmom", "mhint", "h_mom", false, 14},           {"Dwafer", "hint", "h_wafer", true, 1},
    {"Dmagnifier", "hint", "h_magnifier", true, 1},  {"Dant", "hint", "h_ant", true, 10},
    {"Dbaby", "hint", "h_tovi1", false, 20},         {"Dbaby", "hint", "h_momtovi", false, 21},
    {"Dspoon", "mhint", "h_spoon", true, 23},        {"Dmom", "mhint", "h_mom1", false, 24},
    {"Dbaby", "hint", "h_tovi3", false, 7},          {"Dcookies", "mhint", "h_cookies", true, 33},
    {"Dcupcake", "mhint", "h_cupcake", true, 33},    {"Dcakepop", "mhint", "h_cakepop", true, 33},
    {"Dtraycookies", "mhint", "h_cookie", true, 33}, {"Dtabletray", "mhint", "h_tabletray", true, 35},
    {"Dteapot1", "mhint", "h_teapot", true, 39},
};

// A tip for the object called name: label is where the "tool" clip is sent, x and y are where it
// is placed. Name and label may differ, as with "hibbiscus" and "hibiscus".
struct Tip {
  std::string_view name, label;
  double x, y;
};
constexpr Tip kTips[] = {
    {"sugar", "sugar", 310, 385},       {"hibbiscus", "hibiscus", 465, 400},
    {"wafer", "wafers", 645, 380},      {"bread", "bread", 590, 325},
    {"cakepop", "cakepop", 136, 150},   {"cupcake", "cupcake", 183, 190},
    {"cookies", "cookies", 258, 190},
};
// clang-format on

}  // namespace

Step2_Crumpla::Step2_Crumpla() : LevelHost(machinery::kLevel2Params, kCues) {}

void Step2_Crumpla::onMove(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  strng = target ? target->name() : std::string();
  // While something is carried or isClickable is set, no tip is looked up and the tool is parked.
  // Otherwise, over "sugar", the tool takes that label, goes to 310, 385 and the method returns
  // before the parking line.
  if (!m.dragObject && !m.isClickable) {
    for (const Tip& tip : kTips) {
      if (strng != tip.name) continue;
      m.to("tool", std::string(tip.label));
      m.moveTo("tool", tip.x, tip.y);
      return;
    }
  }
  // Reached whenever no tip applies; the tool is moved far off to the left instead of being
  // hidden.
  if (auto* tool = m.find("tool")) tool->setX(-1000);
}

void Step2_Crumpla::setInitState() {
  for (const char* name : {"tovi2", "tovi3", "tovi4", "mom2", "mom3", "scube"}) m.to(name, "blank");
  for (const char* name : {"placetovi1", "placetovi2", "placetovi3", "placemom2", "placemom3",
                           "pickant", "placetray", "placeteapot"})
    m.takesTaps(name, false);
  for (const char* name : {"tray", "traycupcake", "traycookies", "traypop", "teapot", "hibbiscus1"})
    m.show(name, false);
  // Refilled at each start, because getOrder removes what it draws and so asks for each snack
  // once.
  orderArray = {"h_cookies", "h_cakepop", "h_cupcake"};
  m.currentBaby = clip("tovi1");
  m.responseTime = 0;
  showMHint("h_hibbiscus");
  // The level's own clips first advance on its second tick, so the opening
  // bubble goes straight to its "end", whose action points the hand; it rests
  // there on the level's first tick as the opening request asks.
  if (auto* b = clip("mhint")) b->gotoAndStop("end");
  m.to("tovi1", "applyjam");
  m.toFrame("bread", 2);
  playEffects("boil");
}

void Step2_Crumpla::showMHint(const std::string& label) {
  m.openNow("mhint", label);
  // This demand also poses mom2 and tovi2. Opening the bubble directly through the machinery would
  // leave both rigs as they were.
  if (label == "h_strawberry") {
    m.to("mom2", "looktovi");
    m.to("tovi2", "askmom");
  }
}

// --- snack orders ---

void Step2_Crumpla::scheduler() {
  // While busy the countdown stands still, so no new order can come up during the current one.
  if (busy) return;
  // orderTime counts down to 0, fires once and then rests at -1, where neither branch applies. Set
  // to 2, it needs two calls to reach 0, and the third call asks for the order.
  if (orderTime > 0) {
    --orderTime;
  } else if (orderTime == 0) {
    orderTime = -1;
    if (totalToyCount < 4) getOrder();
  }
}

// Draws without replacement: the index is the draw times the number of snacks left, rounded down.
// With all three left, a draw of 0.5 gives 1.5 and so index 1, which is h_cakepop, leaving
// h_cookies and h_cupcake. Setting busy then holds the scheduler until it is cleared. An empty
// list changes nothing.
void Step2_Crumpla::getOrder() {
  if (orderArray.empty()) return;
  const double draw = engine::Runtime::current().random().next();
  const auto index = static_cast<std::size_t>(draw * static_cast<double>(orderArray.size()));
  currentDemand = orderArray[std::min(index, orderArray.size() - 1)];
  orderArray.erase(orderArray.begin() + static_cast<std::ptrdiff_t>(index));
  busy = true;
  showMHint(currentDemand);
}

void Step2_Crumpla::checkComplete() {
  ++totalToyCount;
  // The third snack sets busy again, so scheduler asks for nothing more while tovi1 goes to
  // "lick".
  if (totalToyCount == 3) {
    busy = true;
    m.to("tovi1", "lick");
  }
}

// --- successes ---

void Step2_Crumpla::success() {
  m.handTo(1);
  m.updateScoreBar();
}

// Without a hand clip this gives 0, which matches none of the frames tested in this class, so the
// steps that depend on the hand do not start.
int Step2_Crumpla::handFrame() const {
  const engine::MovieClip* hand = m.clip("hand");
  return hand ? hand->currentFrame() : 0;
}

bool Step2_Crumpla::drop(const std::string& copy) {
  using Row = common::levels::Rule<Step2_Crumpla>;
  static constexpr auto restart = [](Step2_Crumpla& l) { l.m.responseTime = 0; };
  // Unlike Level 1, the common part of a drop neither hides a bubble nor clears toviHintCalled, so
  // the rows do that themselves where they need it. The rows for "mhint" leave the flag alone.
  static constexpr auto flagOff = [](Step2_Crumpla& l) { l.m.toviHintCalled = false; };
  // Mom puts a snack on the tray.
  static constexpr auto snack = [](Step2_Crumpla& l, const char* label) {
    // Shared by the three snack rows, which differ only in the label mom2 is sent to; tovi1 and
    // the things around the stove are cleared from the scene meanwhile.
    auto& m = l.m;
    m.show("mhint", false);
    m.to("mom2", label);
    m.to("tovi1", "blank");
    for (const char* n : {"gas", "tray", "teapot"}) m.show(n, false);
  };
  // Tovi put down at `place`, as `who`, who takes `label`.
  static constexpr auto seat = [](Step2_Crumpla& l, const char* place, const char* who,
                                  const char* label) {
    // Closes the place that specialPick opened and makes the rig in the new seat currentBaby. The
    // bubble needs no hiding, since the pick has done that. For h_tovi3 this closes placetovi1 and
    // sends tovi1 to "normal".
    l.m.takesTaps(place, false);
    flagOff(l);
    l.m.currentBaby = l.clip(who);
    l.m.to(who, label);
  };
  // The strawberries ask for no bubble: they need the hand at 25.
  static constexpr Row kRows[] = {
      {"Dhibbiscus", "mhint", "h_hibbiscus", "mom1.momhit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("mhint", false);
         m.to("mom1", "dropleaf");
         m.show("flame", false);
         m.toFrame("gas", 2);
         m.to("bowl", "blank");
       }},
      {"Dtpot", "mhint", "h_tpot", "mom1.momhit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("mhint", false);
         m.to("mom1", "droptea");
         m.toFrame("gas", 2);
         m.to("teapot", "blank");
       }},
      {"Dcookies", "mhint", "h_cookies", "mom2.momhit",
       [](Step2_Crumpla& l) { snack(l, "placecookies"); }},
      {"Dcupcake", "mhint", "h_cupcake", "mom2.momhit",
       [](Step2_Crumpla& l) { snack(l, "placecupcake"); }},
      {"Dcakepop", "mhint", "h_cakepop", "mom2.momhit",
       [](Step2_Crumpla& l) { snack(l, "placecakepop"); }},
      {"Dtabletray", "mhint", "h_tabletray", "placetray",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.takesTaps("placetray", false);
         m.show("mhint", false);
         m.show("tray", true);
         l.showMHint("h_ready");
       }},
      {"Dtraycookies", "mhint", "h_cookie", "mom2.momhit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("mhint", false);
         m.to("mom2", "givecookie");
       }},
      {"Dspoon", "mhint", "h_spoon", "mom3.momhit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("mhint", false);
         m.to("mom3", "mixing");
         m.show("mombowl", false);
         m.show("momtable", false);
         m.toFrame("scube", 2);
       }},
      {"Dteapot1", "mhint", "h_teapot", "placeteapot",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.takesTaps("placeteapot", false);
         m.show("mhint", false);
         m.show("teapot", true);
         // The demand passes from mom's bubble to the heroine's, which is moved before it opens on
         // h_sieve.
         m.moveTo("hint", 700, 143);
         l.showHint("h_sieve");
       }},
      {"Dsugar", "hint", "h_sugar", "tovi2.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         m.to("bowl", "blank");
         m.show("gas", false);
         m.show("flame", false);
         m.to("tovi2", "dropsugar");
         restart(l);
       }},
      {"Dwafer", "hint", "h_wafer", "tovi2.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         flagOff(l);
         m.to("tovi2", "eatwafer");
         m.to("mom1", "think");
         l.showMHint("momthink");
       }},
      {"Dmagnifier", "hint", "h_magnifier", "tovi2.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         flagOff(l);
         m.to("tovi2", "magnifier");
         m.toFrame("scube", 3);
       }},
      {"Dant", "hint", "h_ant", "tovi2.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         flagOff(l);
         m.to("tovi2", "Expnormalant");
         restart(l);
         m.showHint("h_tovi1");
       }},
      {"Dsieve", "hint", "h_sieve", "tovi1.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         flagOff(l);
         m.to("tovi1", "dropsieve");
       }},
      {"Dbaby", "hint", "h_tovi", "placetovi2",
       [](Step2_Crumpla& l) {
         seat(l, "placetovi2", "tovi2", "lookmom");
         l.m.to("mom1", "talk");
         l.m.to("hint.hint", "blank");
       }},
      {"Dbaby", "hint", "h_tovi1", "placetovi3",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.takesTaps("placetovi3", false);
         m.show("hint", false);
         m.to("hint.hint", "blank");
         flagOff(l);
         m.currentBaby = l.clip("tovi3");
         m.to("tovi3", "dropant");
       }},
      {"Dbaby", "hint", "h_momtovi", "placetovi4",
       [](Step2_Crumpla& l) {
         seat(l, "placetovi4", "tovi4", "normal");
         // By now drop has put the hand at 1, so this frame stays. It is what lets clickActivity
         // accept a tap on the door, which has no bubble.
         l.m.handTo(15);  // the door
       }},
      {"Dbaby", "hint", "h_tovi2", "placetovi2",
       [](Step2_Crumpla& l) {
         seat(l, "placetovi2", "tovi2", "Expnormalsberry");
         restart(l);
         l.m.moveTo("mhint", 290, 167);
         l.showMHint("h_strawberry");
       }},
      {"Dbaby", "hint", "h_tovi3", "placetovi1",
       [](Step2_Crumpla& l) {
         seat(l, "placetovi1", "tovi1", "normal");
         restart(l);
         l.m.moveTo("mhint", 290, 167);
         l.showMHint("h_tabletray");
       }},
      {"Dmom", "mhint", "h_mom", "placemom3",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.takesTaps("placemom3", false);
         m.to("mom3", "normal");
         m.moveTo("mhint", 423, 110);
         l.showMHint("h_spoon");
       }},
      {"Dmom", "mhint", "h_mom1", "placemom2",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.takesTaps("placemom2", false);
         m.to("mom2", "think");
       }},
      {"Dstrawberry", "", "", "tovi4.tovihit",
       [](Step2_Crumpla& l) {
         auto& m = l.m;
         m.show("hint", false);
         flagOff(l);
         m.to("tovi4", "Expnormalsberry");
         restart(l);
         m.toFrame("door", 1);
         l.playEffects("doorclose");
         m.moveTo("hint", 350, 125);
         m.showHint("h_tovi2");
       }},
  };
  // Their picks hide the bubble, so only its "end" label can still be tested; the other copies
  // that have a bubble need it visible.
  const bool carriedSelf = copy == "Dbaby" || copy == "Dmom";
  const Row* row = common::levels::firstRule(kRows, [&](const Row& r) {
    if (copy != r.copy) return false;
    const std::string bubble(r.bubble);
    // An empty bubble marks the strawberry row. Its demand is the hand at 25, a frame that setHand
    // gives only while Dstrawberry is carried.
    if (bubble.empty()) {
      if (handFrame() != 25) return false;
    } else if (carriedSelf ? !m.hintAtEnd(r.demand, bubble.c_str())
                           : !m.bubbleOpen(r.demand, bubble.c_str())) {
      return false;
    }
    return m.copyHits(std::string(r.hit));
  });
  if (!row) return false;
  // The order matters: the copy is removed only after the hit test, success puts the hand at 1,
  // and the effect comes last so that a hand frame or bubble it sets is kept.
  m.removeDragObject();
  success();
  row->effect(*this);
  return true;
}

void Step2_Crumpla::clickActivity(const std::string& name) {
  if (name == "tovihit") {
    // Frame 16 is a demand without a bubble, met by a tap on tovi4. While it stands, a tap
    // elsewhere returns at once and h_pot is not considered.
    if (handFrame() == 16) {
      if (!m.pointerIn("tovi4.tovihit")) return;
      m.toviHintCalled = false;
      m.to("tovi4", "doggo");
      success();
    } else if (m.bubbleOpen("h_pot") && m.pointerIn("tovi2.tovihit")) {
      m.show("hint", false);
      m.toviHintCalled = false;
      m.show("gas", false);
      m.show("flame", false);
      m.to("bowl", "blank");
      m.to("tovi2", "dropsberry");
      success();
    }
  } else if (name == "door" && handFrame() == 15 && m.pointerIn("door")) {
    // The tap uses up frame 15, since success puts the hand at 1; a second tap on the door then
    // finds no match.
    m.toviHintCalled = false;
    m.to("tovi4", "dogcome");
    m.toFrame("door", 2);
    playEffects("dooropen");
    success();
  } else if (name == "bowl" && m.bubbleOpen("h_ready", "mhint") && m.pointerIn("bowl")) {
    m.show("mhint", false);
    m.to("mom2", "looktea");
    m.toFrame("bowl", 6);
    success();
  } else if (name == "momhit" && m.bubbleOpen("h_asktpot", "mhint") && m.pointerIn("mom2.momhit")) {
    m.show("mhint", false);
    m.to("mom2", "gogas");
    playEffects("appear");
    success();
  }
}

bool Step2_Crumpla::specialPick(const std::string& name) {
  using Row = common::levels::Rule<Step2_Crumpla, common::levels::Pickup>;
  static constexpr auto away = [](Step2_Crumpla& l, const char* who) {
    // Besides being blanked, the rig is moved to x -300, so that it and its children leave the
    // place where it sat.
    l.m.to(who, "blank");
    if (auto* o = l.m.find(who)) o->setX(-300);
  };
  // By the name tapped ("hit"): the copy picked up.
  // clang-format off
  static constexpr Row kRows[] = {
      {"Dbaby", "hint", "h_tovi", "tovihit", [](Step2_Crumpla& l) {
         // The Dbaby and Dmom rows each hide the bubble, blank the old rig and open one place.
         // Here that is placetovi2, the target that the drop row for h_tovi expects and closes
         // again.
         l.m.show("hint", false);
         l.m.to("tovi1", "blank");
         l.m.takesTaps("placetovi2", true);
       }},
      {"Dbaby", "hint", "h_tovi1", "tovihit", [](Step2_Crumpla& l) {
         l.m.show("hint", false);
         l.m.to("tovi2", "blank");
         l.m.takesTaps("placetovi3", true);
       }, {.copyFrame = 2}},
      {"Dbaby", "hint", "h_momtovi", "tovihit", [](Step2_Crumpla& l) {
         l.m.show("hint", false);
         away(l, "tovi3");
         l.m.takesTaps("placetovi4", true);
       }, {.copyFrame = 1}},
      {"Dbaby", "hint", "h_tovi2", "tovihit", [](Step2_Crumpla& l) {
         l.m.show("hint", false);
         away(l, "tovi4");
         l.m.takesTaps("placetovi2", true);
       }, {.copyFrame = 3}},
      {"Dbaby", "hint", "h_tovi3", "tovihit", [](Step2_Crumpla& l) {
         l.m.show("hint", false);
         away(l, "tovi2");
         l.m.takesTaps("placetovi1", true);
       }, {.copyFrame = 1}},
      {"Dmom", "mhint", "h_mom", "momhit", [](Step2_Crumpla& l) {
         l.m.show("mhint", false);
         l.m.to("mom1", "blank");
         l.m.takesTaps("placemom3", true);
       }},
      {"Dmom", "mhint", "h_mom1", "momhit", [](Step2_Crumpla& l) {
         l.m.show("mhint", false);
         l.m.to("mom3", "blank");
         l.m.takesTaps("placemom2", true);
       }},
      {"Dant", "hint", "h_ant", "pickant", [](Step2_Crumpla& l) { l.m.to("scube", "blank"); }},
      {"Dtpot", "mhint", "h_tpot", "bowl", [](Step2_Crumpla& l) { l.m.to("bowl", "blank"); }},
  };
  // clang-format on
  bool special = false;
  // tovihit stands in five rows and momhit in two, so the row's own bubble and demand must pick
  // the one being asked. The temporary string lives until bubbleOpen has returned.
  const Row* row = machinery::specialRow(kRows, name, special, [&](const Row& r) {
    return m.bubbleOpen(r.demand, std::string(r.bubble).c_str());
  });
  if (!row) return special;
  const std::string copy(row->copy);
  // The copy is set to its frame before it is picked up; rows without a copyFrame, such as h_tovi,
  // leave it as it is.
  if (row->more.copyFrame > 0) m.toFrame(copy, row->more.copyFrame);
  // The effects first: picking the heroine hides her bubble, which the
  // hand table then no longer reads as open.
  m.pick(copy, "");
  row->effect(*this);
  return true;
}

void Step2_Crumpla::setHand() {
  // Later steps override earlier ones: the heroine's bubble, then mom's, then the carried copy.
  // With a listed demand open in both bubbles, mom's frame stands.
  const std::string heroine = m.openHint("hint");
  for (const auto& [hint, frame] : kHeroineHands)
    if (heroine == hint) m.handTo(frame);
  // Frame 25 holds only while the strawberry is carried, so each call takes it back to 17 and
  // raises it again below if Dstrawberry is in hand. Once the copy is put back the hand stays at
  // 17, and the test for 25 in drop fails.
  if (handFrame() == 25) m.handTo(17);
  const std::string mom = m.openHint("mhint");
  for (const auto& [hint, frame] : kMomHands) {
    if (mom != hint) continue;
    m.handTo(frame);
    // Closed while the demand is open and reopened at the end of this method once Dtabletray is
    // carried, so the place takes taps just for the drop.
    if (hint == "h_tabletray") m.takesTaps("placetray", false);
  }
  const std::string copy = m.carried();
  if (copy.empty()) return;
  if (copy == "Dstrawberry" && handFrame() == 17) return m.handTo(25);
  if (const machinery::CopyHand* row = m.carriedHand(kCopyHands)) {
    m.handTo(row->frame);
    if (row->copy == "Dtabletray") m.takesTaps("placetray", true);
    if (row->copy == "Dteapot1") m.takesTaps("placeteapot", true);
  }
}

}  // namespace crumpla
