/*
 * Runs the party level from the guests' arrival through snacks, drinks, gifts and tea. Five
 * bubbles can carry requests: `hint`, `ohint`, `mhint`, `lhint` and `jhint`; drop(),
 * clickActivity() and specialPick() compare the player's action with what is open on them, and
 * answered() closes the bubble that was served. Snacks and teas come from a random queue, which
 * scheduler() and getOrder() feed while `busy` is clear and which drop() releases again. onEnter()
 * also drives a mood timer for each friend with an open call, and friendsWrongDrop() moves the
 * same moods on after a mistake.
 */
#include "games/crumpla/levels/Step4_Crumpla.h"

#include <utility>

#include "games/common/levels/RandomDraw.h"
#include "games/common/levels/RuleTable.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla {

namespace {

// A drop that answers a queued request: the wait before the next one (0: the
// request is not queued).
struct Queued {
  int wait = 0;
};

using SC = SoundController_Crumpla;

// clang-format off
constexpr machinery::Cue kCues[] = {
    {"click", SC::SOUND_CLICK},             {"dooropen", SC::SOUND_DOOROPEN},
    {"doorclose", SC::SOUND_DOORCLOSE},     {"sayhi", SC::SOUND_TOVIHI},
    {"jashi", SC::SOUND_JASHI},             {"laylahi", SC::SOUND_LAYLAHI},
    {"miahi", SC::SOUND_MIAHI},             {"bell", SC::SOUND_BELL},
    {"photo", SC::SOUND_PHOTO},             {"lolly", SC::SOUND_LOLLY},
    {"drink", SC::SOUND_DRINK},             {"radio", SC::SOUND_RADIO},
    {"pour", SC::SOUND_POUR},               {"girlok", SC::SOUND_GIRLOK},
    {"mtense", SC::SOUND_MIATENSED},        {"msobbing", SC::SOUND_MIASOBBING},
    {"thumbdown", SC::SOUND_THUMBDOWN},     {"friendthanks", SC::SOUND_FRNDTHANKS},
    {"sayno", SC::SOUND_NO},                {"cookieeat", SC::SOUND_COOKIEEAT},
    {"teadrink", SC::SOUND_TEADRINK},       {"mlaugh", SC::SOUND_MIALAUGH},
    {"ltense", SC::SOUND_LAYLATENSED},      {"lsobbing", SC::SOUND_LAYLASOBBING},
    {"llaugh", SC::SOUND_LAYLALAUGH},       {"jtense", SC::SOUND_JASTENSED},
    {"jsobbing", SC::SOUND_JASSOBBING},     {"jlaugh", SC::SOUND_JASLAUGH},
    {"yipee", SC::SOUND_YIPEE},
};

// The hand frame for a request open on a bubble; the bubbles are read in
// this order, a later one's match overriding an earlier one's.
struct BubbleHand {
  // A row needs both bubble and label, because "h_fold" occurs on four bubbles and "h_cakepop" on
  // two.
  std::string_view bubble, hint;
  int frame;
};
constexpr BubbleHand kBubbleHands[] = {
    {"hint", "h_cat", 2},         {"hint", "h_tovi", 6},          {"hint", "h_door", 8},
    {"hint", "h_allfrnd", 8},     {"hint", "h_tovi1", 10},        {"hint", "h_cakepop", 12},
    {"hint", "h_pcookies", 13},   {"hint", "h_juicetray", 17},    {"hint", "h_fold", 19},
    {"hint", "h_milk", 20},       {"hint", "h_apple", 21},        {"hint", "h_orange", 22},
    {"hint", "h_strawberry", 23}, {"hint", "h_radio", 26},        {"hint", "h_princessbag", 27},
    {"hint", "h_cup1", 28},       {"hint", "h_cup2", 28},         {"hint", "h_cup3", 28},
    {"hint", "h_teapot", 32},     {"hint", "h_htea", 32},
    {"ohint", "h_camera", 3},     {"ohint", "h_mom", 4},          {"ohint", "h_mom1", 4},
    {"ohint", "h_mom2", 4},       {"ohint", "h_teddy", 5},
    {"mhint", "h_cakepop", 12},   {"mhint", "h_fold", 19},        {"mhint", "h_mtea", 32},
    {"lhint", "h_cakepop1", 12},  {"lhint", "h_fold", 19},        {"lhint", "h_cranberry", 24},
    {"lhint", "h_ltea", 32},
    {"jhint", "h_pcookies1", 13}, {"jhint", "h_fold", 19},        {"jhint", "h_pine", 25},
    {"jhint", "h_jtea", 32},
};

// The hand frame for the carried copy under an open request: it points at
// where the copy goes. The first matching row wins; `open`: the bubble must
// be shown too (the carried child hid hers).
constexpr machinery::CopyHand kCopyHands[] = {
    {"Dcamera", "ohint", "h_camera", true, 4},          {"Dteddy", "ohint", "h_teddy", true, 6},
    {"Dbaby", "hint", "h_tovi", false, 7},              {"Dfrnds", "hint", "h_allfrnd", true, 9},
    {"Dbaby", "hint", "h_tovi1", false, 11},
    {"Dcakepop", "mhint", "h_cakepop", true, 14},       {"Dbfold", "mhint", "h_fold", true, 14},
    {"Dtea", "mhint", "h_mtea", true, 14},              {"Dmilk", "hint", "h_milk", true, 14},
    {"Dcakepop", "lhint", "h_cakepop1", true, 16},      {"Dbfold", "lhint", "h_fold", true, 16},
    {"Dtea", "lhint", "h_ltea", true, 16},              {"Dapplejuice", "hint", "h_apple", true, 16},
    {"Dorangejuice", "hint", "h_orange", true, 16},
    {"Dpcookies", "hint", "h_pcookies", true, 6},       {"Dbfold", "hint", "h_fold", true, 6},
    {"Dtea", "hint", "h_htea", true, 6},                {"Dcakepop", "hint", "h_cakepop", true, 6},
    {"Dcranberryjuice", "lhint", "h_cranberry", true, 6}, {"Dpinejuice", "jhint", "h_pine", true, 6},
    {"Dpcookies", "jhint", "h_pcookies1", true, 15},    {"Dbfold", "jhint", "h_fold", true, 15},
    {"Dtea", "jhint", "h_jtea", true, 15},              {"Dberryjuice", "hint", "h_strawberry", true, 15},
    {"Djuicetray", "hint", "h_juicetray", true, 18},    {"Dprincessbag", "hint", "h_princessbag", true, 28},
    {"Dprincessbag1", "hint", "h_cup1", true, 29},      {"Dprincessbag1", "hint", "h_cup2", true, 30},
    {"Dprincessbag1", "hint", "h_cup3", true, 31},
};
// clang-format on

constexpr int kFriendPeriod = 130;
// Hidden together with `table1`, both in opening() and when `cat2` is tapped.
constexpr const char* kChairs[] = {"chair1", "chair2", "chair3", "chair4"};

}  // namespace

Step4_Crumpla::Step4_Crumpla() : LevelHost(machinery::kLevel4Params, kCues) {
  // Holds the level on its first frame; playing on would reach the script of frame 2.
  addFrameScript(1, [this] { stop(); });
  // Nothing sends the level here; it would silence the party.
  addFrameScript(2, [this] {
    stop();
    if (!Crumpla::soundController) return;
    Crumpla::soundController->stopAllSoundEffects();
    Crumpla::soundController->stopMusic();
  });
}

// One tick: the shared machinery first, then the ladders of the friends who are waiting for an
// answer, then the opening.
void Step4_Crumpla::onEnter(engine::Event&) {
  // Sampled before m.onEnter(), so a tick that began paused or finished stays idle here whatever
  // the machinery changes. The second m.ended() test below catches a level that ended during this
  // very tick.
  const bool playing = !Crumpla::levelup && !Crumpla::Paused && !m.ended();
  m.onEnter();
  if (!playing || m.ended()) return;
  // Only this friend has sounds for both moods; the empty strings passed for the other two make
  // their changes silent.
  if (miaHintCalled) friendReaction("mia2", miaresponseTime, "mtense", "msobbing");
  if (laylaHintCalled) friendReaction("layla2", laylaresponseTime, "", "");
  if (jasHintCalled) friendReaction("jas2", jasresponseTime, "", "");
  opening();
}

// Sets the stage before the guests come: later clips are blank, drop places ignore taps and the
// table things are hidden. Each is switched on by the step that needs it, for instance the tray
// and juices by the "Djuicetray" drop.
void Step4_Crumpla::setInitState() {
  for (const char* name : {"cat2", "mia2", "layla2", "jas2", "tovi2", "allfrnd"})
    m.to(name, "blank");
  for (const char* name : {"placetovi1", "placetovi2", "placejuicetray", "placebag", "placecup1",
                           "placecup2", "placecup3"})
    m.takesTaps(name, false);
  for (const char* name :
       {"tray", "pinejuice", "berryjuice", "milk", "applejuice", "orangejuice", "cranberryjuice",
        "bfold", "princessbag1", "cup1", "cup2", "cup3", "lstick", "mstick", "jstick"})
    m.show(name, false);
  m.currentBaby = clip("tovi1");
  m.responseTime = 0;
  // Two rounds of queued requests: getOrder() turns to the four teas only when this first list is
  // empty.
  orderArray = {"h_pcookies", "h_pcookies1", "h_cakepop1"};
  orderArray1 = {"h_htea", "h_mtea", "h_ltea", "h_jtea"};
}

// Flips the clip by negating its vertical scale, so a second call turns it back. An unknown name
// is ignored.
void Step4_Crumpla::mirrorUpDown(const std::string& name) const {
  if (auto* o = m.find(name)) o->setScaleY(-o->scaleY());
}

// The fifth tick: the child leaves the table and the cat jumps onto it.
void Step4_Crumpla::opening() {
  // Once startHint is set the test stops at its first half, so the counter rests and the opening
  // cannot run twice.
  if (startHint || ++hintCount1 < 5) return;
  startHint = true;
  m.to("tovi1", "blank");
  m.to("cat1", "jumptable");
  m.show("table1", false);
  for (const char* chair : kChairs) m.show(chair, false);
}

// --- the request queue ---

void Step4_Crumpla::scheduler() {
  // `busy` means a request is open or the queue is being held; the countdown stands still
  // meanwhile.
  if (busy) return;
  // With orderTime at 5, five calls bring it to 0 and the sixth draws a request.
  if (orderTime > 0) {
    --orderTime;
  } else if (orderTime == 0) {
    // At -1 neither branch applies, so the queue stays idle until drop() sets a new wait. It is
    // set before the draw to keep one countdown from drawing twice.
    orderTime = -1;
    if (totalToyCount < 11) getOrder();
  }
}

// Draws one request at random and opens it on the bubble of whoever asks. With nothing left to
// draw it returns early, leaving `busy` clear and the countdown parked at -1.
void Step4_Crumpla::getOrder() {
  auto drawn = common::levels::drawOnce(orderArray.empty() ? orderArray1 : orderArray);
  if (!drawn) return;
  currentDemand = *drawn;
  // Holds scheduler() until this request is answered, so two queued requests are not open
  // together.
  busy = true;
  if (currentDemand == "h_pcookies") {
    // This request has its own place for the bubble, so the bubble is moved and mirrored before it
    // opens.
    m.moveTo("hint", 395, 125);
    m.mirror("hint");
    m.openNow("hint", currentDemand);
  } else if (currentDemand == "h_htea") {
    m.openNow("hint", currentDemand);
  } else if (currentDemand == "h_pcookies1" || currentDemand == "h_jtea") {
    showJHint(currentDemand);
  } else if (currentDemand == "h_cakepop1" || currentDemand == "h_ltea") {
    showLHint(currentDemand);
  } else if (currentDemand == "h_mtea") {
    showMHint(currentDemand);
  }
}

// Counts answered queue requests and holds the queue after each round: three snacks make 3, and
// four teas more make 7. At those counts it overrides the `busy = false` that drop() has just set.
void Step4_Crumpla::checkComplete() {
  ++totalToyCount;
  if (totalToyCount == 3 || totalToyCount == 7) busy = true;
}

// Goes on only when all four have finished, in whatever order that happens; earlier calls return
// without effect. The flags are not cleared here.
void Step4_Crumpla::afterEat() {
  if (!(toviActEnd && miaActEnd && laylaActEnd && jasActEnd)) return;
  if (Crumpla::soundController) Crumpla::soundController->stopSound(SC::SOUND_LOLLY);
  m.to("layla2", "normal");
  // Zeroing the timer along with the mood gives the friend a full period before turning tense.
  laylaresponseTime = 0;
  m.to("mia2", "normal");
  miaresponseTime = 0;
  m.to("jas2", "normal");
  jasresponseTime = 0;
  m.to("tovi1", "forgottalk");
}

// --- right answers ---

void Step4_Crumpla::answered(const std::string& bubble) {
  // The steps common to every right answer on a bubble. Only the flag of the named bubble is
  // cleared, which stops that friend's ladder in onEnter() while the others keep running; `ohint`
  // has no flag here.
  m.show(bubble, false);
  m.handTo(1);
  if (bubble == "hint") m.toviHintCalled = false;
  if (bubble == "mhint") miaHintCalled = false;
  if (bubble == "lhint") laylaHintCalled = false;
  if (bubble == "jhint") jasHintCalled = false;
  m.updateScoreBar();
}

// Finds the row for the carried copy and the open request, then tests the target. Returns false
// for a wrong drop, with the copy still on the pointer and no bubble closed.
bool Step4_Crumpla::drop(const std::string& copy) {
  using Row = common::levels::Rule<Step4_Crumpla, Queued>;
  static constexpr auto restart = [](Step4_Crumpla& l) { l.m.responseTime = 0; };
  // A gift laid out from the open bag.
  static constexpr auto gift = [](Step4_Crumpla& l, const char* place, const char* cup) {
    // The place stops taking taps once its cup is shown.
    l.m.takesTaps(place, false);
    l.m.show(cup, true);
    l.m.to("tovi1", "normal");
    restart(l);
  };
  // clang-format off
  static constexpr Row kRows[] = {
      {"Dcamera", "ohint", "h_camera", "mom.momhit", [](Step4_Crumpla& l) {
         // The next request belongs on the same bubble, which is moved and flipped before it is
         // shown again.
         l.m.to("mom", "cameranormal");
         l.m.moveTo("ohint", 266, 165);
         l.mirrorUpDown("ohint");
         l.showOHint("h_mom1");
       }},
      {"Dteddy", "ohint", "h_teddy", "tovi1.tovihit",
       [](Step4_Crumpla& l) { l.m.to("tovi1", "withteddy"); }},
      {"Dfrnds", "hint", "h_allfrnd", "table1", [](Step4_Crumpla& l) {
         l.playEffects("doorclose");
         l.m.toFrame("door", 1);
         for (const char* who : {"mia2", "layla2", "jas2", "tovi2"}) l.m.to(who, "normal");
         // All four timers restart together, so nobody arrives at the table with waiting time
         // already used up.
         l.m.responseTime = l.miaresponseTime = l.laylaresponseTime = l.jasresponseTime = 0;
         for (const char* stick : {"lstick", "mstick", "jstick"}) l.m.show(stick, true);
         l.showHint("h_tovi1");
       }},
      {"Djuicetray", "hint", "h_juicetray", "placejuicetray", [](Step4_Crumpla& l) {
         l.m.takesTaps("placejuicetray", false);
         for (const char* n : {"tray", "pinejuice", "berryjuice", "cranberryjuice", "milk",
                               "applejuice", "orangejuice", "bfold"})
           l.m.show(n, true);
         l.m.to("tovi1", "playtalk");
       }},
      {"Dmilk", "hint", "h_milk", "mia2.mhit", [](Step4_Crumpla& l) {
         l.m.to("mia2", "drink");
         l.m.to("tovi1", "normal");
         restart(l);
       }},
      {"Dapplejuice", "hint", "h_apple", "layla2.lhit", [](Step4_Crumpla& l) {
         l.m.to("layla2", "drink");
         l.m.to("tovi1", "normal");
         restart(l);
       }},
      {"Dorangejuice", "hint", "h_orange", "layla2.lhit", [](Step4_Crumpla& l) {
         l.m.to("layla2", "drinkorange");
         l.m.to("tovi1", "normal");
         restart(l);
       }},
      {"Dberryjuice", "hint", "h_strawberry", "jas2.jhit", [](Step4_Crumpla& l) {
         l.m.to("jas2", "drink");
         l.m.to("tovi1", "normal");
         restart(l);
       }},
      {"Dprincessbag", "hint", "h_princessbag", "placebag", [](Step4_Crumpla& l) {
         l.m.takesTaps("placebag", false);
         // The bag now stands open, and `princessbag1` is the source for the three gifts that
         // follow.
         l.m.show("princessbag1", true);
         l.m.to("tovi1", "normal");
         restart(l);
         l.m.moveTo("hint", 618, 147);
         l.m.mirror("hint");
         l.showHint("h_cup1");
       }},
      {"Dprincessbag1", "hint", "h_cup1", "placecup1", [](Step4_Crumpla& l) {
         // The cups are filled in a fixed order, since each request accepts a single place: under
         // "h_cup1" a drop on `placecup2` is a wrong one.
         gift(l, "placecup1", "cup1");
         l.showHint("h_cup2");
       }},
      {"Dprincessbag1", "hint", "h_cup2", "placecup2", [](Step4_Crumpla& l) {
         gift(l, "placecup2", "cup2");
         l.showHint("h_cup3");
       }},
      {"Dprincessbag1", "hint", "h_cup3", "placecup3", [](Step4_Crumpla& l) {
         gift(l, "placecup3", "cup3");
         for (const char* who : {"layla2", "mia2", "jas2"}) l.m.to(who, "thanks");
       }},
      {"Dbaby", "hint", "h_tovi", "placetovi2", [](Step4_Crumpla& l) {
         l.m.takesTaps("placetovi2", false);
         // currentBaby has to follow the child from clip to clip; the "h_tovi1" row below sets it
         // back to `tovi1`.
         l.m.currentBaby = l.clip("tovi2");
         l.m.to("tovi2", "normal");
         restart(l);
         l.m.moveTo("hint", 557, 132);
         l.showHint("h_door");
       }},
      {"Dbaby", "hint", "h_tovi1", "placetovi1", [](Step4_Crumpla& l) {
         l.m.takesTaps("placetovi1", false);
         l.m.currentBaby = l.clip("tovi1");
         l.m.to("tovi1", "desserttalk");
         restart(l);
       }},
      {"Dpcookies", "hint", "h_pcookies", "tovi1.tovihit",
       [](Step4_Crumpla& l) { l.m.to("tovi1", "eatcookie"); },
       {.wait = 5}},
      {"Dpcookies", "jhint", "h_pcookies1", "jas2.jhit",
       [](Step4_Crumpla& l) { l.m.to("jas2", "eatcookie"); },
       {.wait = 5}},
      {"Dcakepop", "hint", "h_cakepop", "tovi1.tovihit",
       [](Step4_Crumpla& l) { l.m.to("tovi1", "eatcakepop"); }},
      {"Dcakepop", "mhint", "h_cakepop", "mia2.mhit", [](Step4_Crumpla& l) {
         l.m.to("mia2", "eatcakepop");
         // Lifts the hold that checkComplete() sets at 3. This cake pop is not a queue request, so
         // it has no wait and is not counted.
         l.busy = false;
       }},
      {"Dcakepop", "lhint", "h_cakepop1", "layla2.lhit",
       [](Step4_Crumpla& l) { l.m.to("layla2", "eatcakepop"); },
       {.wait = 5}},
      {"Dbfold", "mhint", "h_fold", "mia2.mhit", [](Step4_Crumpla& l) {
         l.m.to("mia2", "withfold");
         // The fold is given on the friend's own bubble, but the drink is then asked on `hint`.
         l.showHint("h_milk");
       }},
      {"Dbfold", "lhint", "h_fold", "layla2.lhit", [](Step4_Crumpla& l) {
         l.m.to("layla2", "withfold");
         l.showHint("h_apple");
       }},
      {"Dbfold", "jhint", "h_fold", "jas2.jhit", [](Step4_Crumpla& l) {
         l.m.to("jas2", "withfold");
         l.showHint("h_strawberry");
       }},
      {"Dbfold", "hint", "h_fold", "tovi1.tovihit", [](Step4_Crumpla& l) {
         l.m.to("tovi1", "withfold");
         l.showLHint("h_cranberry");
       }},
      {"Dcranberryjuice", "lhint", "h_cranberry", "tovi1.tovihit", [](Step4_Crumpla& l) {
         // Here the asker and the target differ: the request is on `lhint` while the drink goes to
         // `tovi1`. So the asking friend is also set back to "normal" with a fresh timer.
         l.m.to("tovi1", "drink");
         l.m.to("layla2", "normal");
         l.laylaresponseTime = 0;
       }},
      {"Dpinejuice", "jhint", "h_pine", "tovi1.tovihit", [](Step4_Crumpla& l) {
         l.m.to("tovi1", "drink1");
         l.m.to("jas2", "normal");
         l.jasresponseTime = 0;
       }},
      {"Dtea", "mhint", "h_mtea", "mia2.mhit",
       [](Step4_Crumpla& l) { l.m.to("mia2", "drinktea"); },
       {.wait = 20}},
      {"Dtea", "lhint", "h_ltea", "layla2.lhit",
       [](Step4_Crumpla& l) { l.m.to("layla2", "drinktea"); },
       {.wait = 20}},
      {"Dtea", "jhint", "h_jtea", "jas2.jhit",
       [](Step4_Crumpla& l) { l.m.to("jas2", "drinktea"); },
       {.wait = 20}},
      {"Dtea", "hint", "h_htea", "tovi1.tovihit",
       [](Step4_Crumpla& l) { l.m.to("tovi1", "drinktea"); },
       {.wait = 20}},
  };
  // clang-format on
  const bool carriedSelf = copy == "Dbaby";
  // The first row whose request is open decides: a miss is a wrong drop.
  const Row* row = common::levels::firstRule(kRows, [&](const Row& r) {
    // The target is deliberately not part of this test. A "Dbfold" with "h_fold" open only on
    // `lhint` selects the `layla2` row, and letting it go over `mia2` fails instead of trying
    // further rows.
    if (copy != r.copy) return false;
    // The table holds string views, while the calls below take a C string; this local copy
    // supplies one that lives through the call.
    const std::string bubble(r.bubble);
    // The child's bubble was hidden when she was picked up, so for her the label alone must do.
    return carriedSelf ? m.hintAtEnd(r.demand, bubble.c_str())
                       : m.bubbleOpen(r.demand, bubble.c_str());
  });
  if (!row || !m.copyHits(std::string(row->hit))) return false;
  // Only now, because copyHits() still needs the carried copy for its test.
  m.removeDragObject();
  // Comes before the effect, which may use the same bubble again: "h_princessbag" closes `hint`
  // and its effect then asks "h_cup1" there.
  answered(std::string(row->bubble));
  row->effect(*this);
  if (row->more.wait > 0) {
    // The order matters: checkComplete() runs last so that it can set `busy` again at the end of a
    // round. After the second snack the queue runs on with a wait of 5; after the third it is held
    // with that wait still stored.
    busy = false;
    orderTime = row->more.wait;
    checkComplete();
  }
  return true;
}

// Handles the requests answered by a tap. Each branch checks the request and the pointer as well
// as the name, so an early tap does nothing.
void Step4_Crumpla::clickActivity(const std::string& name) {
  if (name == "cat2" && m.bubbleOpen("h_cat") && m.pointerIn("cat2")) {
    answered("hint");
    m.to("tovi1", "blank");
    m.to("cat2", "blank");
    m.to("cat1", "dropcat");
    m.show("table1", false);
    for (const char* chair : kChairs) m.show(chair, false);
  } else if (name == "momhit" && m.pointerIn("mom.momhit")) {
    // The same tap on mom means three different things, and the request open on `ohint` decides
    // which.
    if (m.bubbleOpen("h_mom", "ohint")) {
      answered("ohint");
      m.to("mom", "clickpic1");
    } else if (m.bubbleOpen("h_mom1", "ohint")) {
      answered("ohint");
      m.to("mom", "clickpic");
      m.to("tovi1", "singlepose");
    } else if (m.bubbleOpen("h_mom2", "ohint")) {
      answered("ohint");
      m.to("mom", "clickfinalpic");
    }
  } else if (name == "door" && m.bubbleOpen("h_door") && m.pointerIn("door")) {
    answered("hint");
    m.toFrame("bell", 1);
    // The bell is reset and silenced before the door opens, so it does not ring on over the
    // greetings.
    if (Crumpla::soundController) Crumpla::soundController->stopSound(SC::SOUND_BELL);
    m.toFrame("door", 2);
    for (const char* cue : {"dooropen", "jashi", "laylahi", "miahi"}) playEffects(cue);
    m.to("tovi2", "sayhi");
    m.to("allfrnd", "hii");
  } else if (name == "radio" && m.bubbleOpen("h_radio") && m.pointerIn("radio")) {
    answered("hint");
    m.toFrame("radio", 2);
    // The whole table dances at once, and the four sticks are hidden for it.
    for (const char* who : {"tovi1", "mia2", "layla2", "jas2"}) m.to(who, "dance");
    playEffects("radio");
    for (const char* stick : {"lstick", "mstick", "jstick", "hstick"}) m.show(stick, false);
  } else if (name == "btnIcon") {
    // The button has no bubble, so its own state serves as the request: it must exist, be visible
    // and have reached its "end" label.
    const engine::MovieClip* icon = clip("btnIcon");
    if (!icon || !icon->visible() || icon->currentLabel() != "end" || !m.pointerIn("btnIcon"))
      return;
    playEffects("click");
    m.show("btnIcon", false);
    // answered() cannot be used without a bubble, so the hand and the bar are updated here
    // directly.
    m.handTo(1);
    playEffects("appear");
    m.to("mom", "goout");
    m.to("dog1", "goaway");
    m.to("cat1", "goaway");
    m.updateScoreBar();
  } else if (name == "teapot" && m.bubbleOpen("h_teapot") && m.pointerIn("teapot")) {
    answered("hint");
    // The pouring is a clip nested in the teapot; if it cannot be found, the request still counts
    // as answered.
    if (auto* pour = clip("teapot.teadrop")) pour->gotoAndPlay(2);
    m.to("tovi1", "normal");
  }
}

// Returns true for its three names even when no request fits and nothing is picked; any other name
// returns false.
bool Step4_Crumpla::specialPick(const std::string& name) {
  if (name == "tovihit") {
    if (m.bubbleOpen("h_tovi")) {
      m.pick("Dbaby", "");
      // drop() allows for this hidden bubble by checking the child's request with hintAtEnd().
      m.show("hint", false);
      m.to("tovi1", "blank");
      m.takesTaps("placetovi2", true);
    } else if (m.bubbleOpen("h_tovi1")) {
      // The way back: she is lifted from `tovi2`, and only `placetovi1` is opened for her.
      m.pick("Dbaby", "");
      m.show("hint", false);
      m.to("tovi2", "blank");
      m.takesTaps("placetovi1", true);
    }
    return true;
  }
  if (name == "teapot") {
    const engine::MovieClip* set = clip("teapot");
    // Tea can be taken only after the pot has left frame 1; before that the tap is used up without
    // a copy.
    if (set && set->currentFrame() != 1) m.pick("Dtea", "teapot");
    return true;
  }
  if (name == "allfrnd") {
    if (m.bubbleOpen("h_allfrnd")) {
      m.pick("Dfrnds", "");
      m.to("allfrnd", "blank");
      // Besides going blank, the group is moved far to the left, away from the table where its
      // copy will be dropped.
      if (auto* friends = m.find("allfrnd")) friends->setX(-1000);
    }
    return true;
  }
  return false;
}

// Picks the hand in two passes, open bubbles first and the carried copy last. With "h_apple" on
// `hint` and "h_fold" on `lhint`, the hand goes to 21 and then 19. Under "h_milk" it is 20, and 14
// once "Dmilk" is carried.
void Step4_Crumpla::setHand() {
  for (const char* bubble : {"hint", "ohint", "mhint", "lhint", "jhint"}) {
    const std::string open = m.openHint(bubble);
    if (open.empty()) continue;
    for (const BubbleHand& row : kBubbleHands) {
      if (row.bubble != bubble || row.hint != open) continue;
      m.handTo(row.frame);
      // setInitState() switched this place off, and showing the request is what makes it usable;
      // the cups work the same way.
      if (open == "h_princessbag") m.takesTaps("placebag", true);
      if (open == "h_cup1" || open == "h_cup2" || open == "h_cup3")
        for (const char* place : {"placecup1", "placecup2", "placecup3"}) m.takesTaps(place, true);
    }
  }
  if (const machinery::CopyHand* row = m.carriedHand(kCopyHands)) m.handTo(row->frame);
}

// --- the friends' ladders ---

void Step4_Crumpla::friendReaction(const char* name, int& timer, const char* tense,
                                   const char* sobbing) {
  // The timer is the caller's own, passed by reference, and is tested before it is raised.
  // Starting from 0, the 131st call changes the mood; the timer then leaves at 1, so later changes
  // come every 130 calls.
  if (timer >= kFriendPeriod) {
    if (engine::MovieClip* who = clip(name)) {
      const std::string label = who->currentLabel();
      const char* cue = nullptr;
      // From "normal" the friend turns tense, then swings between "sobbing" and "tense" until
      // answered. Under any other label, such as "drink", the clip is left alone.
      if (label == "normal" || label == "sobbing") {
        who->gotoAndStop("tense");
        cue = tense;
      } else if (label == "tense") {
        who->gotoAndStop("sobbing");
        cue = sobbing;
      }
      if (cue && *cue) playEffects(cue);
    }
    // Restarts even if the clip was missing or busy with another label, so the next attempt is a
    // full period away.
    timer = 0;
  }
  ++timer;
}

// Moves each friend with an open call one step down at once and charges the bar for each. Two
// waiting friends therefore cost wrongDropCost twice. The timers are not touched.
void Step4_Crumpla::friendsWrongDrop() {
  struct Friend {
    const char* name;
    bool called;
    const char* tense;
    const char* sobbing;
  };
  const Friend friends[] = {{"mia2", miaHintCalled, "mtense", "msobbing"},
                            {"layla2", laylaHintCalled, "", ""},
                            {"jas2", jasHintCalled, "", ""}};
  for (const Friend& f : friends) {
    // A friend who is not waiting gives a null pointer, just like a missing clip, and both are
    // skipped.
    engine::MovieClip* who = f.called ? clip(f.name) : nullptr;
    if (!who) continue;
    // Copied before gotoAndStop(), which changes the clip's current label.
    const std::string label = who->currentLabel();
    const char* cue = nullptr;
    if (label == "normal") {
      who->gotoAndStop("tense");
      cue = f.tense;
    } else if (label == "tense") {
      who->gotoAndStop("sobbing");
      cue = f.sobbing;
    } else if (label != "sobbing") {
      // A friend in the middle of something else, such as eating, is neither upset nor charged.
      // One already sobbing has no lower step but still costs the bar.
      continue;
    }
    if (cue && *cue) playEffects(cue);
    common::levels::moveBar(clip("gameBar"), -m.params().wrongDropCost);
  }
}

}  // namespace crumpla
