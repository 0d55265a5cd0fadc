/*
 * Holds the child's part of the party as a table: each entry ties a clip's symbol name to the
 * steps to run on its frames. Most entries are one link in a chain: a sound starts, is silenced
 * some frames later, and the last script sends other characters to their labels, shows a hint or
 * moves the clip's own holder on. Repeated actions and the shared tea round keep counters and
 * flags in the level, because the friends' clips take part in the same scenes.
 * registerChildScripts() hands the finished table to the registrar.
 */
#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

namespace {

// Steps that fit no ready-made helper are written as lambdas taking the level, and also the clip
// where they must replay it or move its holder. A counted clip pairs count() on an early frame
// with a test of the same field on a later one, so the two names have to agree. The repeated talks
// also name "continuetalk" as the place to go back to, while the dance names none. The frame
// number decides when a script runs; entries may list frames out of order.
std::vector<common::levels::ClipScript> scripts() {
  return {
      {"tovi_hint_04_1394", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) { l.actHint(); })}}}},
      {"tjidohii_1135",
       kL,
       {{1, {count("hiCount")}},
        {9,
         {stop(), on<L>([](engine::MovieClip& clip, L& l) {
            // Three passes in all: the first ends by starting "sayhi", the second only replays,
            // and the third closes the greeting.
            if (l.hiCount == 1) {
              l.playEffects("sayhi");
            } else if (l.hiCount == 3) {
              // The friends' greetings may still be sounding, so all four voices are stopped
              // before the hint invites the player to act.
              for (int id : {SC::SOUND_TOVIHI, SC::SOUND_JASHI, SC::SOUND_LAYLAHI, SC::SOUND_MIAHI})
                clipGame().stopSound(id);
              l.hiCount = 0;
              l.showHint("h_allfrnd");
              l.machinery().toFrame("allfrnd", 1);
              l.machinery().responseTime = 0;
              // Leaves before the replay below, which would otherwise restart a clip whose holder
              // has just moved on.
              return common::levels::holderTo(clip, "normal");
            }
            clip.gotoAndPlay(1);
          })}}}},
      {"tjidrinktea_1190",
       kL,
       {{1, {count("drinkCount4")}},
        {16,
         {stop(), needsLevel(), on<L>([](engine::MovieClip& clip, L& l) {
            // A return here ends only this handler; the steps after it still replay the clip while
            // it is attached. The child therefore goes on sipping until everyone has finished.
            if (l.drinkCount4 != 2) return;
            // Starting again from 0 makes the child ask allTea() on every second pass. If she
            // finishes before the friends, she checks again two passes later.
            l.drinkCount4 = 0;
            l.toviTeaEnd = true;
            // Her own flag is set just above, so that the check counts her. Whoever completes the
            // round passes their own name to endTea() and moves their own holder.
            if (!allTea(l)) return;
            endTea(l, "tovi1");
            common::levels::holderTo(clip, "normal");
          }),
          attached(), playFrom(1)}}}},
      {"tjimagicalwindanim_1211",
       kL,
       {{1, {count("danceCount")}},
        {7,
         {stop(), needsLevel(), loopUntil("danceCount", 7), silence(SC::SOUND_RADIO),
          frame("radio", 1), on<L>([](L& l) {
            // Reached after the seventh pass of the dance: the friends stop dancing and the four
            // sticks are shown in one script, before the child asks for tea.
            for (const char* who : {"layla2", "mia2", "jas2"}) l.machinery().to(who, "normal");
            for (const char* stick : {"lstick", "mstick", "hstick", "jstick"})
              l.machinery().show(stick, true);
          }),
          host("asktea")}}}},
      {"tjitalk_Don_tdoittodayismyparty_1152",
       kL,
       {{7, {cue("talk")}},
        {8, {count("talkCount")}},
        {26, {needsLevel(), loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {29, {stop(), needsLevel(), hint("h_cat"), calm(), host("normal")}}}},
      {"tjitalk__Whentheywillcome___1163",
       kL,
       {{7, {cue("talk")}},
        {8, {count("talkCount")}},
        {20, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {27, {stop(), needsLevel(), send("mom", "cometalk"), host("lookmom")}},
        {23, {silence(SC::SOUND_TALK)}}}},
      {"tjitalk__let_splay_1167",
       kL,
       {{4, {cue("talk")}},
        {10, {count("talkCount")}},
        {20, {needsLevel(), loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {25, {stop(), on<L>([](L& l) {
                // The three friends answer together, but only Mia's clip, B_talk_ok_1306, sends
                // tovi1 on to "startbella"; the others just reset their timers and return to
                // "normal".
                for (const char* who : {"mia2", "jas2", "layla2"}) l.machinery().to(who, "ok");
              })}}}},
      {"tjitalk__let_shacedesert_1213",
       kL,
       {{4, {cue("talk")}},
        {20, {silence(SC::SOUND_TALK)}},
        {25,
         {stop(), needsLevel(), calm(), on<L>([](L& l) { l.showMHint("h_cakepop"); }),
          host("normal")}}}},
      {"tjitalk_Ijustforgotsomething_1165",
       kL,
       {{4, {cue("talk")}},
        {16, {silence(SC::SOUND_TALK)}},
        {20, {stop(), needsLevel(), hint("h_juicetray"), calm(), host("normal")}}}},
      {"tjitalk__let_sstartwithbell_1168",
       kL,
       {{4, {cue("talk")}},
        {16, {silence(SC::SOUND_TALK)}},
        {21,
         {stop(), needsLevel(), calm(), on<L>([](L& l) { l.showMHint("h_fold"); }),
          host("normal")}}}},
      {"tjitalk__no_itsmilkshake_1169",
       kL,
       {{4, {cue("talk")}},
        {20, {silence(SC::SOUND_TALK)}},
        {25,
         {stop(), needsLevel(), cue("mtense"), send("mia2", "removefold"), send("layla2", "laugh"),
          send("jas2", "laugh"), cue("laugh"), host("laugh")}}}},
      {"tjitalk__letstryonemorewithlayla__1170",
       kL,
       {{4, {cue("talk")}},
        {21, {silence(SC::SOUND_TALK)}},
        {32, {stop(), needsLevel(), hint("h_orange"), calm(), host("normal")}}}},
      {"tjitalk__It_sCranberryJuice___1181",
       kL,
       {{7, {cue("talk")}},
        {23, {silence(SC::SOUND_TALK)}},
        {28,
         {stop(), needsLevel(), frame("cranberryjuice", 3), send("jas2", "toviright"),
          host("withfold")}}}},
      {"tjitalk__It_spineapplejuice_1185",
       kL,
       {{5, {cue("talk")}},
        {24, {silence(SC::SOUND_TALK)}},
        {29,
         {stop(), cue("clap"), send("layla2", "right"), send("mia2", "clap"),
          send("jas2", "clap")}}}},
      {"tjitalk_comeonguys_1189",
       kL,
       {{9, {cue("talk")}},
        {29, {silence(SC::SOUND_TALK)}},
        {33, {stop(), needsLevel(), hint("h_radio"), calm(), host("normal")}}}},
      {"tjitalk__letdrinktera_1215",
       kL,
       {{4, {cue("talk")}},
        {21, {silence(SC::SOUND_TALK)}},
        {26, {stop(), needsLevel(), hint("h_teapot"), calm(), host("normal")}}}},
      {"tjitalk_thereissurpriseforyou_1193",
       kL,
       {{10, {cue("talk")}},
        {25, {silence(SC::SOUND_TALK)}},
        {29,
         {stop(), needsLevel(), on<L>([](L& l) { l.machinery().moveTo("hint", 340, 130); }),
          hint("h_princessbag"), calm(), host("normal")}}}},
      {"tjitalk__wrong_1214",
       kL,
       {{5, {cue("thumbdown")}},
        {23,
         {stop(), needsLevel(), silence(SC::SOUND_THUMBDOWN), cue("laugh"), send("mia2", "laugh"),
          send("jas2", "laugh"), host("laugh")}}}},
      {"tjitalk__youlosedear___1172",
       kL,
       {{6, {cue("thumbdown")}},
        {22,
         {stop(), needsLevel(), silence(SC::SOUND_THUMBDOWN), cue("laugh"),
          send("jas2", "removefold"), host("laugh")}}}},
      {"tjidrink_cranberryjuice_1177",
       kL,
       {{4, {cue("drink")}},
        {10, {silence(SC::SOUND_DRINK)}},
        {13, {stop(), needsLevel(), host("saycranberry")}}}},
      {"tjidrink_pineapplejuice_1182",
       kL,
       {{4, {cue("drink")}},
        {17, {silence(SC::SOUND_DRINK)}},
        {20, {stop(), needsLevel(), host("saypine")}}}},
      {"tjipickcat_puytdown_1123",
       kL,
       {{34,
         {stop(), needsLevel(), send("tovi1", "lookmom"), send("mom", "noangrytalk"),
          on<L>([](L& l) {
            // The table and chairs are made visible in the script that ends the clip with the cat,
            // so they are in place when the child is back at "normal".
            for (const char* n : {"table1", "chair1", "chair2", "chair3", "chair4"})
              l.machinery().show(n, true);
          }),
          host("normal")}}}},
      {"tjitalk_Yeeeh__Iwin_1188",
       kL,
       {{32,
         {stop(), needsLevel(), send("mia2", "normal"), on<L>([](L& l) { l.miaresponseTime = 0; }),
          send("layla2", "normal"), on<L>([](L& l) { l.laylaresponseTime = 0; }),
          send("jas2", "normal"), on<L>([](L& l) { l.jasresponseTime = 0; }), host("music")}}}}};
}

}  // namespace

// scripts() is local to its source file, so the friends' table can use the same function name
// without a clash.
void registerChildScripts(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), scripts());
}

}  // namespace crumpla::clips
