/*
 * Builds the table of frame scripts that carries Level 4's story from one demand to the next, and
 * registers it with the game. Each entry names a clip, its owner and the steps to run at chosen
 * frames; the steps start and stop sounds, count passes, pose rigs and open bubbles. The clips
 * share the level object, so a counter raised at one frame can be tested at a later one or by
 * another clip. Each scene that ends on a host step stops its own timeline first and puts that
 * step last.
 */
#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

namespace {

// Mom's bubble turned over and moved before her next request.
void turnOHint(L& l, double x, double y) {
  // Both callers call showOHint straight afterwards, so the bubble is already turned and in place
  // when it opens on its new request.
  l.mirrorUpDown("ohint");
  l.machinery().moveTo("ohint", x, y);
}

void showTable(L& l, bool on) {
  for (const char* n : {"table1", "chair1", "chair2", "chair3", "chair4"})
    l.machinery().show(n, on);
}

// Taps land on the clip itself as one object (`whole`), or on its parts.
std::vector<Step> tapsAs(bool whole) {
  // The two settings are opposites: while the clip itself takes the pointer its children do not,
  // and the other way round.
  return {stop(), pointer(whole), children(!whole)};
}

}  // namespace

namespace {

// The loop fills the frames of tset_1352: 1 to 5 get tapsAs(true), 6 and 7 get tapsAs(false).
std::vector<common::levels::ClipScript> scripts() {
  std::vector<ScriptFrame> set;
  // With every serving taken the set is no longer one object to tap.
  for (int frame = 1; frame <= 7; ++frame) set.push_back({frame, tapsAs(frame <= 5)});
  // Sounds come in pairs of a cue and a later silence: catrun_1125 cues the jump at 4, 11, 18 and
  // 24 and silences it at 9, 16, 23 and 29. Move both lists together if the frames shift.
  return {
      {"catrun_1125", kL,
       joined(atEach({4, 11, 18, 24}, {cue("jump")}),
              atEach({9, 16, 23, 29}, {silence(SC::SOUND_JUMP)}),
              std::vector<ScriptFrame>{{35, {stop()}}})},
      {"teaani_1353", kL,
       joined(
           std::vector<ScriptFrame>{{1, {stop()}}}, atEach({3, 13, 24, 35}, {cue("pour")}),
           atEach({10, 22, 33, 43}, {silence(SC::SOUND_POUR)}),
           std::vector<ScriptFrame>{
               {45, {stop(), needsLevel(), on<L>([](L& l) { l.busy = false; }), hostFrame(2)}}})},
      {"tset_1352", kL, set},
      {"PrincessCookies_1374", kL, atEach({1, 2, 3, 4}, tapsAs(true))},
      {"other_hint_04_1397", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) { l.SetHand(); })}}}},
      {"momtalk__don_tgetangrybaby__1332",
       kL,
       {{8, {count("talkCount")}},
        {28, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {32,
         {stop(), needsLevel(), send("tovi1", "normal"), calm(), on<L>([](L& l) {
            turnOHint(l, 256, 220);
            l.showOHint("h_camera");
          }),
          host("normal")}}}},
      {"momtalk_theywillcomeinsometime_1343",
       kL,
       {{8, {count("talkCount")}},
        {27, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {34,
         {stop(), needsLevel(), calm(), send("tovi1", "normal"), play("btnIcon", 2),
          host("cameranormal")}}}},
      {"momtakephoto_1337",
       kL,
       {{12, {cue("photo")}},
        {17,
         {stop(), needsLevel(), silence(SC::SOUND_PHOTO), calm(), send("tovi1", "normal"),
          on<L>([](L& l) {
            turnOHint(l, 256, 220);
            l.showOHint("h_teddy");
          }),
          host("cameranormal")}}}},
      {"momtakephoto1_1341",
       kL,
       {{12, {cue("photo")}},
        {19,
         {stop(), needsLevel(), silence(SC::SOUND_PHOTO), frame("teddy", 1),
          send("tovi1", "dogjump"), host("cameranormal")}}}},
      {"momtakephotocopy_1342",
       kL,
       {{12, {cue("photo")}},
        {21,
         {stop(), needsLevel(), silence(SC::SOUND_PHOTO), cue("laugh"), send("tovi1", "happy"),
          host("cameralaugh")}}}},
      {"goingt_04_1333",
       kL,
       {{5, {stop(), needsLevel(), silence(SC::SOUND_APPEAR), hint("h_cakepop"), host("blank")}}}},
      {"camefrommarket_04_1336", kL, {{5, {stop(), needsLevel(), host("askpose")}}}},
      {"momtalk_Iamtakingyourphoto_1344",
       kL,
       {{25,
         {stop(), needsLevel(), show("hstick", false), on<L>([](L& l) {
            for (const char* who : {"layla2", "mia2", "jas2"}) l.machinery().to(who, "blank");
          }),
          send("tovi1", "finalpose"), on<L>([](L& l) { l.showOHint("h_mom2"); }),
          host("cameranormal")}}}},
      {"katyjumpsonteatable_1106",
       kL,
       {{7, {cue("jump")}},
        {23, {silence(SC::SOUND_JUMP)}},
        {36,
         {stop(), needsLevel(), on<L>([](L& l) { showTable(l, true); }), send("tovi1", "angry"),
          send("cat2", "normal"), host("blank")}}}},
      {"photowithdoll_1158",
       kL,
       {{7,
         {stop(), needsLevel(), send("dog1", "blank"), send("cat1", "blank"), show("table1", false),
          cue("jump"), host("withdogcat")}}}},
      {"dog_catjumptotakephoto_1159",
       kL,
       {{1, {silence(SC::SOUND_JUMP)}},
        {7,
         {stop(), needsLevel(), show("hstick", false), on<L>([](L& l) {
            l.machinery().moveTo("ohint", 270, 166);
            l.mirrorUpDown("ohint");
            l.showOHint("h_mom");
          }),
          host("givepose")}}}},
      {"dogjumpout_1162",
       kL,
       {{18, {cue("jump")}},
        {27,
         {stop(), needsLevel(), silence(SC::SOUND_JUMP), send("dog1", "normal"),
          send("cat1", "normal"), show("table1"), show("hstick"), host("cometalk")}}}},
      {"eatPrincesspop01_1212",
       kL,
       {{1, {count("eatCount")}},
        {4, {cue("lolly")}},
        {15, {silence(SC::SOUND_LOLLY)}},
        {17, {on<L>([](L& l) {
           // Frame 1 has already counted this bite, so only the first one passes and starts the
           // bell; later bites leave it alone.
           if (l.eatCount != 1) return;
           l.playEffects("bell");
           if (auto* bell = l.clip("bell")) bell->gotoAndPlay(2);
         })}}}},
      {"bell00_1097",
       kL,
       {{1, {stop()}}, {2, {count("ringCount")}}, {30, {on<L>([](engine::MovieClip& clip, L& l) {
                                                     // Each pass through frame 2 raises ringCount.
                                                     // Counting from 0, the first pass arrives here with
                                                     // 1, the second with 2 and asks for h_tovi, and the
                                                     // third with 3, so the demand is made once although
                                                     // the bell rings on.
                                                     if (l.ringCount == 2) {
                                                       clipGame().stopSound(SC::SOUND_LOLLY);
                                                       l.showHint("h_tovi");
                                                       l.machinery().responseTime = 0;
                                                       l.machinery().to("tovi1", "normal");
                                                     }
                                                     // Back to 2 and not 1, because frame 1 stops the
                                                     // clip.
                                                     clip.gotoAndPlay(2);
                                                   })}}}},
      {"Symbol64copy_1346", kL, {{1, {stop(), pointer(true)}}, {4, {stop(), pointer(false)}}}}};
}

}  // namespace

void registerSceneScripts(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), scripts());
}

}  // namespace crumpla::clips
