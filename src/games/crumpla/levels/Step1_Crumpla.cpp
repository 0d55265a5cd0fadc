/*
 * Drives Level 1 as a chain of demands: a bubble opens on a label, the player picks up or taps
 * what it asks for, and the matching table row changes the scene. specialPick turns a tap into a
 * carried copy and readies its target, drop checks the copy against the demand and the target,
 * clickActivity handles demands met by a tap alone, and setHand keeps the pointing hand in step. A
 * drop row either opens the next bubble itself or sends a rig to a label. They all share the level
 * machinery m, whose bubble state decides which row applies.
 */
#include "games/crumpla/levels/Step1_Crumpla.h"

#include <array>

#include "games/common/levels/RuleTable.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/machinery/SpecialPick.h"

namespace crumpla {

namespace {

using SC = SoundController_Crumpla;

// clang-format off
constexpr machinery::Cue kCues[] = {
    {"click", SC::SOUND_CLICK},       {"shock", SC::SOUND_SHOCK},
    {"cut", SC::SOUND_CUT},           {"wow", SC::SOUND_WOW},
    {"momlaugh", SC::SOUND_MOMLAUGH}, {"eat", SC::SOUND_EAT},
    {"yuck", SC::SOUND_YUCK},         {"hurray", SC::SOUND_HURRAY},
    {"sayok", SC::SOUND_OK},          {"cat", SC::SOUND_CAT},
    {"comb", SC::SOUND_COMB},         {"tovikiss", SC::SOUND_TOVIKISS},
    {"dadkiss", SC::SOUND_DADKISS},   {"crumble", SC::SOUND_CRUMBLE},
    {"sayyes", SC::SOUND_YES},        {"surprise", SC::SOUND_SURPRISE},
};

// The hand frame for the open demand.
constexpr std::pair<std::string_view, int> kHintHands[] = {
    {"h_comb", 2},      {"h_tovi", 3},      {"h_mirror", 4},   {"h_browncard", 6}, {"h_cards", 7},
    {"h_templet", 8},   {"h_templet1", 8},  {"h_tovi1", 9},    {"h_sofatovi", 9},  {"h_gpaper", 10},
    {"h_stencil", 11},  {"h_cutter", 12},   {"h_cardbag", 13}, {"h_remote", 14},   {"h_mom", 16},
    {"h_mom2", 16},     {"h_ribbon", 18},   {"h_strip", 19},   {"h_shopbag", 21},  {"h_stuff", 23},
    {"h_cake", 24},     {"h_mom1", 26},     {"h_set", 28},     {"h_removecover", 28},
    {"h_findset", 31},  {"h_kabab", 33},    {"h_glue1", 34},
};

// The hand frame for the carried copy under a demand; `open`: the bubble
// must also be visible (else its label "end" suffices).
constexpr machinery::CopyHand kCopyHands[] = {
    {"Dcomb", "hint", "h_comb", true, 3},           {"Dkabab", "hint", "h_kabab", true, 3},
    {"Dmirror1", "hint", "h_mirror", true, 3},      {"Dbaby", "hint", "h_tovi", false, 5},
    {"Dbrowncard", "hint", "h_browncard", true, 7}, {"Dgreenpaper", "hint", "h_gpaper", true, 7},
    {"Dstencil", "hint", "h_stencil", true, 7},     {"Dtemplet", "hint", "h_templet", true, 9},
    {"Dtemplet", "hint", "h_templet1", true, 9},    {"Dcutter", "hint", "h_cutter", true, 9},
    {"Dcard", "hint", "h_cards", true, 13},         {"Dbaby", "hint", "h_sofatovi", false, 15},
    {"Dmom", "hint", "h_mom", false, 17},           {"Dmom", "hint", "h_mom2", false, 17},
    {"Dribbon", "hint", "h_ribbon", true, 1},       {"Dstrip", "hint", "h_strip", true, 1},
    {"Dremote", "hint", "h_remote", true, 1},       {"Dcardbag", "hint", "h_cardbag", true, 20},
    {"Dstuff", "hint", "h_stuff", true, 22},        {"Dcake", "hint", "h_cake", true, 25},
    {"Dset", "hint", "h_set", true, 25},            {"Dmom", "hint", "h_mom1", false, 27},
    {"Dshopbag", "hint", "h_shopbag", true, 30},    {"Dglue1", "hint", "h_glue1", true, 35},
};
// clang-format on

}  // namespace

Step1_Crumpla::Step1_Crumpla() : LevelHost(machinery::kLevel1Params, kCues) {}

// Puts the scene at its start: rigs used later rest on "blank", the drop places refuse taps until
// a pick or the hand table opens them, and things made or unpacked later are hidden. The first
// bubble is asked for last, when the scene it refers to is in place.
void Step1_Crumpla::setInitState() {
  for (const char* name : {"tovi2", "mom1", "mom2", "mom3", "dad"}) to(name, "blank");
  for (const char* name :
       {"placetovi", "placecard", "placesofatovi", "placesofamom", "tablehit", "placemom"})
    takesTaps(name, false);
  for (const char* name :
       {"glue1", "browncard1", "gcard", "cakepop", "dress", "cookies", "cake", "cups", "princess"})
    show(name, false);
  // Tracks the heroine rig in use. Both Dbaby drops change it, to tovi2 and back to tovi1, so a
  // new seat must update it too.
  m.currentBaby = clip("tovi1");
  m.responseTime = 0;
  showHint("h_comb");
}

// --- helpers ---

void Step1_Crumpla::show(const std::string& name, bool on) {
  m.show(name, on);
}

void Step1_Crumpla::takesTaps(const std::string& name, bool on) {
  m.takesTaps(name, on);
}

void Step1_Crumpla::to(const std::string& name, const std::string& label) {
  m.to(name, label);
}

void Step1_Crumpla::openHintNow(const std::string& label) {
  m.openNow("hint", label);
}

void Step1_Crumpla::mirrorHint() {
  m.mirror("hint");
}

void Step1_Crumpla::moveHint(double x, double y) {
  m.moveTo("hint", x, y);
}

// Runs only once a row has matched: copyHits tests the carried copy, so parking it any earlier
// would leave nothing to test.
void Step1_Crumpla::dropDone() {
  show("hint", false);
  m.handTo(1);
  m.removeDragObject();
  m.updateScoreBar();
  m.toviHintCalled = false;
}

// Unlike dropDone, this leaves the bubble and toviHintCalled alone, so a tap branch that answers a
// bubble has to hide it and clear the flag itself. The icon branch answers no bubble and hides
// only the icon.
void Step1_Crumpla::tapDone() {
  m.handTo(1);
  m.updateScoreBar();
}

// --- the drop table ---

bool Step1_Crumpla::drop(const std::string& copy) {
  using Row = common::levels::Rule<Step1_Crumpla>;
  // Static, so the captureless row lambdas can call it. A row uses it to zero responseTime as it
  // opens a new demand; the rows for h_gpaper and h_stencil open the next one without it and leave
  // the time as it is.
  static constexpr auto restart = [](Step1_Crumpla& l) { l.m.responseTime = 0; };
  // The columns are the copy carried, the bubble (left empty, as the match below does not read
  // it), the demand, the target and the effect. Each pair of copy and demand occurs once, so row
  // order does not decide the result: Dtemplet stands here twice, but h_templet leads to "catcome"
  // and h_templet1 to "sticktemplet".
  static constexpr Row kRows[] = {
      {"Dcomb", "", "h_comb", "tovi1.tovihit",
       [](Step1_Crumpla& l) {
         l.to("tovi1", "Expnormalcomb");
         restart(l);
         l.showHint("h_mirror");
       }},
      {"Dmirror1", "", "h_mirror", "tovi1.tovihit",
       [](Step1_Crumpla& l) {
         l.playEffects("comb");
         l.to("tovi1", "combing");
       }},
      {"Dbrowncard", "", "h_browncard", "placecard",
       [](Step1_Crumpla& l) {
         // The place is closed again once the card lies on it; setHand reopens it when the next
         // sheet is carried.
         l.takesTaps("placecard", false);
         l.show("table1", false);
         l.to("tovi2", "normalcardb");
         restart(l);
         l.showHint("h_templet");
       }},
      {"Dtemplet", "", "h_templet", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         l.show("table1", false);
         l.to("tovi2", "catcome");
         l.to("cat", "blank");
         for (const char* n : {"glue", "stencil", "greenpaper", "dustbin"}) l.show(n, false);
       }},
      {"Dtemplet", "", "h_templet1", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         l.show("table1", false);
         l.show("gcard", false);
         l.to("tovi2", "sticktemplet");
       }},
      {"Dgreenpaper", "", "h_gpaper", "placecard",
       [](Step1_Crumpla& l) {
         l.takesTaps("placecard", false);
         l.show("table1", false);
         l.to("tovi2", "normalcardgpaper");
         l.showHint("h_stencil");
       }},
      {"Dstencil", "", "h_stencil", "placecard",
       [](Step1_Crumpla& l) {
         l.takesTaps("placecard", false);
         l.show("table1", false);
         l.to("tovi2", "normalcardstencil");
         l.showHint("h_cutter");
       }},
      {"Dcutter", "", "h_cutter", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         for (const char* n : {"table1", "glue", "greenpaper"}) l.show(n, false);
         l.to("tovi2", "cutpaper");
       }},
      {"Dglue", "", "h_glue", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         l.show("table1", false);
         l.show("gcard", false);
         l.to("tovi2", "applyglue");
       }},
      {"Dglue1", "", "h_glue1", "glue",
       [](Step1_Crumpla& l) {
         l.show("glue", true);
         if (auto* g = l.clip("glue")) g->gotoAndStop(1);
         l.to("tovi2", "normal");
         restart(l);
         l.showHint("h_tovi1");
       }},
      {"Dribbon", "", "h_ribbon", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         l.show("table1", false);
         l.show("gcard", false);
         l.to("tovi2", "stickribbon");
       }},
      {"Dstrip", "", "h_strip", "tovi2.tovihit",
       [](Step1_Crumpla& l) {
         l.show("table1", false);
         l.show("gcard", false);
         l.to("tovi2", "stickstrip");
       }},
      {"Dcard", "", "h_cards", "placecardbag",
       [](Step1_Crumpla& l) {
         l.to("tovi2", "normal");
         restart(l);
         if (auto* bag = l.clip("cardbag")) bag->gotoAndStop(2);
         l.showHint("h_cardbag");
       }},
      {"Dcardbag", "", "h_cardbag", "dad.dadhit",
       [](Step1_Crumpla& l) {
         l.to("tovi2", "lookdad");
         l.to("dad", "flyingkiss");
       }},
      {"Dremote", "", "h_remote", "tovi1.tovihit",
       [](Step1_Crumpla& l) { l.to("tovi1", "remote"); }},
      {"Dkabab", "", "h_kabab", "tovi1.tovihit",
       [](Step1_Crumpla& l) {
         l.to("tovi1", "eatkabab");
         l.takesTaps("comb", false);
         l.takesTaps("mirror1", false);
       }},
      {"Dshopbag", "", "h_shopbag", "tablehit",
       [](Step1_Crumpla& l) {
         l.takesTaps("tablehit", false);
         if (auto* bag = l.clip("bag")) bag->gotoAndStop(2);
         l.showHint("h_stuff");
       }},
      {"Dstuff", "", "h_stuff", "tablehit",
       [](Step1_Crumpla& l) {
         // The controller is global and may be null, so it is tested before the eating sound is
         // cut off.
         if (Crumpla::soundController) Crumpla::soundController->stopSound(SC::SOUND_EAT);
         l.takesTaps("tablehit", false);
         for (const char* n : {"cakepop", "dress", "cookies", "cake", "cups", "princess"})
           l.show(n, true);
         l.to("tovi1", "wow");
       }},
      {"Dcake", "", "h_cake", "tovi1.tovihit", [](Step1_Crumpla& l) { l.to("tovi1", "eatcake"); }},
      {"Dset", "", "h_set", "tovi1.tovihit",
       [](Step1_Crumpla& l) {
         l.playEffects("laugh");
         l.playEffects("momlaugh");
         l.to("tovi1", "happy");
         l.to("mom2", "laugh");
       }},
      {"Dbaby", "", "h_tovi", "placetovi",
       [](Step1_Crumpla& l) {
         // Second half of the move begun in specialPick: there the h_tovi row blanked tovi1 and
         // opened placetovi, here the place is closed and tovi2 takes over as currentBaby. The
         // bubble is moved to 620, 210 before it opens on the next demand.
         l.takesTaps("placetovi", false);
         l.m.currentBaby = l.clip("tovi2");
         l.to("tovi2", "normal");
         restart(l);
         l.moveHint(620, 210);
         l.showHint("h_browncard");
       }},
      {"Dbaby", "", "h_sofatovi", "placesofatovi",
       [](Step1_Crumpla& l) {
         l.takesTaps("placesofatovi", false);
         l.m.currentBaby = l.clip("tovi1");
         l.to("tovi1", "normal");
         restart(l);
         l.moveHint(398, 132);
         l.showHint("h_remote");
       }},
      {"Dmom", "", "h_mom", "placesofamom",
       [](Step1_Crumpla& l) {
         // Mom's moves follow the same pattern as the heroine's, but leave currentBaby alone,
         // since it tracks the heroine's rig.
         l.takesTaps("placesofamom", false);
         l.to("mom2", "normalbag");
         l.moveHint(460, 125);
         l.showHint("h_shopbag");
       }},
      {"Dmom", "", "h_mom1", "placemom",
       [](Step1_Crumpla& l) {
         l.takesTaps("placemom", false);
         l.playEffects("appear");
         l.to("mom3", "gokitchen");
       }},
      {"Dmom", "", "h_mom2", "placesofamom",
       [](Step1_Crumpla& l) {
         l.takesTaps("placesofamom", false);
         l.to("mom2", "setnormalcover");
         l.moveHint(465, 116);
         l.showHint("h_removecover");
       }},
  };
  // Picking up Dbaby or Dmom hides the bubble, so bubbleOpen would fail when they are dropped. For
  // these two the label at "end" is enough; every other copy needs the bubble still visible.
  const bool carriedSelf = copy == "Dbaby" || copy == "Dmom";
  const Row* row = common::levels::firstRule(kRows, [&](const Row& r) {
    return copy == r.copy && (carriedSelf ? m.hintAtEnd(r.demand) : m.bubbleOpen(r.demand)) &&
           m.copyHits(std::string(r.hit));
  });
  if (!row) return false;
  // The common part first: the row may ask the next demand.
  dropDone();
  row->effect(*this);
  return true;
}

// --- the tap table ---

void Step1_Crumpla::clickActivity(const std::string& name) {
  // More than one rig has a child called tovihit, so the tapped name alone is not enough: the open
  // demand picks the step, and pointerIn checks that the pointer is over tovi2 and not tovi1.
  if (name == "tovihit" && m.bubbleOpen("h_tovi1") && m.pointerIn("tovi2.tovihit")) {
    show("hint", false);
    m.toviHintCalled = false;
    show("table1", false);
    show("browncard1", false);
    to("tovi2", "throwcard");
    tapDone();
  } else if (name == "bag" && m.bubbleOpen("h_findset") && m.pointerIn("bag")) {
    show("hint", false);
    m.toviHintCalled = false;
    playEffects("shock");
    to("tovi1", "nofound");
    tapDone();
  } else if (name == "momhit" && m.bubbleOpen("h_removecover") && m.pointerIn("mom2.momhit")) {
    show("hint", false);
    m.toviHintCalled = false;
    to("mom2", "surprise");
    to("tovi1", "tensemom");
    tapDone();
  } else if (name == "btnIcon") {
    engine::MovieClip* icon = clip("btnIcon");
    // The icon has no bubble to test, so being visible with its label at "end" plays that part.
    // Hiding it at once means that a second tap finds no match.
    if (icon && icon->visible() && icon->currentLabel() == "end" && m.pointerIn("btnIcon")) {
      show("btnIcon", false);
      playEffects("appear");
      to("mom1", "goout");
      tapDone();
    }
  }
}

// --- special picks ---

bool Step1_Crumpla::specialPick(const std::string& name) {
  using Row = common::levels::Rule<Step1_Crumpla, common::levels::Pickup>;
  // By the name tapped ("hit"): the copy picked up.
  // clang-format off
  static constexpr Row kRows[] = {
      {"Dbaby", "", "h_tovi", "tovihit", [](Step1_Crumpla& l) {
         l.show("hint", false);
         l.takesTaps("placetovi", true);
         l.to("tovi1", "blank");
       }},
      {"Dbaby", "", "h_sofatovi", "tovihit", [](Step1_Crumpla& l) {
         l.show("hint", false);
         l.takesTaps("placesofatovi", true);
         l.to("tovi2", "blank");
         if (auto* t = l.m.find("tovi2")) t->setX(-300);
       }},
      {"Dcard", "", "h_cards", "placecard", nullptr, {.home = "gcard"}},
      {"Dmom", "", "h_mom", "momhit", [](Step1_Crumpla& l) {
         // copyFrame selects the frame of Dmom that is carried: 2 for h_mom, 3 for h_mom2 and 1
         // for h_mom1. Rows without one leave the copy's frame as it is.
         l.show("hint", false);
         l.takesTaps("placesofamom", true);
         l.to("mom1", "blank");
       }, {.copyFrame = 2}},
      {"Dmom", "", "h_mom2", "momhit", [](Step1_Crumpla& l) {
         l.show("hint", false);
         l.takesTaps("placesofamom", true);
         l.to("mom1", "blank");
       }, {.copyFrame = 3}},
      {"Dshopbag", "", "h_shopbag", "momhit", [](Step1_Crumpla& l) {
         // The bubble stays open here, as the drop row for Dshopbag tests bubbleOpen; hiding it
         // would make the bag impossible to put down.
         l.takesTaps("tablehit", true);
         l.to("mom2", "normal");
       }},
      {"Dmom", "", "h_mom1", "momhit", [](Step1_Crumpla& l) {
         l.show("hint", false);
         l.takesTaps("placemom", true);
         l.to("mom2", "blank");
       }, {.copyFrame = 1}},
      {"Dset", "", "h_set", "momhit", [](Step1_Crumpla& l) { l.to("mom2", "normal"); }},
      {"Dstuff", "", "h_stuff", "bag", [](Step1_Crumpla& l) {
         l.takesTaps("tablehit", true);
         if (auto* bag = l.clip("bag")) bag->gotoAndStop(4);
       }},
      {"Dcardbag", "", "h_cardbag", "placecardbag", nullptr, {.home = "cardbag"}},
      {"Dcardbag", "", "h_cardbag", "cardbag", nullptr, {.home = "cardbag"}},
  };
  // clang-format on
  bool special = false;
  // The tapped name alone is ambiguous, since tovihit stands in two rows and momhit in five; the
  // open demand tells them apart. If no row fits, the flag that specialRow was given to fill in is
  // the answer.
  const Row* row = machinery::specialRow(kRows, name, special,
                                         [&](const Row& r) { return m.bubbleOpen(r.demand); });
  if (!row) return special;
  if (row->more.copyFrame > 0)
    if (auto* copy = clip(std::string(row->copy))) copy->gotoAndStop(row->more.copyFrame);
  // The copy is picked while its bubble is still open, as the effect that may hide the bubble runs
  // afterwards. Rows such as Dcard have no effect, hence the null test.
  m.pick(std::string(row->copy), std::string(row->more.home));
  if (row->effect) row->effect(*this);
  return true;
}

// --- the hand table ---

void Step1_Crumpla::setHand() {
  // Sets the hand in two passes, first from the open bubble and then from the carried copy, which
  // overrides it. With h_stencil open the hand goes to 11 and placecard is closed; once Dstencil
  // is carried, its row gives 7 and placecard takes taps again.
  const std::string open = m.openHint();
  for (const auto& [hint, frame] : kHintHands) {
    if (open != hint) continue;
    m.handTo(frame);
    if (hint == "h_browncard" || hint == "h_gpaper" || hint == "h_stencil")
      takesTaps("placecard", false);
    // For h_cards the place is what the player picks up, not a target: specialPick waits for a tap
    // on placecard, so it has to be open before anything is carried.
    if (hint == "h_cards") takesTaps("placecard", true);
  }
  if (const machinery::CopyHand* row = m.carriedHand(kCopyHands)) {
    m.handTo(row->frame);
    // Frame 7 marks the three copies dropped on placecard: Dbrowncard, Dgreenpaper and Dstencil.
    // Giving another copy that frame would open the place for it too.
    if (row->frame == 7) takesTaps("placecard", true);
  }
}

}  // namespace crumpla
