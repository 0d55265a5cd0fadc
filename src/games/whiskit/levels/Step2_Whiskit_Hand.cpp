// Level 3's pointing hand, its pick rules and where wrongly dropped copies fly.

#include <string_view>

#include "games/whiskit/levels/Step2_Whiskit.h"

namespace whiskit {

namespace {

bool isOneOf(const std::string& key, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (key == k) return true;
  return false;
}

// The slot number (1 to 4) of a name containing "panelObj", or 0.
int slotOf(const std::string& name) {
  const std::size_t at = name.find("panelObj");
  // Only one character after "panelObj" is read: "panelObj3" gives 3, while "panelObj" alone, or a
  // 7 or a letter in that place, gives 0. The length test keeps name[at + 8] inside the string.
  if (at == std::string::npos || at + 8 >= name.size()) return 0;
  const int slot = name[at + 8] - '0';
  return slot >= 1 && slot <= 4 ? slot : 0;
}

}  // namespace

// isFilter works as a latch: the first call plays the sound and lights the slot, and later calls
// do nothing while the flag stays set. setHand can therefore ask for the same glow again without
// replaying the sound.
void Step2_Whiskit::slotGlow(int slot) {
  if (isFilter) return;
  isFilter = true;
  m.playEffects("highlight1");
  glow(m.find("panel.inpanel.panelObj" + std::to_string(slot)), true);
}

// Works in two passes. With nothing carried, the demand alone picks the hand's frame, hides target
// previews and switches on tap areas. With a copy carried, the copy and the demand together decide
// where the hand points or which target is previewed.
void Step2_Whiskit::setHand(engine::MovieClip& hand, const machinery::Demand& bubble) {
  if (bubble.shown() && !m.dragObject) {
    if (isOneOf(bubble.key, {"h_sheet", "h_corn", "h_egg"})) {
      hand.gotoAndStop(1);
      slotGlow(1);
      // Takes away the preview that the carrying branch below shows at 0.5, so it does not stay
      // behind once nothing is carried. The butter and the gloves are handled the same way.
      show("sheet", false);
    } else if (isOneOf(bubble.key, {"h_bread", "h_whisk", "h_cheese"})) {
      hand.gotoAndStop(1);
      slotGlow(2);
    } else if (isOneOf(bubble.key, {"h_butter", "h_onion"})) {
      hand.gotoAndStop(1);
      slotGlow(3);
      if (bubble.key == "h_butter") show("butter", false);
    } else if (isOneOf(bubble.key, {"h_brush", "h_ham"})) {
      hand.gotoAndStop(1);
      slotGlow(4);
    } else if (isOneOf(bubble.key, {"h_askoven", "h_askoven1", "h_askovenwithbakesheet"})) {
      hand.gotoAndStop(4);
    } else if (isOneOf(bubble.key,
                       {"h_openoven", "h_openbakeoven", "h_openbakeoven1", "h_openoven1"})) {
      hand.gotoAndStop(6);
      takesTaps("ovenhit", true);
    } else if (isOneOf(bubble.key, {"h_asktable", "h_asktable1"})) {
      hand.gotoAndStop(7);
    } else if (bubble.key == "h_bowl") {
      // The two bowls swap frames instead of being hidden: bowl1 rests on frame 2 here and goes to
      // frame 1 for its preview while drag_bowl is carried.
      sendFrame("bowl1", 2);
    } else if (bubble.key == "h_placebowl") {
      sendFrame("bowl", 2);
    } else if (isOneOf(bubble.key, {"h_bakesheet", "h_bakefoodsheet"})) {
      hand.gotoAndStop(1);
      show("sheet", false);
      takesTaps("pickgloves", true);
    } else if (bubble.key == "h_removegloves") {
      show("drag_gloves", false);
      takesTaps("pickgloves", true);
    } else if (bubble.key == "h_spoon") {
      hand.gotoAndStop(1);
    }
  }
  // Everything below needs a carried copy and a bubble that has reached its end, so m.dragObject
  // can be dereferenced from here on.
  if (!m.dragObject || !bubble.atEnd) return;
  const std::string copy = m.dragObject->name();
  const std::string label = carriedLabel();
  // Dbaby is tested before bubble.visible, so the hand still guides a carried baby when the bubble
  // itself is not visible. Other copies need both.
  if (copy == "Dbaby") {
    if (isOneOf(bubble.key, {"h_askoven", "h_askoven1", "h_askovenwithbakesheet"}))
      hand.gotoAndStop(5);
    else if (isOneOf(bubble.key, {"h_asktable", "h_asktable1"}))
      hand.gotoAndStop(8);
    return;
  }
  if (!bubble.visible) return;
  if (copy == "Dspoon") {
    if (bubble.key == "h_dipbowl") hand.gotoAndStop(10);
    return;
  }
  // Both halves must match. Carrying drag_bread while h_whisk is demanded matches no branch, so
  // the hand and the previews stay as they are.
  const auto is = [&](std::string_view carried, std::string_view demand) {
    return label == carried && bubble.key == demand;
  };
  if (is("drag_sheet", "h_sheet")) {
    show("sheet", true, 0.5);
  } else if (is("drag_bread", "h_bread")) {
    hand.gotoAndStop(2);
  } else if (is("drag_brush", "h_brush")) {
    hand.gotoAndStop(3);
  } else if (is("drag_butter", "h_butter")) {
    show("butter", true, 0.5);
  } else if (is("drag_bowl", "h_bowl")) {
    sendFrame("bowl1", 1);
    show("bowl1", true, 0.5);
  } else if (is("drag_whisk", "h_whisk")) {
    hand.gotoAndStop(9);
  } else if (is("drag_egg", "h_egg")) {
    hand.gotoAndStop(4);
  } else if (is("drag_mixbowl", "h_placebowl")) {
    send("bowl", "mix");
    show("bowl", true, 0.5);
  } else if (is("drag_bakesheet", "h_bakesheet")) {
    sendFrame("sheet", 2);
    show("sheet", true, 0.5);
    slicesTo("bake");
  } else if (is("drag_spoon", "h_spoon")) {
    hand.gotoAndStop(10);
  } else if (is("drag_bakefoodsheet", "h_bakefoodsheet")) {
    sendFrame("sheet", 2);
    show("sheet", true, 0.5);
    slicesTo("withmix");
  } else if (is("drag_gloves", "h_removegloves")) {
    sendFrame("drag_gloves", 1);
    show("drag_gloves", true, 0.5);
  } else if (is("drag_mini", "h_mini")) {
    hand.gotoAndStop(11);
  }
}

// Prepares the Dbaby copy for carrying. frame counts only when label is empty: the h_asktable
// demand uses frame 1, while the calls that pass 0 go by their label. Without a Dbaby clip it
// returns before anything has changed.
std::optional<machinery::LevelMachinery::Pick> Step2_Whiskit::pickBaby(int frame,
                                                                       const std::string& label,
                                                                       bool toOven) {
  auto baby = child<engine::MovieClip>("Dbaby");
  if (!baby) return std::nullopt;
  m.stopBabySound();
  hideHint();
  if (label.empty())
    baby->gotoAndStop(frame);
  else
    baby->gotoAndStop(label);
  // intray is looked up after the copy has moved to its label, and it gets the finished food only
  // when isReady is set.
  if (label == "withbaketray" && isReady)
    if (auto tray = baby->child<engine::MovieClip>("intray")) tray->gotoAndStop("finalfood");
  if (m.currentBaby) m.currentBaby->gotoAndStop("blank");
  // Switches on the drop area of the side she is being carried to: droptovi2 towards the oven,
  // droptovi1 on the way back.
  takesTaps(toOven ? "droptovi2" : "droptovi1", true);
  return machinery::LevelMachinery::Pick{baby, nullptr};
}

// Puts the shared Dobject copy on the label of the thing picked up. That label is what setHand
// later compares with the demand. A null home gives a pick without a home object.
std::optional<machinery::LevelMachinery::Pick> Step2_Whiskit::pickObject(const std::string& label,
                                                                         engine::MovieClip* home) {
  auto copy = child<engine::MovieClip>("Dobject");
  if (!copy) return std::nullopt;
  copy->gotoAndStop(label);
  std::shared_ptr<engine::Sprite> homeRef;
  if (home) homeRef = home->strongAs<engine::Sprite>();
  return machinery::LevelMachinery::Pick{copy, homeRef};
}

// Turns a tapped instance name into a copy to carry, or nullopt when the tap picks nothing. The
// same instance can yield different things, so the current demand decides which label the copy
// takes.
std::optional<machinery::LevelMachinery::Pick> Step2_Whiskit::pick(
    const std::string& name, const machinery::Pick& /*byName*/) {
  const std::string key = m.hintLabel();
  const bool open = m.demandOpen(key);
  if (name == "tovihit" && open) {
    if (key == "h_askoven") return pickBaby(0, "withtray", true);
    if (key == "h_asktable") return pickBaby(1, "", false);
    if (key == "h_askoven1") return pickBaby(0, "withgloves", true);
    if (key == "h_asktable1") return pickBaby(0, "withbaketray", false);
    if (key == "h_askovenwithbakesheet") return pickBaby(0, "withmix", true);
    return std::nullopt;
  }
  // One tap area serves two jobs: taking the hot sheet with the gloves on, and taking the gloves
  // off. Only the demand tells them apart.
  if (name == "pickgloves" && open) {
    if (key == "h_bakesheet" || key == "h_bakefoodsheet") {
      auto picked =
          pickObject(key == "h_bakesheet" ? "drag_bakesheet" : "drag_bakefoodsheet", nullptr);
      if (m.currentBaby) m.currentBaby->gotoAndStop("Expnormalgloves");
      takesTaps("dropshit", true);
      return picked;
    }
    if (key == "h_removegloves") {
      auto picked = pickObject("drag_gloves", nullptr);
      if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
      return picked;
    }
    return std::nullopt;
  }
  // Panel slots need clickPanel but no matching demand, so a wrong ingredient can be picked up
  // too. The slot's current label names the copy: a slot on "egg" yields "drag_egg".
  if (slotOf(name) != 0) {
    auto* slot = m.clip("panel.inpanel." + name);
    if (!clickPanel || !slot) return std::nullopt;
    return pickObject("drag_" + slot->currentLabel(), slot);
  }
  if (name == "sheet" && open) {
    if (key == "h_slicesheet") return pickObject("drag_slicesheet", m.clip("sheet"));
    if (key == "h_foodsheet") return pickObject("drag_foodsheet", m.clip("sheet"));
    if (key == "h_mini") {
      // The sheet goes to frame 1 as the mini leaves it, and the pick carries no home, unlike the
      // two sheet picks above.
      sendFrame("sheet", 1);
      return pickObject("drag_mini", nullptr);
    }
    return std::nullopt;
  }
  if (name == "bowl" && open && key == "h_bowl") return pickObject("drag_bowl", m.clip("bowl"));
  if (name == "bowl1" && open && key == "h_placebowl")
    return pickObject("drag_mixbowl", m.clip("bowl1"));
  // Loose objects are named after their own copy label, so the name serves both as the path to the
  // clip and as the label. No open demand is needed.
  if (name.find("drag_") != std::string::npos) {
    auto* lying = m.clip(name);
    if (!lying) return std::nullopt;
    return pickObject(name, lying);
  }
  return std::nullopt;
}

// A panel slot sits inside panel.inpanel, so its own x and y are relative to that clip. The marker
// with the same number stands in for it: panelObj3 flies back to hitObj3. Without a marker the
// target's own position is used, and without a target {0, 0}.
engine::Point Step2_Whiskit::flyBackPoint(engine::Point /*home*/) const {
  if (!m.targetObject) return {0, 0};
  if (const int slot = slotOf(m.targetObject->name()))
    if (auto* marker = m.find("hitObj" + std::to_string(slot))) return {marker->x(), marker->y()};
  return {m.targetObject->x(), m.targetObject->y()};
}

// Picks up where the flight ends: only the sheet needs its slices put back, and the label still on
// the copy tells which state they had, withbutter for drag_slicesheet and withmix for
// drag_foodsheet.
void Step2_Whiskit::afterFlyBack(engine::DisplayObject& home) {
  if (home.name() != "sheet") return;
  const std::string label = carriedLabel();
  if (label == "drag_slicesheet") slicesTo("withbutter");
  if (label == "drag_foodsheet") slicesTo("withmix");
}

}  // namespace whiskit
