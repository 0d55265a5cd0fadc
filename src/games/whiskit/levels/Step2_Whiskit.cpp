/*
 * Carries the baking story forward: a demand bubble asks for something, a drop or tap answers it
 * and starts a clip, and clips call back by name through ownCall() for the next demand, panel or
 * tool. panelCount lets one callback answer differently as the story advances, and sliceCount
 * counts the passes over the four slices, first with the brush, then with the spoon. On every tick
 * setVisibility() turns the flags isBake, isMix and isReady into the look of the tray held by
 * m.currentBaby.
 */
#include "games/whiskit/levels/Step2_Whiskit.h"

#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

using SC = SoundController_Whiskit;
using machinery::Cue;

// Level 3's cue table.
constexpr Cue kCues[] = {
    {"swish", SC::SOUND_SWISH},   {"highlight1", SC::SOUND_HIGHLIGHT1},
    {"nice", SC::SOUND_NICE},     {"mix", SC::SOUND_MIX},
    {"egg", SC::SOUND_EGG},       {"clock", SC::SOUND_CLOCK},
    {"yes", SC::SOUND_YES},       {"keypress", SC::SOUND_KEYPRESS},
    {"oven", SC::SOUND_OVEN},     {"thanks", SC::SOUND_THANKS},
    {"hurray", SC::SOUND_HURRAY}, {"clockcomplete", SC::SOUND_CLOCKCOMPLETE},
    {"oh", SC::SOUND_OH},
};

// Where the carried brush and the dry brush start before they follow the pointer.
constexpr engine::Point kBrushStart{395, 415};

}  // namespace

Step2_Whiskit::Step2_Whiskit()
    : Level(machinery::kLevel3Params, kCues),
      keypad(*this),
      gf(std::make_shared<engine::GlowFilter>(0xFFFF00, 1, 10, 10, 3, false, false)) {}

// The table is built on each call because it holds addresses of this level's own members, unlike
// the static one in ownCall().
int* Step2_Whiskit::counter(std::string_view name) {
  const common::levels::NamedCounter counters[] = {
      {"talkCount", &talkCount},   {"laughCount", &laughCount},   {"niceCount", &niceCount},
      {"clapCount", &clapCount},   {"actionCount", &actionCount}, {"eggCount", &eggCount},
      {"sliceCount", &sliceCount},
  };
  return common::levels::counterNamed(counters, name);
}

bool Step2_Whiskit::ownCall(const std::string& method) {
  static constexpr common::levels::LevelCall<Step2_Whiskit> operations[] = {
      {"setActObject", &Step2_Whiskit::setActObject},
      {"afterPanelCome", &Step2_Whiskit::afterPanelCome},
      {"afterNice", &Step2_Whiskit::afterNice},
      {"afterClap", &Step2_Whiskit::afterClap},
      {"afterHamDrop", &Step2_Whiskit::afterHamDrop},
      {"afterWhiskMix", &Step2_Whiskit::afterWhiskMix},
      {"setTemp", &Step2_Whiskit::setTemp},
      {"attachBrush", &Step2_Whiskit::attachBrush},
      {"attachSpoon", &Step2_Whiskit::attachSpoon},
      {"afterButterApply", &Step2_Whiskit::afterButterApply},
      {"afterMixtureDrop", &Step2_Whiskit::afterMixtureDrop},
      {"setVisibility", &Step2_Whiskit::setVisibility},
      // The clips that set the tray's flags and the keypad's closing.
      {"setBake", [](Step2_Whiskit& level) { level.isBake = true; }},
      {"setReady", [](Step2_Whiskit& level) { level.isReady = true; }},
      {"showOnOven", [](Step2_Whiskit& level) { level.keypad.showOnOven(); }},
  };
  return common::levels::callByName<Step2_Whiskit>(*this, operations, method);
}

void Step2_Whiskit::setInitState() {
  for (const char* name : {"tovi2", "ovensheet", "bowl1"}) send(name, "blank");
  for (const char* name : {"droptovi1", "droptovi2", "dropshit", "hitObj1", "hitObj2", "hitObj3",
                           "hitObj4", "hitbowl", "pickgloves"})
    takesTaps(name, false);
  for (const char* name : {"sheet", "butter", "clock"}) show(name, false);
  // Restates the default because later panels overwrite it: the bowl's drop loads the ingredients,
  // afterNice() the egg and whisk.
  actArray = {"sheet", "bread", "butter", "brush"};
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  m.currentBaby = m.clip("tovi1");
  m.responseTime = 0;
  m.showHint("h_clicktovi");
  m.setHintPos(240, 150);
}

// --- the level's own operations ---

void Step2_Whiskit::setActObject() {
  m.playEffects("swish");
  if (auto* panel = m.clip("panel")) panel->gotoAndPlay(2);
  // panelCount still holds the number of earlier arrivals, since afterPanelCome() raises it later.
  // At 2 the third panel is being filled, with egg, whisk and two blanks, so its last two boxes
  // are hidden.
  if (panelCount == 2)
    for (const char* box : {"panel.inpanel.box3", "panel.inpanel.box4"}) show(box, false);
  for (int slot = 0; slot < 4; ++slot)
    send("panel.inpanel.panelObj" + std::to_string(slot + 1), actArray[slot]);
}

void Step2_Whiskit::afterPanelCome() {
  m.isClickable = false;
  clickPanel = true;
  ++panelCount;
  static constexpr const char* kFirstDemands[] = {"h_sheet", "h_corn", "h_egg"};
  // The first arrival makes the count 1 and asks for h_sheet, the second for h_corn, the third for
  // h_egg. The range check keeps a further arrival from reading past the table.
  if (panelCount >= 1 && panelCount <= 3) m.showHint(kFirstDemands[panelCount - 1]);
}

// One callback serves three moments, told apart by panelCount: 1 after the bread is laid, 2 after
// the ham, and otherwise after the whisking, when the mixed bowl is to be placed.
void Step2_Whiskit::afterNice() {
  if (panelCount == 1) {
    send("tovi1", "normal");
    m.showHint("h_butter");
  } else if (panelCount == 2) {
    send("tovi1", "normal");
    actArray = {"egg", "whisk", "blank", "blank"};
    setActObject();
  } else {
    m.showHint("h_placebowl");
    m.responseTime = 0;
    send("bowl1", "mix");
    send("tovi1", "normal");
  }
}

void Step2_Whiskit::afterClap() {
  send("tovi1", "normal");
  m.responseTime = 0;
  m.showHint("h_slicesheet");
}

void Step2_Whiskit::afterHamDrop() {
  if (m.find("panel.inpanel")) send("panel.inpanel.panelObj4", "ham");
  m.playEffects("nice");
  send("tovi1", "nice");
  show("bowl1", true);
  show("table1", true);
  send("bowl1", "withham");
}

// The tap that starts the whisking gives no score; the step is counted here, when the clip calls
// back.
void Step2_Whiskit::afterWhiskMix() {
  m.playEffects("nice");
  send("tovi1", "nice");
  m.updateScoreBar();
}

// The door's label is the oven's state: the On key sends it to "bake", the Off key back to frame
// 1. A missing door counts as not baking.
void Step2_Whiskit::setTemp() {
  auto* door = m.clip("ovendoor");
  keypad.setTemp(door && door->currentLabel() == "bake");
}

void Step2_Whiskit::attachBrush() {
  m.isClickable = false;
  auto brush = child<engine::MovieClip>("Dbrush");
  if (!brush) return;
  brush->gotoAndStop(2);
  brush->setX(kBrushStart.x);
  brush->setY(kBrushStart.y);
  m.carry({brush, nullptr});
  addGlow();
}

void Step2_Whiskit::attachSpoon() {
  m.isClickable = false;
  auto spoon = child<engine::MovieClip>("Dspoon");
  if (!spoon) return;
  m.carry({spoon, nullptr});
  addGlow();
}

// "bake" is the label DropMixture() accepts; a slice it has filled moves on to "dropmix" and no
// longer glows when the spoon is next handed over.
void Step2_Whiskit::addGlow() {
  for (int slice = 1; slice <= 4; ++slice) {
    auto* s = m.clip("sheet.brdslice" + std::to_string(slice));
    if (s && (s->currentLabel() == "normal" || s->currentLabel() == "bake")) glow(s, true);
  }
}

// ApplyButter() has already raised sliceCount. Over one round, 1 hands the brush straight back, 2
// needs a new dip, 3 hands it back again and 4 ends the buttering, with the count returned to 0 so
// that the spoon passes start afresh.
void Step2_Whiskit::afterButterApply() {
  if (sliceCount >= 4) {
    m.isClickable = false;
    sliceCount = 0;
    m.playEffects("clap");
    send("tovi1", "clap");
  } else if (sliceCount == 2) {
    // The brush is dry: it goes back to the butter for a second dip.
    m.isClickable = false;
    // This copy is carried as "drag_brush", so its drop is judged by dropObject()'s h_brush1 rule
    // on the butter, not by ApplyButter().
    if (auto copy = child<engine::MovieClip>("Dobject")) {
      copy->gotoAndStop("drag_brush");
      copy->setX(kBrushStart.x);
      copy->setY(kBrushStart.y);
      m.carry({copy, nullptr});
    }
    send("tovi1", "normal");
    m.responseTime = 0;
    m.toviHintCalled = true;
    // The next demand shows at once, without the bubble's opening.
    m.showThinking("h_brush1");
    for (int slice = 1; slice <= 4; ++slice)
      glow(m.find("sheet.brdslice" + std::to_string(slice)), false);
    m.SetHand();
  } else {
    attachBrush();
    send("tovi1", "normal");
    m.responseTime = 0;
    m.toviHintCalled = true;
  }
}

void Step2_Whiskit::afterMixtureDrop() {
  if (sliceCount >= 4) {
    sliceCount = 0;
    m.isClickable = false;
    isBake = false;
    isMix = true;
    sendFrame("drag_spoon", 1);
    send("tovi1", "glovesnice");
  } else {
    attachSpoon();
    send("tovi1", "Expnormalgloves");
    m.responseTime = 0;
  }
}

// The flags are tested in the order isReady, isMix, isBake, and the first one set clears the
// others: with isReady and isMix both set, the tray shows "finalfood" and isMix is dropped. The
// winner stays set, so a tray that appears later or in the other figure is posed on a following
// tick. With no flag set the tray is left alone.
void Step2_Whiskit::setVisibility() {
  engine::MovieClip* baby = m.currentBaby;
  if (!baby || baby->currentLabel() == "blank") return;
  auto* tray = common::levels::clipAt(*baby, "inbaby.intray");
  if (!tray) return;
  if (isReady) {
    isMix = isBake = false;
    tray->gotoAndStop("finalfood");
  }
  if (isMix) {
    isReady = isBake = false;
    tray->gotoAndStop("withmix");
  }
  if (isBake) {
    isReady = isMix = false;
    tray->gotoAndStop("bake");
  }
}

// --- scene helpers ---

void Step2_Whiskit::sendFrame(const std::string& path, int frame) {
  if (auto* c = m.clip(path)) c->gotoAndStop(frame);
}

// The whole filter list is replaced, so switching the glow off also removes any other filter on
// the object. Null is accepted, so a lookup's result can be passed straight in.
void Step2_Whiskit::glow(engine::DisplayObject* o, bool on) {
  if (!o) return;
  o->setFilters(on ? std::vector<std::shared_ptr<engine::BitmapFilter>>{gf}
                   : std::vector<std::shared_ptr<engine::BitmapFilter>>{});
}

void Step2_Whiskit::slicesTo(const std::string& label) {
  for (int slice = 1; slice <= 4; ++slice) send("sheet.brdslice" + std::to_string(slice), label);
}

// Each call flips the bubble from its present side, so calls must alternate between the two sides;
// dropBaby() makes one for each crossing between table and oven.
void Step2_Whiskit::mirrorHint(double x, double y) {
  if (auto* bubble = m.find("hint")) bubble->setScaleX(-bubble->scaleX());
  // The demand inside turns with it, so that its words still read from left
  // to right.
  if (auto* demand = m.find("hint.hint")) demand->setScaleX(-demand->scaleX());
  m.setHintPos(x, y);
}

// hintAtEnd() and hintLabel() can still read the hidden bubble, which lets the brush and spoon
// passes go on under the same demand.
void Step2_Whiskit::hideHint() {
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
}

// The empty result matches no rule in dropObject(), since every rule names a copy.
std::string Step2_Whiskit::carriedLabel() const {
  if (!m.dragObject || m.dragObject->name() != "Dobject") return {};
  auto* copy = m.dragObject->asMovieClip();
  return copy ? copy->currentLabel() : std::string();
}

bool Step2_Whiskit::hintAtEnd() const {
  auto* bubble = m.clip("hint");
  return bubble && bubble->currentLabel() == "end";
}

}  // namespace whiskit
