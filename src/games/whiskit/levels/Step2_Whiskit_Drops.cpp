// Level 3's drops, the brush and spoon passes and its single taps (Tovi,
// the oven, the bowl and the keypad).

#include <string_view>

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

constexpr const char* kIngredients[] = {"corn", "cheese", "onion", "ham"};

}  // namespace

bool Step2_Whiskit::dropTests() {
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
      ++askTable;
      next = askTable == 1 ? "h_bakesheet" : "h_bakefoodsheet";
    }
    scored();
    m.showHint(next);
    m.responseTime = 0;
    if (drop.toOven)
      mirrorHint(420, 120);
    else
      mirrorHint(240, 150);
    return true;
  }
  return false;
}

bool Step2_Whiskit::dropObject(const std::string& copy) {
  const std::string key = m.hintLabel();
  if (!m.demandOpen(key)) return false;
  const auto at = [&](std::string_view carried, std::string_view demand, const char* target) {
    return copy == carried && key == demand && overlaps(target);
  };
  if (at("drag_sheet", "h_sheet", "sheet")) {
    m.resetHint();
    isFilter = false;
    show("sheet", true);
    send("tovi1", "lookdown");
    m.responseTime = 0;
    scored();
    m.showHint("h_bread");
    return true;
  }
  if (at("drag_bread", "h_bread", "sheet")) {
    m.resetHint();
    isFilter = false;
    sendFrame("sheet", 2);
    m.playEffects("nice");
    send("tovi1", "nice");
    m.responseTime = 0;
    scored();
    return true;
  }
  if (at("drag_butter", "h_butter", "butter")) {
    m.resetHint();
    isFilter = false;
    show("butter", true);
    send("tovi1", "normal");
    m.responseTime = 0;
    scored();
    m.showHint("h_brush");
    return true;
  }
  if (at("drag_brush", "h_brush", "butter") || at("drag_brush", "h_brush1", "butter")) {
    // The brush goes into the butter; the dip ends by handing the buttered
    // brush over (attachBrush).
    if (key == "h_brush") {
      clickPanel = false;
      isFilter = false;
    }
    hideHint();
    m.isClickable = true;
    m.toviHintCalled = false;
    sendFrame("hand", 1);
    sendFrame("butter", 2);
    send("tovi1", "normal");
    m.responseTime = 0;
    scored();
    if (key == "h_brush")
      if (auto* panel = m.clip("panel")) panel->gotoAndPlay("goback");
    return true;
  }
  if (at("drag_slicesheet", "h_slicesheet", "tovi1.tovihit")) {
    m.resetHint();
    send("tovi1", "Expnormalsheet");
    m.responseTime = 0;
    scored();
    m.showHint("h_askoven");
    return true;
  }
  if (at("drag_bowl", "h_bowl", "bowl1")) {
    m.resetHint();
    send("tovi1", "normal");
    m.responseTime = 0;
    sendFrame("bowl1", 1);
    show("bowl1", true);
    scored();
    actArray = {"corn", "cheese", "onion", "ham"};
    setActObject();
    return true;
  }
  for (const char* item : kIngredients) {
    if (!at(std::string("drag_") + item, std::string("h_") + item, "tovi1.tovihit")) continue;
    isFilter = false;
    m.resetHint();
    send("tovi1", std::string("drop_") + item);
    m.responseTime = 0;
    show("bowl1", false);
    show("table1", false);
    for (int slot = 1; slot <= 4; ++slot)
      glow(m.find("panel.inpanel.panelObj" + std::to_string(slot)), false);
    scored();
    if (std::string_view(item) == "ham") clickPanel = false;
    return true;
  }
  if (at("drag_egg", "h_egg", "tovi1.tovihit")) {
    isFilter = false;
    glow(m.find("panel.inpanel.panelObj1"), false);
    m.resetHint();
    ++eggCount;
    show("bowl1", false);
    show("table1", false);
    send("tovi1", "eggbreak");
    scored();
    return true;
  }
  if (at("drag_whisk", "h_whisk", "bowl1")) {
    clickPanel = false;
    LineDraw = true;
    isFilter = false;
    m.resetHint();
    ++eggCount;
    send("tovi1", "lookbread");
    send("bowl1", "withwhisk");
    scored();
    if (auto* panel = m.clip("panel")) panel->gotoAndPlay("goback");
    takesTaps("hitbowl", true);
    return true;
  }
  if (at("drag_mixbowl", "h_placebowl", "bowl")) {
    m.resetHint();
    send("tovi1", "normal");
    m.responseTime = 0;
    send("bowl", "mix");
    show("bowl", true);
    scored();
    m.playEffects("oven");
    send("ovensheet", "bake");
    m.showHint("h_gloves");
    return true;
  }
  if (at("drag_gloves", "h_gloves", "tovi1.tovihit")) {
    m.resetHint();
    send("tovi1", "sayoh");
    scored();
    return true;
  }
  if (at("drag_bakesheet", "h_bakesheet", "dropshit") ||
      at("drag_bakefoodsheet", "h_bakefoodsheet", "dropshit")) {
    const bool first = key == "h_bakesheet";
    takesTaps("pickgloves", false);
    takesTaps("dropshit", false);
    m.resetHint();
    sendFrame("sheet", 2);
    show("sheet", true);
    slicesTo(first ? "bake" : "final");
    send("tovi1", first ? "Expnormalgloves" : "sayyes");
    m.responseTime = 0;
    scored();
    if (first) m.showHint("h_spoon");
    return true;
  }
  if (at("drag_spoon", "h_spoon", "bowl")) {
    sendFrame("hand", 1);
    hideHint();
    m.isClickable = true;
    send("tovi1", "Expnormalgloves");
    m.responseTime = 0;
    send("bowl", "dipspoon1");
    if (auto* spoon = m.clip("bowl.inspoon")) spoon->gotoAndPlay(2);
    scored();
    return true;
  }
  if (at("drag_foodsheet", "h_foodsheet", "tovi1.tovihit")) {
    m.resetHint();
    send("tovi1", "Expnormalbakesheet");
    m.responseTime = 0;
    scored();
    m.showHint("h_askovenwithbakesheet");
    return true;
  }
  if (at("drag_gloves", "h_removegloves", "drag_gloves")) {
    takesTaps("pickgloves", false);
    m.resetHint();
    sendFrame("drag_gloves", 1);
    show("drag_gloves", true);
    send("tovi1", "normal");
    scored();
    m.showHint("h_mini");
    return true;
  }
  if (at("drag_mini", "h_mini", "plate")) {
    m.resetHint();
    send("plate", "final");
    send("tovi1", "hurray");
    scored();
    return true;
  }
  return false;
}

// --- brush and spoon passes ---

void Step2_Whiskit::ApplyButter() {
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
    for (const auto& [demand, action] : kOvenOpens) {
      if (!m.demandOpen(demand)) continue;
      takesTaps("ovenhit", false);
      m.resetHint();
      send("ovendoor", "open");
      send("tovi2", std::string(action));
      m.updateScoreBar();
      return;
    }
    return;
  }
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
  keyTapped(keypad.press(name));
}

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
      send("ovendoor", "bake");
      m.playEffects("keypress");
      m.playEffects("laugh");
      send("tovi2", "laugh");
      break;
    case Key::Off:
      sendFrame("ovendoor", 1);
      m.playEffects("keypress");
      send("tovi2", "Expnormalgloves");
      m.showHint("h_openbakeoven1");
      m.responseTime = 0;
      break;
    default:
      break;
  }
}

}  // namespace whiskit
