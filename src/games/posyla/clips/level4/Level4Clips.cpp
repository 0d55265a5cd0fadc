/*
 * Scripts the animations of level 4, which has its own level class with more state than the shared
 * machinery. Besides playing, sounding and moving on, these clips steer one another: a clip that
 * ends sends other family members to new labels, places and fills the two hint bubbles, and
 * updates the level's busy, orderTime and dadAsk fields. Small builders make the rows that repeat
 * a pattern, the laugh loops and the child's rigs. Steps the common set does not offer are written
 * as lambdas on Step4_Posyla.
 */
#include "games/posyla/clips/level4/Level4Clips.h"

#include <vector>

#include "games/posyla/clips/PosylaClips.h"
#include "games/posyla/levels/Step4_Posyla.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla::clips {

namespace {

using SC = SoundController_Posyla;
constexpr int L = 4;

// Level 4's two bubbles: `which` ("hint" or "ohint") moves to (x, y),
// mirrored when asked; the others' bubble shows `key`.
Step bubble(const char* which, double x, double y, bool mirror) {
  // The step keeps the pointer `which`, not a copy of the text, and runs long after this function
  // returns. Pass a string literal or other text that lives as long as the program.
  return on<Step4_Posyla>(
      [which, x, y, mirror](Step4_Posyla& l) { l.placeBubble(which, x, y, mirror); });
}
Step oHint(const char* key) {
  // As in bubble(), only the pointer is kept, so `key` must be a literal. The rows place the
  // bubble before they fill it.
  return on<Step4_Posyla>([key](Step4_Posyla& l) { l.showOHint(key); });
}

// A laugh loop: counted at frame 1; at `test` the child laughs again until
// the second pass.
ClipScript laughLoop(const char* symbol, int test, bool stopBoyLaugh) {
  // The stop comes first, so the clip rests unless the loop sends it round again. With test = 11,
  // frame 1 makes laughCount 1 and frame 11 replays the laugh; the second time the count is 2 and
  // the steps below run. laughCount is one field of the level, also used by momlookstring_1088
  // with a bound of 3.
  std::vector<Step> done = {stop(), needsLevel(), loopUntil("laughCount", 2)};
  // Added before afterLaugh, so the sound has ended by the time the level moves on.
  if (stopBoyLaugh) done.push_back(silence(SC::SOUND_BOYLAUGH));
  done.push_back(call("afterLaugh"));
  return {symbol, kRig<L>, {{1, {count("laughCount")}}, {test, done}}};
}

// The child rigs stop their expression sounds on every frame but the one of
// the face shown.
ClipScript childRig(const char* symbol, const std::vector<int>& keep) {
  // The full set of expression sounds. A new one must be added here too, or it would go on
  // sounding after the face has changed.
  const int all[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                     SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};
  ClipScript rig{symbol, kAlone, {}};
  // keep[frame - 1] is the sound allowed on that frame, so the length of the list sets how many
  // frames get a script: 15 for the rig near the cupboard and 16 for the one near the table.
  for (int frame = 1; frame <= static_cast<int>(keep.size()); ++frame) {
    std::vector<Step> steps;
    if (frame == 1) steps.push_back(stop());
    // The allowed sound is only left alone, not started. On frame 2 of both rigs SOUND_CRY is
    // spared and the other five are silenced; on a frame marked none all six are.
    for (int id : all)
      if (id != keep[frame - 1]) steps.push_back(silence(id));
    rig.frames.push_back({frame, steps});
  }
  return rig;
}

// Several rows gate their frame by a counter. Babynormalwithmp3playercopy_857 adds to playCount at
// frame 1 and has no stop, so it keeps playing; when("playCount", 1) lets the hint and the change
// to mom through on the first pass only. Babynormalwithnilolookdown_1123 counts at frame 5 and at
// frame 13 goes back to continuetalk until talkCount is 2, then runs on to the shared laugh at
// frame 16.
std::vector<ClipScript> level4Scripts() {
  // Marks a frame on which no sound is spared; it works as long as no sound id is -1.
  constexpr int none = -1;
  // Four rows end an errand by setting busy to 0 and orderTime to 15 together. The two trophy rows
  // do this before checkComplete, so the level checks itself with the errand already closed. Rows
  // that ask the player for something new place the ohint bubble, raise dadAsk and then show the
  // hint text.
  std::vector<ClipScript> s = {
      childRig(
          "Mc_Babystandingnearcupboardstep4_1104",
          {none, SC::SOUND_CRY, SC::SOUND_LAUGH, SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
           SC::SOUND_CLAP, none, SC::SOUND_TENSED, SC::SOUND_SOB, none, none, none, none, none}),
      childRig("Mc_Babystandingneartablestep4_1120",
               {none, SC::SOUND_CRY, SC::SOUND_LAUGH, SC::SOUND_LAUGH, SC::SOUND_WATCH,
                SC::SOUND_TENSED, SC::SOUND_SOB, none, none, none, none, none, none,
                SC::SOUND_TENSED, SC::SOUND_SOB, SC::SOUND_LAUGH}),
      {"hintanimationste04tovi_1126", kOnLevel<L>, {{1, {stop()}}, {3, {stop(), call("actHint")}}}},
      {"hintanimationste04otherhint_1129",
       kOnLevel<L>,
       {{1, {stop()}},
        {3,
         {stop(), on<Step4_Posyla>([](Step4_Posyla& l) {
            // Leaves only this lambda: the SetHand call after it runs either way. dadAsk works as
            // a one-time request, raised by rows such as momNORMALsayok_1066. The first hint after
            // that clears it and sets dadHintCalled; further hints change neither until dadAsk is
            // raised again.
            if (!l.dadAsk) return;
            l.dadAsk = false;
            l.dadHintCalled = true;
          }),
          call("SetHand")}}}},
      {"dadoutdoor_1018",
       kOnLevel<L>,
       {{1, {stop()}},
        {5,
         {stop(), silence(SC::SOUND_APPEAR), set("busy", 0), set("orderTime", 15),
          rewind("blank")}}}},
      {"fathernormalBalloonburst_843",
       kRig<L>,
       {{10, {cue("blast")}},
        {13,
         {stop(), silence(SC::SOUND_BLAST), send("sleepmom", "herethere"), hint("h_askmp3"),
          host("normal")}}}},
      {"Babynormalwithmp3player_856",
       kRig<L>,
       {{11, {stop(), send("sleepmom", "herethere"), cue("mobile"), host("playmp3")}}}},
      {"Babynormalwithmp3playercopy_857",
       kRig<L>,
       {{1, {count("playCount")}},
        {14,
         {when("playCount", 1), send("sleepmom", "normal"), bubble("ohint", 444, 170, true),
          oHint("h_momgetup")}}}},
      {"momlookstring_1088",
       kRig<L>,
       {{1, {count("laughCount")}},
        {20,
         {stop(), needsLevel(), loopUntil("laughCount", 3), silence(SC::SOUND_MOMLAUGH),
          silence(SC::SOUND_MOBILE), calm(), send("tovi", "Expnormalgun"), hint("h_cballon"),
          host("normalwakeup")}}}},
      {"Babynormalshootballoon_858",
       kRig<L>,
       {{11, {cue("shoot"), frame("ceilballon", 2)}},
        {16, {stop(), silence(SC::SOUND_SHOOT), cue("laugh"), host("laugh")}}}},
      {"balloonburstani_976",
       kRig<L>,
       {{8, {stop(), silence(SC::SOUND_BLAST), send("sleepmom", "lookballon"), host("blank")}}}},
      laughLoop("Babylaughstep4_1105", 11, false),
      laughLoop("Babylaughfinal_914", 9, true),
      {"fathersayhappyposyla_1100",
       kRig<L>,
       {{33, {silence(SC::SOUND_DADWISH), silence(SC::SOUND_TOVIWISH), play("wishtext", "goback")}},
        {35,
         {stop(), bubble("ohint", 496, 160, true), oHint("h_asktovi"),
          send("sleepmom", "normalwakeup"), calm(), send("tovi", "normal"), host("normal")}}}},
      {"momhugsTOVI_1049",
       kRig<L>,
       {{6, {cue("momthanks")}},
        {19,
         {stop(), silence(SC::SOUND_MOMTHANKS), cue("laugh"), cue("momlaugh"), cue("dadlaugh"),
          send("dad", "laugh"), send("tovi", "laugh"), host("laugh")}}}},
      {"fathernormalsaybringmomhere_1101",
       kRig<L>,
       {{65, {stop(), send("tovi", "sayok"), send("standmom", "sayok"), host("normal")}}}},
      {"Babynormalsayok_1107",
       kRig<L>,
       {{4, {cue("sayok")}}, {22, {stop(), silence(SC::SOUND_OK), calm(), host("normal")}}}},
      {"momNORMALsayok_1066",
       kRig<L>,
       {{7, {cue("momok")}},
        {56,
         {stop(), bubble("ohint", 59, 200, false), set("dadAsk", 1), oHint("h_askdoor"),
          host("normal")}}}},
      {"dad_grannycome_1024",
       kRig<L>,
       {{8,
         {stop(), silence(SC::SOUND_APPEAR), bubble("ohint", 480, 150, false), set("dadAsk", 1),
          oHint("h_dtable"), send("standgranny", "normal"), host("normal")}}}},
      {"momNORMALsaywow_1065",
       kRig<L>,
       {{17,
         {stop(), send("tablegranny", "normal"), send("tabledad", "normal"),
          send("tabletovi", "normal"), set("busy", 0), set("orderTime", 15), host("normal")}}}},
      {"Babynormaltrophygivetomom_930",
       kRig<L>,
       {{11,
         {stop(), send("tablemom", "normaltroffy"), set("busy", 0), set("orderTime", 15),
          call("checkComplete")}}}},
      {"fathernormaltrophygivemom_844",
       kRig<L>,
       {{13,
         {stop(), send("tablegranny", "withtroffy"), set("busy", 0), set("orderTime", 15),
          call("checkComplete")}}}},
      {"mom_nillo_1054",
       kRig<L>,
       {{21, {stop(), bubble("hint", 210, 330, false), hint("h_nillo"), host("normalnillo")}}}},
      {"Babynormalwithnilolookdown_1123",
       kRig<L>,
       {{4, {cue("nillotalk")}},
        {5, {count("talkCount")}},
        {13, {loopUntil("talkCount", 2, "continuetalk")}},
        {14, {silence(SC::SOUND_NILLOTALK)}},
        {16,
         {stop(), cue("boylaugh"), cue("laugh"), cue("dadlaugh"), cue("momlaugh"),
          cue("grannylaugh"), send("tabledad", "laugh"), send("tablegranny", "withtroffy"),
          send("tablemom", "withtroffy"), host("nillolaugh")}}}},
      {"momNORMALgiftmom_1058", kRig<L>, {{11, {stop(), host("saythanx")}}}},
      {"momNORMALgift_1062",
       kRig<L>,
       {{4, {cue("momthanks")}},
        {22,
         {stop(), silence(SC::SOUND_MOMTHANKS), bubble("ohint", 426, 220, false), set("dadAsk", 1),
          oHint("h_ggift"), host("normalgift")}}}},
      {"Mc_GmWITHGIFT_1113", kRig<L>, {{12, {stop(), host("saythanx")}}}},
      {"Mc_GmWITHGIFTnormal_1116",
       kRig<L>,
       {{4, {cue("grannythanks")}},
        {21,
         {stop(), silence(SC::SOUND_GRANNYTHANKS), cue("dadwish"), cue("toviwish"),
          send("tabledad", "talk"), send("tabletovi", "talk"), show("wishtext"),
          play("wishtext", 2)}}}},
      {"fathersayhappyposylacopy_1099",
       kRig<L>,
       {{51, {silence(SC::SOUND_DADWISH), silence(SC::SOUND_TOVIWISH), play("wishtext", "goback")}},
        {55,
         {stop(), cue("dadlaugh"), cue("laugh"), cue("momlaugh"), cue("grannylaugh"),
          send("tablemom", "withgift"), send("tabletovi", "happy"), host("laugh")}}}},
      // The family's rigs built from these stop their own laughs.
      {"Grannyneardoormain_1029", kAlone, {{1, {stop(), silence(SC::SOUND_GRANNYLAUGH)}}}},
      {"GrannyANIMATIN_1108",
       kAlone,
       {{1, {stop(), silence(SC::SOUND_GRANNYLAUGH)}}, {9, {silence(SC::SOUND_DADLAUGH)}}}},
      {"dadstandingneardoor_1022", kAlone, {{1, {stop(), silence(SC::SOUND_DADLAUGH)}}}},
      {"momcopy_1040",
       kAlone,
       {{1, {stop(), silence(SC::SOUND_MOMLAUGH)}}, {6, {silence(SC::SOUND_MOMLAUGH)}}}},
      // The child's wish at the table, ending with a look at the baby brother.
      {"Babynormallooksayhappyposyla_933",
       kRig<L>,
       {{4, {cue("talk")}},
        {29, {silence(SC::SOUND_TOVITALK)}},
        {32, {stop(), host("looknillo")}}}},
      // The wish text: it rests at frame 1 and at the end of its "goback".
      {"WishText_Posyla", kAlone, {{1, {stop()}}}},
      // Props that act only on themselves.
      {"gifts_1094",
       kAlone,
       {{1, {stop(), pointer(true), children(false)}},
        {2, {stop(), pointer(true), children(false)}},
        {3, {stop(), pointer(false), children(true)}}}},
      {"bigballoon_975", kAlone, {{1, {stop(), children(false)}}, {2, {stop(), pointer(false)}}}},
      {"Symbol132_1092", kAlone, {{1, {stop()}}, {3, {stop(), pointer(false)}}}},
  };
  return s;
}

}  // namespace

// The clips find their level as a Step4_Posyla, because PosylaGame::stage() treats owner number 4
// apart from the shared machinery.
void registerLevel4Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), level4Scripts());
}

}  // namespace posyla::clips
