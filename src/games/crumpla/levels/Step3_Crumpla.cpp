/*
 * Turns taps and drops in the bedroom into steps along one chain of requests. setInitState() asks
 * the first; after that specialPick() puts a copy on the pointer, drop() checks it against a rule
 * table, and clickActivity() takes the requests that a plain tap answers. The open label of the
 * `hint` bubble is the state they share: the hand and rule tables are searched by it, so a label
 * must be spelled alike in the tables and in the calls that ask for it. setHand() reads the same
 * label to choose the hand frame.
 */
#include "games/crumpla/levels/Step3_Crumpla.h"

#include <utility>

#include "games/common/levels/RuleTable.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/machinery/SpecialPick.h"

namespace crumpla {

namespace {

using SC = SoundController_Crumpla;

// clang-format off
constexpr machinery::Cue kCues[] = {
    {"cat", SC::SOUND_CAT},             {"dogtense", SC::SOUND_DOGTENSE},
    {"catangry", SC::SOUND_CATANGRY},   {"catlaugh", SC::SOUND_CATLAUGH},
    {"doghappy", SC::SOUND_DOGHAPPY},   {"dog", SC::SOUND_DOG},
    {"sayok", SC::SOUND_OK},            {"sayyes", SC::SOUND_YES},
    {"catno", SC::SOUND_CATNO},         {"cateat", SC::SOUND_CATEAT},
    {"dresspull", SC::SOUND_DRESSPULL}, {"momlaugh", SC::SOUND_MOMLAUGH},
};

// The hand frame for the open request.
constexpr std::pair<std::string_view, int> kHintHands[] = {
    {"h_nailpaint", 2}, {"h_tovi", 2},       {"h_dress", 4},     {"h_dog1", 7},    {"h_bow", 8},
    {"h_gloves", 9},    {"h_earring", 10},   {"h_necklase", 10}, {"h_lipstick", 11},
    {"h_makeupbox", 12}, {"h_brush", 13},    {"h_cookie", 14},   {"h_tiera", 15},  {"h_cattiera", 16},
    {"h_shoes", 17},    {"h_stick", 18},     {"h_dog", 19},      {"h_falldress", 20},
    {"h_dress1", 32},
};

// The hand frame for the carried copy under its request; `open`: the bubble
// must be visible too (the carried child hid hers, so "end" suffices).
constexpr machinery::CopyHand kCopyHands[] = {
    {"Dbaby", "hint", "h_tovi", false, 3},
    {"Ddress", "hint", "h_dress", true, 5},       {"Ddress", "hint", "h_dress1", true, 5},
    {"Ddog", "hint", "h_dog", true, 5},           {"Dbow", "hint", "h_bow", true, 5},
    {"Dgloves", "hint", "h_gloves", true, 5},     {"Dearring", "hint", "h_earring", true, 5},
    {"Dnecklase", "hint", "h_necklase", true, 5}, {"Dlipstick", "hint", "h_lipstick", true, 5},
    {"Dshoes", "hint", "h_shoes", true, 5},       {"Dstick", "hint", "h_stick", true, 5},
    {"Dtiera", "hint", "h_tiera", true, 5},       {"Dbrush", "hint", "h_brush1", true, 5},
    {"Dbrush", "hint", "h_brush", true, 12},      {"Dfalldress", "hint", "h_falldress", true, 21},
    {"Ddog", "hint", "h_dog1", true, 19},         {"Dcookie", "hint", "h_cookie", true, 15},
    {"Dtiera1", "hint", "h_cattiera", true, 15},
};
// clang-format on

constexpr const char* kChild = "tovi2.tovihit";

}  // namespace

Step3_Crumpla::Step3_Crumpla() : LevelHost(machinery::kLevel3Params, kCues) {}

// Wiping must not score once the level has ended or while `levelup` is set, hence the early
// return. wiping_ does the counting and returns true when the wiping is done.
void Step3_Crumpla::onMove(engine::MouseEvent&) {
  if (m.ended() || Crumpla::levelup) return;
  if (wiping_.onMove(m)) lipsClean();
}

// Clips that enter later start at "blank". The two drop places ignore taps until specialPick()
// lifts the matching copy, and drop() switches them off again once it is placed.
void Step3_Crumpla::setInitState() {
  for (const char* name : {"tovi2", "mom1", "dog2", "cat2", "dog3"}) m.to(name, "blank");
  for (const char* name : {"placetovi2", "placedog3"}) m.takesTaps(name, false);
  m.show("falldress", false);
  // The heroine's active clip is `tovi1` until the "Dbaby" drop hands the role to `tovi2`.
  m.currentBaby = clip("tovi1");
  m.responseTime = 0;
  showHint("h_nailpaint");
  m.toFrame("tiera", 3);
  orderTime = 30;
}

// --- successes ---

void Step3_Crumpla::success() {
  // Shared by drop() and clickActivity(): closes the request, resets the hand to frame 1 and
  // clears the called flag before the bar moves.
  m.show("hint", false);
  m.handTo(1);
  m.toviHintCalled = false;
  m.removeDragObject();
  m.updateScoreBar();
}

// The eighth move inside the child with the tissue: her lips are clean. The
// hand stays where it was and her request stays called.
void Step3_Crumpla::lipsClean() {
  m.show("hint", false);
  playEffects("laugh");
  m.to("tovi2", "liplaugh");
  m.removeDragObject();
  m.updateScoreBar();
}

// Returns true only when a row matched and its effect has run; on false nothing here has changed.
bool Step3_Crumpla::drop(const std::string& copy) {
  using Row = common::levels::Rule<Step3_Crumpla>;
  // Static, so the captureless lambdas in the table can use `restart` and `child` without
  // capturing them.
  static constexpr auto restart = [](Step3_Crumpla& l) { l.m.responseTime = 0; };
  static constexpr auto child = [](Step3_Crumpla& l, const char* label) { l.m.to("tovi2", label); };
  // Each row reads: copy, bubble (left empty, so the lookup uses the default one), request,
  // target, effect. Rows that call showHint() name the next request themselves; the others only
  // send clips to a new label. The same copy may appear under several requests, as "Ddog" does
  // under "h_dog1" and "h_dog", and the open request tells them apart.
  static constexpr Row kRows[] = {
      {"Dbaby", "", "h_tovi", "placetovi2",
       [](Step3_Crumpla& l) {
         l.m.takesTaps("placetovi2", false);
         l.m.currentBaby = l.clip("tovi2");
         child(l, "angry");
       }},
      {"Ddog", "", "h_dog1", "placedog3",
       [](Step3_Crumpla& l) {
         l.m.takesTaps("placedog3", false);
         child(l, "normal");
         restart(l);
         l.m.to("dog3", "tense");
         l.m.toFrame("falldress", 1);
         l.showHint("h_falldress");
       }},
      {"Dfalldress", "", "h_falldress", "beddress",
       [](Step3_Crumpla& l) {
         child(l, "normal");
         l.m.show("beddress", true);
         l.playEffects("appear");
         l.m.to("mom1", "comedress");
       }},
      {"Ddress", "", "h_dress", kChild,
       [](Step3_Crumpla& l) {
         child(l, "lookmomdress");
         l.m.to("mom1", "teatalk");
       }},
      {"Ddress", "", "h_dress1", kChild, [](Step3_Crumpla& l) { child(l, "dance"); }},
      {"Ddog", "", "h_dog", kChild,
       [](Step3_Crumpla& l) {
         l.playEffects("doghappy");
         child(l, "pamperdog");
       }},
      {"Dbow", "", "h_bow", kChild, [](Step3_Crumpla& l) { child(l, "dropbow"); }},
      {"Dgloves", "", "h_gloves", kChild,
       [](Step3_Crumpla& l) {
         child(l, "Expnormalgloves");
         restart(l);
         l.showHint("h_earring");
       }},
      {"Dearring", "", "h_earring", kChild,
       [](Step3_Crumpla& l) {
         child(l, "Expnormalearring");
         restart(l);
         l.showHint("h_lipstick");
       }},
      {"Dlipstick", "", "h_lipstick", kChild,
       [](Step3_Crumpla& l) {
         child(l, "applylipstick");
         l.m.to("cat1", "blank");
       }},
      {"Dbrush", "", "h_brush", "makeupbox",
       [](Step3_Crumpla& l) {
         l.m.toFrame("makeupbox", 3);
         // attachBrusher() clears this again, just before it puts the dipped brush on the pointer.
         l.m.isClickable = true;  // nothing is picked while the brush is dipped
         child(l, "Expnormalearring");
         restart(l);
       }},
      {"Dbrush", "", "h_brush1", kChild, [](Step3_Crumpla& l) { child(l, "brusher"); }},
      {"Dnecklase", "", "h_necklase", kChild, [](Step3_Crumpla& l) { child(l, "think"); }},
      {"Dcookie", "", "h_cookie", "cat2",
       [](Step3_Crumpla& l) {
         l.m.to("cat2", "cookie");
         child(l, "Expnormalnecklase");
         restart(l);
         l.showHint("h_tiera");
       }},
      {"Dtiera", "", "h_tiera", kChild,
       [](Step3_Crumpla& l) {
         child(l, "lookcat1");
         restart(l);
         l.playEffects("catangry");
         l.m.to("cat2", "angry");
         l.showHint("h_cattiera");
       }},
      {"Dtiera1", "", "h_cattiera", "cat2",
       [](Step3_Crumpla& l) {
         l.playEffects("laugh");
         l.playEffects("catlaugh");
         child(l, "crownlaugh");
         l.m.to("cat2", "tierahappy");
       }},
      {"Dshoes", "", "h_shoes", kChild, [](Step3_Crumpla& l) { child(l, "wearshoes"); }},
      {"Dstick", "", "h_stick", kChild,
       [](Step3_Crumpla& l) {
         child(l, "windAnim");
         l.m.to("mom1", "normal");
       }},
  };
  // Copy, request and target must all fit. "Dbaby" is tested with hintAtEnd() because
  // specialPick() has already hidden the bubble, so bubbleOpen() would turn down a correct drop.
  const Row* row = common::levels::firstRule(kRows, [&](const Row& r) {
    return copy == r.copy && (copy == "Dbaby" ? m.hintAtEnd(r.demand) : m.bubbleOpen(r.demand)) &&
           m.copyHits(std::string(r.hit));
  });
  if (!row) return false;
  // Runs before the effect because it hides `hint`, the bubble on which the effect may ask the
  // next request.
  success();
  row->effect(*this);
  return true;
}

// Only two requests are answered here. Each needs the tapped name, its open request and the
// pointer inside the clip, so a tap at any other moment changes nothing.
void Step3_Crumpla::clickActivity(const std::string& name) {
  if (name == "tovihit" && m.bubbleOpen("h_nailpaint") && m.pointerIn("tovi1.tovihit")) {
    success();
    m.show("nailpaint", false);
    m.to("tovi1", "nailpaint");
  } else if (name == "makeupbox" && m.bubbleOpen("h_makeupbox") && m.pointerIn("makeupbox")) {
    m.toFrame("makeupbox", 2);
    m.to("tovi2", "Expnormalearring");
    m.responseTime = 0;
    showHint("h_brush");
    success();
  }
}

// One name can give different copies: "momhit" lifts "Ddress" under "h_dress" but "Dstick" under
// "h_stick". With no matching row nothing is picked, and the result is whatever specialRow() left
// in `special`.
bool Step3_Crumpla::specialPick(const std::string& name) {
  using Row = common::levels::Rule<Step3_Crumpla>;
  // By the name tapped ("hit"): the copy picked up.
  static constexpr Row kRows[] = {
      {"Dbaby", "", "h_tovi", "tovihit",
       [](Step3_Crumpla& l) {
         // Hiding the bubble here is what makes the special "Dbaby" test in drop() necessary.
         l.m.show("hint", false);
         l.m.to("tovi1", "blank");
         l.m.takesTaps("placetovi2", true);
       }},
      {"Ddress", "", "h_dress1", "tovihit", [](Step3_Crumpla& l) { l.m.to("tovi2", "normal"); }},
      {"Ddress", "", "h_dress", "momhit", [](Step3_Crumpla& l) { l.m.to("mom1", "normal"); }},
      {"Dstick", "", "h_stick", "momhit", [](Step3_Crumpla& l) { l.m.to("mom1", "normal"); }},
      {"Ddog", "", "h_dog1", "doghit",
       [](Step3_Crumpla& l) {
         l.m.to("dog2", "blank");
         l.m.takesTaps("placedog3", true);
       }},
      {"Ddog", "", "h_dog", "doghit",
       [](Step3_Crumpla& l) {
         l.playEffects("dogtense");
         l.m.to("dog3", "blank");
       }},
      {"Dtiera", "", "h_tiera", "cathit",
       [](Step3_Crumpla& l) {
         l.m.to("cat2", "normal");
         // The cat leaves its "cookie" label for "normal", so its eating sound must not run on.
         if (Crumpla::soundController) Crumpla::soundController->stopSound(SC::SOUND_CATEAT);
       }},
  };
  bool special = false;
  const Row* row = machinery::specialRow(kRows, name, special,
                                         [&](const Row& r) { return m.bubbleOpen(r.demand); });
  if (!row) return special;
  // The copy goes on the pointer first; the effect then changes the clip it was taken from.
  m.pick(std::string(row->copy), "");
  row->effect(*this);
  return true;
}

// Second half of the brush step: drop() sends the box to frame 3 under "h_brush", and this call
// returns it to frame 1 and lifts the brush again.
void Step3_Crumpla::attachBrusher() {
  // Has to come before the pick, since the flag set by the dip keeps anything from being picked.
  m.isClickable = false;
  m.toFrame("makeupbox", 1);
  if (m.pick("Dbrush", "")) {
    // It shows loaded at the box's side until the pointer next moves.
    m.toFrame("Dbrush", 2);
    m.moveTo("Dbrush", 188, 295);
  }
  // Opened whether or not the pick worked. From here on, "Dbrush" matches the "h_brush1" row,
  // whose target is the child and no longer the box.
  m.openNow("hint", "h_brush1");
}

// The request sets the hand first, then a carried copy may override it. Under "h_brush" the hand
// is 13, and 12 once "Dbrush" is carried. "h_brush1" has no entry in kHintHands, so there only the
// carried brush sets a frame, 5.
void Step3_Crumpla::setHand() {
  const std::string open = m.openHint("hint");
  for (const auto& [hint, frame] : kHintHands)
    if (open == hint) m.handTo(frame);
  const std::string copy = m.carried();
  // With nothing carried, the frame chosen for the request stands.
  if (copy.empty()) return;
  // The tissue picked under the first lips request turns it into the wiping
  // request at once; the hand stays.
  if (copy == "Dtissue" && open == "h_tissue") return m.openNow("hint", "h_move");
  if (const machinery::CopyHand* row = m.carriedHand(kCopyHands)) m.handTo(row->frame);
}

}  // namespace crumpla
