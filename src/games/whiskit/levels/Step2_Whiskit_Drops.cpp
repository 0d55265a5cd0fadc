// Level 3's drops, the brush and spoon passes and its single taps (Tovi,
// the oven, the bowl and the keypad).

#include <string>
#include <string_view>

#include "games/common/levels/RuleTable.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/levels/Step2_Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

// What the drop of a carried Tovi does at one of her demands.
struct BabyDrop {
  std::string_view demand;
  bool toOven;
  std::string_view pose;  // the label of the figure she is put down as
  std::string_view next;  // the demand that follows ("" when it depends on the tray)
};

// The demand that follows each oven row is a key of kOvenOpens, so the two tables must be changed
// together: h_askoven1, for one, leads to h_openbakeoven, where a tap on the oven sends tovi2 to
// "takesheet".
constexpr BabyDrop kBabyDrops[] = {
    {"h_askoven", true, "Expnormalsheet", "h_openoven"},
    {"h_askoven1", true, "Expnormalgloves", "h_openbakeoven"},
    {"h_askovenwithbakesheet", true, "Expnormalbakesheet", "h_openoven1"},
    {"h_asktable", false, "normal", "h_bowl"},
    {"h_asktable1", false, "Expnormalbakesheet", ""},
};

// The oven's demands and what Tovi does at the opened oven.
constexpr std::pair<std::string_view, std::string_view> kOvenOpens[] = {
    {"h_openoven", "dropsheet"},
    {"h_openbakeoven", "takesheet"},
    {"h_openoven1", "dropfoodsheet"},
    {"h_openbakeoven1", "takesheet"},
};

}  // namespace

// Something must be carried when this is called. Brush and spoon return true even when they touch
// nothing or the bubble is not at "end"; the tool then stays carried, because nothing on that path
// removes it. Dbaby and Dobject instead report whether a rule took the drop.
bool Step2_Whiskit::dropTests(const machinery::Demand& /*bubble*/) {
  const std::string copy = m.dragObject->name();
  if (copy == "Dbaby") return dropBaby();
  if (copy == "Dbrush") {
    const std::string key = m.hintLabel();
    if (hintAtEnd() && (key == "h_brush" || key == "h_brush1")) ApplyButter();
    return true;
  }
  if (copy == "Dspoon") {
    if (!hintAtEnd()) return true;
    if (m.hintLabel() == "h_spoon") {
      DropMixture();
      return true;
    }
    if (m.hintLabel() == "h_dipbowl") dipSpoon();
    return true;
  }
  if (copy == "Dobject") return dropObject(carriedLabel());
  return false;
}

// A drop counts only with the bubble at "end" and Tovi over the area of the demanded side.
// m.currentBaby then moves to that side's figure, so that setVisibility() poses the tray of the
// Tovi now in use.
bool Step2_Whiskit::dropBaby() {
  if (!hintAtEnd()) return false;
  const std::string key = m.hintLabel();
  for (const BabyDrop& drop : kBabyDrops) {
    if (key != drop.demand) continue;
    const char* area = drop.toOven ? "droptovi2" : "droptovi1";
    if (!overlaps(area)) return false;
    takesTaps(area, false);
    m.resetHint();
    m.currentBaby = m.clip(drop.toOven ? "tovi2" : "tovi1");
    if (m.currentBaby) m.currentBaby->gotoAndStop(std::string(drop.pose));
    std::string next(drop.next);
    if (next.empty()) {
      // The h_asktable1 demand comes twice: askTable goes to 1 after the first bake and asks for
      // h_bakesheet, then to 2 after the second and asks for h_bakefoodsheet.
      ++askTable;
      next = askTable == 1 ? "h_bakesheet" : "h_bakefoodsheet";
    }
    m.dropped();
    m.showHint(next);
    m.responseTime = 0;
    // The bubble changes sides with her; each accepted drop is one crossing, so the flips stay in
    // step.
    if (drop.toOven)
      mirrorHint(420, 120);
    else
      mirrorHint(240, 150);
    return true;
  }
  return false;
}

// Runs the first rule whose copy label and demand both match and whose hit area is touched. The
// label alone would not do: "drag_brush" and "drag_gloves" stand in two rows each, under different
// demands.
bool Step2_Whiskit::dropObject(const std::string& copy) {
  using Rule = common::levels::Rule<Step2_Whiskit>;
  // The brush goes into the butter; the dip ends by handing the buttered
  // brush over (attachBrush). The first dip also sends the panel back.
  static constexpr auto brushDip = [](Step2_Whiskit& l, bool first) {
    if (first) {
      l.clickPanel = false;
      l.isFilter = false;
    }
    // Hidden rather than reset, so that the bubble keeps its demand at "end", which dropTests()
    // requires before each buttering pass that follows.
    l.hideHint();
    l.m.isClickable = true;
    l.m.toviHintCalled = false;
    l.sendFrame("hand", 1);
    l.sendFrame("butter", 2);
    l.send("tovi1", "normal");
    l.m.responseTime = 0;
    l.m.dropped();
    if (first)
      if (auto* panel = l.m.clip("panel")) panel->gotoAndPlay("goback");
  };
  static constexpr auto ingredient = [](Step2_Whiskit& l, std::string_view item) {
    l.isFilter = false;
    l.m.resetHint();
    // The label is made from the item, "corn" giving "drop_corn", so each new ingredient needs a
    // label of that form in tovi1.
    l.send("tovi1", "drop_" + std::string(item));
    l.m.responseTime = 0;
    l.show("bowl1", false);
    l.show("table1", false);
    for (int slot = 1; slot <= 4; ++slot)
      l.glow(l.m.find("panel.inpanel.panelObj" + std::to_string(slot)), false);
    l.m.dropped();
    // Ham is the last ingredient, so the flag goes down until afterPanelCome() raises it for the
    // egg panel.
    if (item == "ham") l.clickPanel = false;
  };
  static constexpr auto bakeSheet = [](Step2_Whiskit& l, bool first) {
    l.takesTaps("pickgloves", false);
    l.takesTaps("dropshit", false);
    l.m.resetHint();
    l.sendFrame("sheet", 2);
    l.show("sheet", true);
    // "bake" opens the slices to DropMixture() and "final" does not, so the spoon demand follows
    // only the first bake.
    l.slicesTo(first ? "bake" : "final");
    l.send("tovi1", first ? "Expnormalgloves" : "sayyes");
    l.m.responseTime = 0;
    l.m.dropped();
    if (first) l.m.showHint("h_spoon");
  };
  // Tovi holds the sheet up and asks for what comes next.
  static constexpr auto sheetToTovi = [](Step2_Whiskit& l, const char* look, const char* next) {
    l.m.resetHint();
    l.send("tovi1", look);
    l.m.responseTime = 0;
    l.m.dropped();
    l.m.showHint(next);
  };
  // Rows without a showHint() leave the next step to what they start: the bread's "nice", for one,
  // comes back through afterNice(), which then asks for the butter.
  static constexpr Rule kRules[] = {
      {"drag_sheet", "", "h_sheet", "sheet",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.isFilter = false;
         l.show("sheet", true);
         l.send("tovi1", "lookdown");
         l.m.responseTime = 0;
         l.m.dropped();
         l.m.showHint("h_bread");
       }},
      {"drag_bread", "", "h_bread", "sheet",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.isFilter = false;
         l.sendFrame("sheet", 2);
         l.m.playEffects("nice");
         l.send("tovi1", "nice");
         l.m.responseTime = 0;
         l.m.dropped();
       }},
      {"drag_butter", "", "h_butter", "butter",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.isFilter = false;
         l.show("butter", true);
         l.send("tovi1", "normal");
         l.m.responseTime = 0;
         l.m.dropped();
         l.m.showHint("h_brush");
       }},
      {"drag_brush", "", "h_brush", "butter", [](Step2_Whiskit& l) { brushDip(l, true); }},
      {"drag_brush", "", "h_brush1", "butter", [](Step2_Whiskit& l) { brushDip(l, false); }},
      {"drag_slicesheet", "", "h_slicesheet", "tovi1.tovihit",
       [](Step2_Whiskit& l) { sheetToTovi(l, "Expnormalsheet", "h_askoven"); }},
      {"drag_bowl", "", "h_bowl", "bowl1",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.send("tovi1", "normal");
         l.m.responseTime = 0;
         l.sendFrame("bowl1", 1);
         l.show("bowl1", true);
         l.m.dropped();
         // Loaded before setActObject(), which copies it into the panel's slots. panelCount is 1
         // here, so the arrival that follows asks for h_corn.
         l.actArray = {"corn", "cheese", "onion", "ham"};
         l.setActObject();
       }},
      {"drag_corn", "", "h_corn", "tovi1.tovihit", [](Step2_Whiskit& l) { ingredient(l, "corn"); }},
      {"drag_cheese", "", "h_cheese", "tovi1.tovihit",
       [](Step2_Whiskit& l) { ingredient(l, "cheese"); }},
      {"drag_onion", "", "h_onion", "tovi1.tovihit",
       [](Step2_Whiskit& l) { ingredient(l, "onion"); }},
      {"drag_ham", "", "h_ham", "tovi1.tovihit", [](Step2_Whiskit& l) { ingredient(l, "ham"); }},
      {"drag_egg", "", "h_egg", "tovi1.tovihit",
       [](Step2_Whiskit& l) {
         l.isFilter = false;
         l.glow(l.m.find("panel.inpanel.panelObj1"), false);
         l.m.resetHint();
         ++l.eggCount;
         l.show("bowl1", false);
         l.show("table1", false);
         l.send("tovi1", "eggbreak");
         l.m.dropped();
       }},
      {"drag_whisk", "", "h_whisk", "bowl1",
       [](Step2_Whiskit& l) {
         l.clickPanel = false;
         // LineDraw and the taps on hitbowl, switched on below, are both needed before
         // clickActivity() can start the whisking.
         l.LineDraw = true;
         l.isFilter = false;
         l.m.resetHint();
         // The whisk raises the same counter as the eggs, so eggCount is not a plain number of
         // eggs.
         ++l.eggCount;
         l.send("tovi1", "lookbread");
         l.send("bowl1", "withwhisk");
         l.m.dropped();
         if (auto* panel = l.m.clip("panel")) panel->gotoAndPlay("goback");
         l.takesTaps("hitbowl", true);
       }},
      {"drag_mixbowl", "", "h_placebowl", "bowl",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.send("tovi1", "normal");
         l.m.responseTime = 0;
         l.send("bowl", "mix");
         l.show("bowl", true);
         l.m.dropped();
         l.m.playEffects("oven");
         l.send("ovensheet", "bake");
         l.m.showHint("h_gloves");
       }},
      {"drag_gloves", "", "h_gloves", "tovi1.tovihit",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.send("tovi1", "sayoh");
         l.m.dropped();
       }},
      {"drag_bakesheet", "", "h_bakesheet", "dropshit",
       [](Step2_Whiskit& l) { bakeSheet(l, true); }},
      {"drag_bakefoodsheet", "", "h_bakefoodsheet", "dropshit",
       [](Step2_Whiskit& l) { bakeSheet(l, false); }},
      {"drag_spoon", "", "h_spoon", "bowl",
       [](Step2_Whiskit& l) {
         l.sendFrame("hand", 1);
         // As with the brush, the bubble keeps h_spoon at "end" so that the filling passes are
         // accepted.
         l.hideHint();
         l.m.isClickable = true;
         l.send("tovi1", "Expnormalgloves");
         l.m.responseTime = 0;
         l.send("bowl", "dipspoon1");
         if (auto* spoon = l.m.clip("bowl.inspoon")) spoon->gotoAndPlay(2);
         l.m.dropped();
       }},
      {"drag_foodsheet", "", "h_foodsheet", "tovi1.tovihit",
       [](Step2_Whiskit& l) { sheetToTovi(l, "Expnormalbakesheet", "h_askovenwithbakesheet"); }},
      {"drag_gloves", "", "h_removegloves", "drag_gloves",
       [](Step2_Whiskit& l) {
         l.takesTaps("pickgloves", false);
         l.m.resetHint();
         l.sendFrame("drag_gloves", 1);
         l.show("drag_gloves", true);
         l.send("tovi1", "normal");
         l.m.dropped();
         l.m.showHint("h_mini");
       }},
      {"drag_mini", "", "h_mini", "plate",
       [](Step2_Whiskit& l) {
         l.m.resetHint();
         l.send("plate", "final");
         l.send("tovi1", "hurray");
         l.m.dropped();
       }},
  };
  const std::string key = m.hintLabel();
  if (!m.demandOpen(key)) return false;
  return common::levels::applyFirst(*this, kRules, [&](const Rule& rule) {
    return copy == rule.copy && key == rule.demand && overlaps(std::string(rule.hit));
  });
}

// --- brush and spoon passes ---

void Step2_Whiskit::ApplyButter() {
  // Butters at most one slice per pass: the lowest-numbered one under the brush that is still on
  // frame 1. Moving it to frame 2 keeps it from being counted twice. On a miss the loop ends with
  // the brush still carried.
  for (int n = 1; n <= 4; ++n) {
    const std::string path = "sheet.brdslice" + std::to_string(n);
    auto* slice = m.clip(path);
    if (!slice || slice->currentFrame() != 1 || !overlaps(path)) continue;
    m.isClickable = true;
    m.toviHintCalled = false;
    send("tovi1", "lookbread");
    glow(slice, false);
    slice->gotoAndStop(2);
    m.removeDragObject();
    m.updateScoreBar();
    ++sliceCount;
    return;
  }
}

// Works as ApplyButter() does, but knows an unfilled slice by the label "bake", which bakeSheet()
// gave it; "dropmix" takes that label away.
void Step2_Whiskit::DropMixture() {
  for (int n = 1; n <= 4; ++n) {
    const std::string path = "sheet.brdslice" + std::to_string(n);
    auto* slice = m.clip(path);
    if (!slice || slice->currentLabel() != "bake" || !overlaps(path)) continue;
    m.isClickable = true;
    m.toviHintCalled = false;
    send("tovi1", "lookdowngloves");
    glow(slice, false);
    m.removeDragObject();
    m.updateScoreBar();
    ++sliceCount;
    slice->gotoAndStop("dropmix");
    return;
  }
}

// Answers h_dipbowl, between fillings. A miss changes nothing, and sliceCount is left alone
// because a dip fills no slice.
bool Step2_Whiskit::dipSpoon() {
  if (!overlaps("bowl")) return false;
  sendFrame("hand", 1);
  hideHint();
  m.isClickable = true;
  send("tovi1", "Expnormalgloves");
  m.responseTime = 0;
  m.removeDragObject();
  m.updateScoreBar();
  if (auto* spoon = m.clip("bowl.inspoon")) spoon->gotoAndPlay(2);
  return true;
}

// --- single taps ---

void Step2_Whiskit::clickActivity(const std::string& name) {
  if (m.dragObject) return;
  const std::string key = m.hintLabel();
  const auto pointerInside = [this](const char* path) {
    const engine::DisplayObject* o = m.find(path);
    const engine::Point at = common::levels::pointerOnStage();
    return o && o->hitTestPoint(at.x, at.y);
  };
  if (name == "tovihit" && m.demandOpen("h_clicktovi") && pointerInside("tovi1.tovihit")) {
    m.resetHint();
    m.isClickable = true;
    send("tovi1", "cooktalk");
    m.updateScoreBar();
    return;
  }
  if (name == "ovenhit" && pointerInside("ovenhit")) {
    // The open demand decides what she does at the door: h_openoven sends her to "dropsheet",
    // h_openbakeoven to "takesheet". The oven's taps are switched off first, so one demand opens
    // the door once.
    for (const auto& [demand, action] : kOvenOpens) {
      if (!m.demandOpen(demand)) continue;
      takesTaps("ovenhit", false);
      m.resetHint();
      send("ovendoor", "open");
      send("tovi2", std::string(action));
      m.updateScoreBar();
      return;
    }
    // An oven tap without a matching demand ends here and is not offered to the keypad.
    return;
  }
  // Clearing LineDraw and closing the taps lets the whisking start only once per whisk drop; the
  // score waits for afterWhiskMix().
  if (name == "hitbowl" && LineDraw && pointerInside("hitbowl")) {
    auto* bowl = m.clip("bowl1");
    if (!bowl || bowl->currentLabel() != "withwhisk") return;
    takesTaps("hitbowl", false);
    LineDraw = false;
    m.playEffects("mix");
    show("bowl1.arr", false);
    for (const char* part : {"bowl1.inwhisk", "bowl1.inmix"})
      if (auto* c = m.clip(part)) c->gotoAndPlay(2);
    return;
  }
  // Names not handled above are offered to the keypad; when it answers Key::None, keyTapped()
  // changes nothing.
  keyTapped(keypad.press(name));
}

// Every key other than None closes the current demand and scores before its own effect, so a
// demand shown in a case below is not wiped by the reset.
void Step2_Whiskit::keyTapped(OvenKeypad::Key key) {
  using Key = OvenKeypad::Key;
  if (key == Key::None) return;
  m.resetHint();
  m.updateScoreBar();
  switch (key) {
    case Key::One:
    case Key::Six:
    case Key::Zero:
      send("tovi2", "normal");
      m.playEffects("keypress");
      break;
    case Key::On:
      // setTemp() reads this label from the door to tell that the oven is baking.
      send("ovendoor", "bake");
      m.playEffects("keypress");
      m.playEffects("laugh");
      send("tovi2", "laugh");
      break;
    case Key::Off:
      sendFrame("ovendoor", 1);
      m.playEffects("keypress");
      send("tovi2", "Expnormalgloves");
      // This demand has its own row in kOvenOpens: the next tap on the oven has tovi2 take the
      // sheet out again.
      m.showHint("h_openbakeoven1");
      m.responseTime = 0;
      break;
    default:
      break;
  }
}

}  // namespace whiskit
