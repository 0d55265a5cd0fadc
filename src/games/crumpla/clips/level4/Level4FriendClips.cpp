/*
 * Holds the friends' part of the party, along with the child's clips that answer them. The tasting
 * game runs as a chain of labels: a friend drinks, names a juice, the others react, and the
 * blindfold comes off, after which a hint gives the turn to the next player. Eating and tea work
 * differently, as the clips run side by side: each counts its own passes, raises its own flag in
 * the level and then asks whether the scene is over. That way the clips may finish in any order.
 */
#include "games/crumpla/clips/level4/Level4Clips.h"
#include "games/crumpla/clips/level4/Level4Script.h"

namespace crumpla::clips {

using namespace party;

namespace {

// Taking off the blindfold passes the turn: Mia's clip ends with Layla's "h_fold" hint, Layla's
// with Jas's, and Jas's with the child's. These clips also put the fold back on frame 1, set the
// tasted drink to frame 3 and return the other players to "normal" with their timers at 0. A new
// player in the game would need all of these steps, or the others would stay in their laughing or
// clapping poses.
std::vector<common::levels::ClipScript> scripts() {
  return {
      {"mia_hint_04_1399", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) {
                                                      // The flag goes up before SetHand() so that the call
                                                      // already sees which bubble was used. The other two
                                                      // friends' bubbles do the same with their own flags.
                                                      l.miaHintCalled = true;
                                                      l.SetHand();
                                                    })}}}},
      {"layla_hint_04_1401", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) {
                                                        l.laylaHintCalled = true;
                                                        l.SetHand();
                                                      })}}}},
      {"jas_hint_04_1403", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) {
                                                      l.jasHintCalled = true;
                                                      l.SetHand();
                                                    })}}}},
      {"B_drinkmilkshake_1311",
       kL,
       {{3, {cue("drink")}},
        {16, {silence(SC::SOUND_DRINK)}},
        {19, {stop(), needsLevel(), host("saymilk")}}}},
      {"L_drinkapplejuce_1234",
       kL,
       {{3, {cue("drink")}},
        {15, {silence(SC::SOUND_DRINK)}},
        {20, {stop(), needsLevel(), host("sayapple")}}}},
      {"L_drinkorangejuce_1236",
       kL,
       {{3, {cue("drink")}},
        {11, {silence(SC::SOUND_DRINK)}},
        {15, {stop(), needsLevel(), host("saystrawberry")}}}},
      {"J_drinkstrawberryjuice_1279",
       kL,
       {{4, {cue("drink")}},
        {16, {silence(SC::SOUND_DRINK)}},
        {20, {stop(), needsLevel(), host("sayorange")}}}},
      {"Btalk_itsLemontea___1314", kL, {{26, {stop(), on<L>([](L& l) {
                                                // Mia's guess is answered by three characters at
                                                // once, and her own holder stays put. The child's
                                                // reply, tjitalk__no_itsmilkshake_1169, later sends
                                                // mia2 to "removefold".
                                                for (const char* who : {"tovi1", "layla2", "jas2"})
                                                  l.machinery().to(who, "nomilk");
                                              })}}}},
      {"Ltalk__it_sAppleJuice___1235",
       kL,
       {{22,
         {stop(), needsLevel(), frame("applejuice", 3), send("mia2", "right"),
          send("jas2", "right"), cue("clap"), send("tovi1", "clap"), host("withfold")}}}},
      {"Ltalk__it_sstrawberryjuice_1239", kL, {{26, {stop(), send("tovi1", "saywrong")}}}},
      {"Jtalk__It_sorangejuice___1283",
       kL,
       {{29, {stop(), on<L>([](L& l) {
                // As with Mia's guess, the speaker does not move herself on:
                // tjitalk__youlosedear___1172 sends jas2 to "removefold" when the child's
                // thumbs-down ends.
                for (const char* who : {"tovi1", "mia2", "layla2"})
                  l.machinery().to(who, "thumbdown");
              })}}}},
      {"B_youareright_1321",
       kL,
       {{25, {stop(), needsLevel(), on<L>([](L& l) { l.miaresponseTime = 0; }), host("normal")}}}},
      {"Jialk_urright_1286",
       kL,
       {{24,
         {stop(), needsLevel(), send("tovi1", "onemore"),
          on<L>([](L& l) { l.jasresponseTime = 0; }), host("normal")}}}},
      {"Jialk_urrightcopy_1287",
       kL,
       {{25,
         {stop(), needsLevel(), on<L>([](L& l) {
            // After the child's first right answer, the prompt for her second drink comes from
            // Jas's bubble instead of her own.
            l.showJHint("h_pine");
            l.jasresponseTime = 0;
          }),
          host("normal")}}}},
      {"Ltalk_urright_1246",
       kL,
       {{21, {stop(), needsLevel(), send("tovi1", "removefold"), host("clap")}}}},
      {"B__youlosedear___1319", kL, {{30, {stop(), needsLevel(), host("laugh")}}}},
      {"Ltalk_youlosedear_1242", kL, {{28, {stop(), needsLevel(), host("laugh")}}}},
      {"Bremoveglsaa_1315",
       kL,
       {{6, {frame("bfold", 1)}},
        {11,
         {stop(), needsLevel(), on<L>([](L& l) { l.laughCount = 0; }), frame("milk", 3),
          send("layla2", "normal"), on<L>([](L& l) { l.laylaresponseTime = 0; }),
          send("jas2", "normal"), on<L>([](L& l) { l.jasresponseTime = 0; }),
          send("tovi1", "normal"), calm(), on<L>([](L& l) { l.showLHint("h_fold"); }),
          host("normal")}}}},
      {"L_removeBfold_1240",
       kL,
       {{5, {frame("bfold", 1)}},
        {10,
         {stop(), needsLevel(), frame("orangejuice", 3), send("tovi1", "normal"), calm(),
          send("mia2", "normal"), on<L>([](L& l) { l.miaresponseTime = 0; }),
          send("jas2", "normal"), on<L>([](L& l) {
            // The timer restarts before the hint appears, so Jas's waiting time is counted from
            // the moment her turn begins.
            l.jasresponseTime = 0;
            l.showJHint("h_fold");
          }),
          host("normal")}}}},
      {"JrenoveBfold_1284",
       kL,
       {{6, {frame("bfold", 1)}},
        {12,
         {stop(), needsLevel(), frame("berryjuice", 3), send("tovi1", "normal"), calm(),
          send("layla2", "normal"), on<L>([](L& l) { l.laylaresponseTime = 0; }),
          send("mia2", "normal"), on<L>([](L& l) { l.miaresponseTime = 0; }), hint("h_fold"),
          host("normal")}}}},
      {"renovebfols_1186",
       kL,
       {{6, {frame("bfold", 1)}},
        {14, {stop(), needsLevel(), frame("pinejuice", 3), host("sayyes")}}}},
      {"bodyBaby3_4laugh_04_1131",
       kL,
       {{1, {count("laughCount")}}, {7, {on<L>([](L& l) {
                                       // This laugh is not tied to one scene, so it looks at
                                       // Layla's label to learn whether her wrong guess is what
                                       // set it off.
                                       const engine::MovieClip* layla = l.clip("layla2");
                                       // Acts on the first pass only. Laughs over Mia's guess also
                                       // raise laughCount, which is why Bremoveglsaa_1315 zeroes
                                       // it before Layla's turn; left at 3, say, it would become 4
                                       // here, the test would fail and Layla would never be sent
                                       // to take off the fold.
                                       if (l.laughCount != 1 || !layla ||
                                           layla->currentLabel() != "saystrawberry")
                                         return;
                                       l.machinery().to("layla2", "removefold");
                                       // A further pass counts 1 again, but by then Layla has been
                                       // sent to "removefold", so the label test keeps her from
                                       // being sent twice.
                                       l.laughCount = 0;
                                     })}}}},
      {"bodyBaby3_4laugh_04copy_1150",
       kL,
       {{1, {count("laughCount")}}, {7, {stop(), on<L>([](engine::MovieClip& clip, L& l) {
                                           // Two passes: a count of 1 replays the clip and a count
                                           // of 2 ends it. The field is the one used by
                                           // bodyBaby3_4laugh_04_1131, so it is zeroed before the
                                           // scene moves on.
                                           if (l.laughCount < 2) return clip.gotoAndPlay(1);
                                           l.laughCount = 0;
                                           l.machinery().to("mom", "comecamera");
                                           for (const char* who : {"layla2", "mia2", "jas2"})
                                             l.machinery().to(who, "normal");
                                           common::levels::holderTo(clip, "normal");
                                         })}}}},
      {"eatPrincessCookies_1164",
       kL,
       {{1, {count("eatCount1")}},
        {21,
         {stop(), needsLevel(), on<L>([](L& l) {
            // Exactly 2, not at least 2. The first pass counts 1 and replays; the second raises
            // the flag and calls afterEat(); from the third on the count is past 2, so a clip that
            // keeps playing does not report again.
            if (l.eatCount1 != 2) return;
            // The flag has to be set before afterEat(), so that the last of the four eaters to
            // finish is already counted in that call.
            l.toviActEnd = true;
            l.afterEat();
          }),
          attached(), playFrom(1)}}}},
      {"B_eatcakepop_1305",
       kL,
       {{1, {count("eatCount2")}},
        {18,
         {stop(), needsLevel(), on<L>([](L& l) {
            // Same scheme as the child's cookies, but with Mia's own counter and flag. A shared
            // counter would mix passes from clips that play at the same time.
            if (l.eatCount2 != 2) return;
            l.miaActEnd = true;
            l.afterEat();
          }),
          attached(), playFrom(1)}},
        {3, {cue("lolly")}},
        {12, {silence(SC::SOUND_LOLLY)}}}},
      {"L_eatcakepop_1225",
       kL,
       {{1, {count("eatCount3")}},
        {22,
         {stop(), needsLevel(), on<L>([](L& l) {
            if (l.eatCount3 != 2) return;
            l.laylaActEnd = true;
            l.afterEat();
          }),
          attached(), playFrom(1)}}}},
      {"J_eatPrincessCookies_1270",
       kL,
       {{1, {count("eatCount4")}},
        {24,
         {stop(), needsLevel(), on<L>([](L& l) {
            if (l.eatCount4 != 2) return;
            l.jasActEnd = true;
            l.afterEat();
          }),
          attached(), playFrom(1)}}}},
      {"L_drinktea_1249",
       kL,
       {{1, {count("drinkCount1")}},
        {15,
         {stop(), needsLevel(), on<L>([](engine::MovieClip& clip, L& l) {
            // Unlike the child's clip, this handler does not zero its counter, so Layla reports on
            // her second pass and simply goes on sipping after it. If others are still drinking
            // then, the round is ended by a later check from one of them.
            if (l.drinkCount1 != 2) return;
            l.laylaTeaEnd = true;
            if (!allTea(l)) return;
            // Layla completed the round, so she is the one named to endTea(), and her holder is
            // moved on the next line.
            endTea(l, "layla2");
            common::levels::holderTo(clip, "normal");
          }),
          attached(), playFrom(1)}}}},
      {"B_drinktea_1324",
       kL,
       {{1, {count("drinkCount2")}},
        {21,
         {stop(), needsLevel(), on<L>([](engine::MovieClip& clip, L& l) {
            if (l.drinkCount2 != 2) return;
            l.miaTeaEnd = true;
            // Returning here does not stop the clip: the steps that follow play it from frame 1
            // again for as long as it is attached.
            if (!allTea(l)) return;
            endTea(l, "mia2");
            // Mia goes to "teagood" where the other drinkers go to "normal", because the farewell
            // starts with her: B_talk_teaisgod_1328 sends layla2 to "niceparty", and Layla's clip
            // then sends all three friends to "gohome".
            common::levels::holderTo(clip, "teagood");
          }),
          attached(), playFrom(1)}}}},
      {"J_drinktea_1288",
       kL,
       {{1, {count("drinkCount3")}},
        {15,
         {stop(), needsLevel(), on<L>([](engine::MovieClip& clip, L& l) {
            if (l.drinkCount3 != 2) return;
            l.jasTeaEnd = true;
            // Jas's flag is already up at this point, so if she is the last to finish, the check
            // succeeds on this very pass.
            if (!allTea(l)) return;
            endTea(l, "jas2");
            common::levels::holderTo(clip, "normal");
          }),
          attached(), playFrom(1)}}}},
      {"B_talk_ok_1306",
       kL,
       {{5, {cue("girlok")}},
        {21,
         {stop(), needsLevel(), silence(SC::SOUND_GIRLOK), send("tovi1", "startbella"),
          on<L>([](L& l) { l.miaresponseTime = 0; }), host("normal")}}}},
      {"L_talk_ok_1227",
       kL,
       {{23,
         {stop(), needsLevel(), on<L>([](L& l) { l.laylaresponseTime = 0; }), host("normal")}}}},
      {"J_talk_ok_1273",
       kL,
       {{21, {stop(), needsLevel(), on<L>([](L& l) { l.jasresponseTime = 0; }), host("normal")}}}},
      {"B_talk_teaisgod_1328",
       kL,
       {{28, {stop(), needsLevel(), send("layla2", "niceparty"), host("normal")}}}},
      {"L_talk_niceparty_1253",
       kL,
       {{24,
         {stop(), needsLevel(), send("jas2", "gohome"), send("mia2", "gohome"), host("gohome")}}}},
      {"B_talk_it_stimetogohome_1325",
       kL,
       {{25, {stop(), needsLevel(), send("tovi1", "surprise"), host("normal")}}}},
      {"L_talk__it_stimetogohome___1251", kL, {{20, {stop(), needsLevel(), host("normal")}}}},
      {"J_talk__it_stimetogohome___1290", kL, {{22, {stop(), needsLevel(), host("normal")}}}},
      {"B_talk_thanks_1327",
       kL,
       {{5, {cue("friendthanks")}},
        {24,
         {stop(), needsLevel(), silence(SC::SOUND_FRNDTHANKS), send("mom", "comecamera"),
          host("normal")}}}},
      {"L_talk_thanks_1252",
       kL,
       {{25,
         {stop(), needsLevel(), on<L>([](L& l) { l.laylaresponseTime = 0; }), host("normal")}}}},
      {"J_talk_thanks_1295",
       kL,
       {{26, {stop(), needsLevel(), on<L>([](L& l) { l.jasresponseTime = 0; }), host("normal")}}}}};
}

}  // namespace

// Binds the table to the same game object as the child's scripts, so both sets act on one level
// and share its counters and flags.
void registerFriendScripts(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), scripts());
}

}  // namespace crumpla::clips
