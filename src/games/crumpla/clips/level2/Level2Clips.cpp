/*
 * Describes level 2's clips as a table: for each symbol name, its owner and the steps to run at
 * certain frames. The steps play and stop sounds, count rounds, show props, place and open hints,
 * and send other clips or the clip's own holder to a label, which is how one scene leads to the
 * next. What the scenes share, such as snack flags, counters, `busy` and the timers, lives in the
 * level object and its machinery. The three snack clips get their frames from one builder.
 * registerLevel2Scripts hands the finished table to the common registration code and has to run
 * before the scripts can take effect.
 */
#include "games/crumpla/clips/level2/Level2Clips.h"

#include "games/crumpla/clips/CrumplaClips.h"
#include "games/crumpla/levels/Step2_Crumpla.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"

namespace crumpla::clips {

namespace {

using L = Step2_Crumpla;
using SC = SoundController_Crumpla;

// Every row of the table below names this same owner, which ties its script to level 2.
constexpr Owner kL = inLevel(2);

// Ties together the three places where one snack is known: the picture inside the placing clip,
// the level's tray clip and the level's flag. The flag is a pointer to a member, so one builder
// can read and set it for any snack. The names are bare pointers and need text that lives on, such
// as literals.
struct Snack {
  const char* inner;  // the clip's own picture of the snack
  const char* tray;   // the level's tray clip of it
  bool L::*flag;
};
// Despite its name, the flag is used here as "already on the tray": placeSnack sets it when the
// snack has been put down and reads it to decide what else to draw.
constexpr Snack kCupcake{"incupcake", "traycupcake", &L::askCupcake};
constexpr Snack kCakepop{"incakepop", "traypop", &L::askCakepop};
constexpr Snack kCookies{"incookies", "traycookies", &L::askCookies};

// The placing clips of the three snacks: frame 1 shows the snacks already
// on the tray inside the animation, `trayFrame` (and frame 8 when `again`)
// shows the tray, `last` counts the snack.
std::vector<ScriptFrame> placeSnack(Snack placed, Snack a, Snack b, int trayFrame, bool again,
                                    int last) {
  // Builds the frame list for one snack, given the other two. The callbacks run after this
  // function has returned, so they capture the snacks by value; capturing by reference would leave
  // them pointing at dead parameters.
  std::vector<ScriptFrame> frames = {{1, {on<L>([placed, a, b](engine::MovieClip& clip, L& l) {
                                        // While the clip plays, it draws the other snacks itself.
                                        // Placing the cupcake with only the cakepop down hides
                                        // `incupcake` and `traypop`, shows `incakepop` and hides
                                        // `incookies`. Without the swap the cakepop would be drawn
                                        // twice, once by the level and once by the clip.
                                        if (auto own = clip.getChildByName(placed.inner))
                                          own->setVisible(false);
                                        for (const Snack& other : {a, b}) {
                                          // Member access binds tighter than `.*`, so this reads
                                          // the level's flag through the pointer held in `other`.
                                          const bool on = l.*other.flag;
                                          // Only a snack already down has its tray clip hidden;
                                          // for the others the level is left alone.
                                          if (on) l.machinery().show(other.tray, false);
                                          // Set both ways, so a picture left visible by the clip's
                                          // own drawing is also hidden when its snack isn't down
                                          // yet.
                                          if (auto inner = clip.getChildByName(other.inner))
                                            inner->setVisible(on);
                                        }
                                      })}},
                                     {trayFrame, {on<L>([placed, a, b](L& l) {
                                        // Brings back the level's own props, now with the new
                                        // snack among them, although its flag isn't set until the
                                        // last frame.
                                        for (const char* n : {"tray", placed.tray, "gas", "teapot"})
                                          l.machinery().show(n, true);
                                        // Undoes the hiding done at frame 1, under the same
                                        // condition. In the cupcake example `traypop` returns and
                                        // `traycookies` stays as it was.
                                        for (const Snack& other : {a, b})
                                          if (l.*other.flag) l.machinery().show(other.tray, true);
                                      })}}};
  // The cupcake and the cookies show the tray again at frame 8, after frames 6 and 7; the cakepop,
  // whose tray comes at 16, does not. The teapot and the other snacks aren't repeated, so they
  // depend on `trayFrame` having run.
  if (again)
    frames.push_back({8, {on<L>([placed](L& l) {
                        for (const char* n : {"tray", placed.tray, "gas"})
                          l.machinery().show(n, true);
                      })}});
  // The snack counts only here, at the end of the animation: frame 10 for the cupcake and the
  // cookies, 25 for the cakepop. If the clip is left earlier, the flag stays unset.
  frames.push_back({last,
                    {stop(), needsLevel(), on<L>([placed](L& l) {
                       // Set ahead of checkComplete, so that the check runs with this snack
                       // counted.
                       l.*placed.flag = true;
                       l.machinery().responseTime = 0;
                       l.machinery().to("tovi1", "normal");
                       // The level is released before the completion check, and orderTime starts
                       // again from 5.
                       l.busy = false;
                       l.orderTime = 5;
                       l.checkComplete();
                     }),
                     host("normal")}});
  return frames;
}

}  // namespace

namespace {

// Rows are found by symbol name, and labels, clips and counters are strings as well, so the
// compiler doesn't notice a misspelt one. Frames are keyed by number and needn't be listed in
// order: 25 stands after 27 in one talk clip. Counted loops need a counting frame and a testing
// frame inside the repeated stretch. bodyBaby3_4laugh_01_143 counts at frame 1 and tests at 5;
// from 0 it has 1 on the first pass and goes round, and 2 on the second, when it moves on.
std::vector<common::levels::ClipScript> scripts() {
  return {
      {"keepcakeplateintray_680", kL, placeSnack(kCupcake, kCakepop, kCookies, 6, true, 10)},
      {"keepcakepointray_682", kL, placeSnack(kCakepop, kCupcake, kCookies, 16, false, 25)},
      {"keepcookiesintray_673", kL, placeSnack(kCookies, kCupcake, kCakepop, 7, true, 10)},
      {"tji_hint_02_802", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) { l.actHint(); })}}}},
      {"tji_hint_02mom_812", kL, {{1, {stop()}}, {3, {stop(), on<L>([](L& l) { l.SetHand(); })}}}},
      {"droppinghibiscus_643",
       kL,
       {{21,
         {stop(), needsLevel(), show("gas"), show("flame"), frame("gas", 1), send("bowl", "leaf"),
          show("hibbiscus1"), play("smokeAnim", 2), host("normal")}}}},
      {"Mc_smoke_777",
       kL,
       {{1, {stop()}}, {13, {frame("bread", 3), send("tovi1", "smell")}}, {46, {stop()}}}},
      {"tjismelltea_713",
       kL,
       {{4, {cue("smell")}},
        {14, {silence(SC::SOUND_SMELL)}},
        {16, {stop(), on<L>([](engine::MovieClip& clip, L& l) {
                // A missing mom2 is treated like one that isn't on "blank": the second ending
                // below is taken.
                const engine::MovieClip* mom2 = l.clip("mom2");
                // The same smelling clip serves two scenes, and mom2's label tells them apart. On
                // "blank" mom2 is out of the picture, so mom1 is the one to turn to.
                if (mom2 && mom2->currentLabel() == "blank") {
                  l.machinery().to("mom1", "looktovi");
                  // Returns early on purpose: the scene goes on with the question to mom, so
                  // `busy` and the timers are left untouched and no hint is moved.
                  return common::levels::holderTo(clip, "askmom");
                }
                l.machinery().mirror("mhint");
                l.machinery().moveTo("mhint", 290, 150);
                // Here the scene is over, so the level is released and both timers are set afresh
                // before the holder returns to "normal".
                l.busy = false;
                l.orderTime = 5;
                l.machinery().responseTime = 0;
                common::levels::holderTo(clip, "normal");
              })}}}},
      {"tji02talk__Momwhichspecialtea_714",
       kL,
       {{4, {cue("talk")}},
        {8, {count("talkCount")}},
        {19, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {27, {stop(), needsLevel(), send("mom1", "ok"), host("lookmom")}},
        {25, {silence(SC::SOUND_TALK)}}}},
      {"momtalk_ok_youcanjoinme_640",
       kL,
       {{28,
         {stop(), needsLevel(), hint("h_tovi"), send("tovi1", "normal"), calm(), host("normal")}}}},
      {"momtalk__Dropitintopot_659",
       kL,
       {{4, {count("talkCount")}},
        {20, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {29,
         {stop(), needsLevel(), on<L>([](L& l) {
            // The hint is put in place first; the step after this one opens it with the sugar
            // demand.
            l.machinery().moveTo("hint", 347, 224);
            l.machinery().mirror("hint");
          }),
          hint("h_sugar"), send("tovi2", "normal"), calm(), host("normal")}}}},
      {"dropingsugar_736",
       kL,
       {{21,
         {stop(), needsLevel(), show("gas"), show("flame"), send("bowl", "leaf"), frame("sugar", 3),
          frame("scube", 1), send("mom1", "laugh"), cue("laugh"), cue("momlaugh"),
          host("laugh")}}}},
      {"bodyBaby3_4laugh_01_143",
       kL,
       {{1, {count("laughCount")}},
        {5,
         {stop(), needsLevel(), loopUntil("laughCount", 2), silence(SC::SOUND_MOMLAUGH),
          send("mom1", "normal"), hint("h_wafer"), calm(), host("normal")}}}},
      {"eatchockletwafer_740", kL, {{5, {cue("cookieeat")}}, {23, {silence(SC::SOUND_COOKIEEAT)}}}},
      {"waitinganimcopy_641",
       kL,
       {{1, {count("thinkCount")}},
        {7,
         {stop(), needsLevel(), loopUntil("thinkCount", 4),
          on<L>([](L& l) { l.showMHint("h_mom"); }), host("normal")}}}},
      {"antwithsugar_763", kL, {{45, {stop(), hostFrame(4)}}}},
      {"Symbol29copy_762",
       kL,
       {{27,
         {stop(), needsLevel(), silence(SC::SOUND_COOKIEEAT), cue("shock"),
          send("tovi2", "shock")}}}},
      {"bodyBaby3_4shockanim_755",
       kL,
       {{13, {stop(), needsLevel(), hint("h_magnifier"), calm(), host("lookdown")}}}},
      {"antwithsugarwalk_764", kL, {{10, {send("tovi2", "anttalk")}}, {25, {stop()}}}},
      {"tjiwithMglasstalk_756",
       kL,
       {{3, {cue("talk")}},
        {4, {count("talkCount")}},
        {14, {needsLevel(), loopUntil("talkCount", 2, "continuetalk")}},
        {19,
         {stop(), needsLevel(), on<L>([](L& l) { l.machinery().takesTaps("pickant", true); }),
          hint("h_ant"), frame("magnifier", 1), calm(), host("lookdown")}},
        {15, {silence(SC::SOUND_TALK)}}}},
      {"droppants_616", kL, {{55, {stop(), needsLevel(), cue("clap"), host("clap")}}}},
      {"bodyBaby3_4claping_01_155",
       kL,
       {{1, {count("clapCount")}},
        {5,
         {stop(), needsLevel(), loopUntil("clapCount", 2), frame("spoon", 1), on<L>([](L& l) {
            // Mom's hint is mirrored and moved before it opens, so it appears at its new place.
            // Her table and bowl are shown in the steps that follow.
            l.machinery().mirror("mhint");
            l.machinery().moveTo("mhint", 177, 160);
            l.showMHint("h_mom1");
          }),
          show("momtable"), show("mombowl"), send("mom3", "normal"), calm(), host("normal")}}}},
      {"waitinganim_689",
       kL,
       {{4, {count("thinkCount")}},
        {15, {needsLevel(), loopUntil("thinkCount", 2, "continuethink")}},
        {19, {stop(), needsLevel(), host("remember")}}}},
      {"momtalk_remember_690", kL, {{26, {stop(), host("asktovi")}}}},
      {"momtalk_Babybringstrawberry_691",
       kL,
       {{28, {stop(), needsLevel(), send("tovi3", "sayyes"), host("normal")}}}},
      {"tjitalk__yesmom_copy_613",
       kL,
       {{7, {cue("sayyes")}},
        {21,
         {stop(), needsLevel(), silence(SC::SOUND_YES),
          on<L>([](L& l) { l.machinery().moveTo("hint", 600, 110); }), hint("h_momtovi"), calm(),
          host("normal")}}}},
      {"dogjumptotji_kitchen_550",
       kL,
       {{30, {stop(), needsLevel(), cue("jump"), host("dogjump")}}}},
      {"jumpintohand_562", kL, {{12, {stop(), silence(SC::SOUND_JUMP), host("dogtalk")}}}},
      {"tjitalk_Leoyouareverynaughty_569",
       kL,
       {{4, {cue("talk")}},
        {37, {silence(SC::SOUND_TALK)}},
        {40,
         {stop(), needsLevel(), on<L>([](L& l) {
            // The hand is pointed directly and the hint is marked as called in the same step. The
            // scene with the dog leaving through the window does likewise, but with hand frame 17,
            // so the two numbers must be kept apart.
            l.machinery().handTo(16);
            l.machinery().toviHintCalled = true;
          }),
          calm(), host("Expnormaldog")}}}},
      {"dogjumpoutwindow_573",
       kL,
       {{2, {cue("jump")}},
        {16, {silence(SC::SOUND_JUMP)}},
        {28,
         {stop(), needsLevel(), on<L>([](L& l) {
            // Follows frame 16 of the dog talk: once the dog is out, the hand moves on to its next
            // target.
            l.machinery().handTo(17);
            l.machinery().toviHintCalled = true;
          }),
          calm(), host("normal")}}}},
      {"bodyBaby3_4normalaskmom_757",
       kL,
       {{5, {show("mhint", false)}},
        {7, {cue("talk")}},
        {24, {silence(SC::SOUND_TALK)}},
        {30, {stop(), needsLevel(), send("mom2", "talk"), calm(), host("Expnormalsberry")}}}},
      {"momtalk__Dropitintopotcopy_692",
       kL,
       {{36,
         {stop(), needsLevel(), calm(), on<L>([](L& l) { l.machinery().moveTo("hint", 347, 224); }),
          hint("h_pot"), host("looktovi")}}}},
      {"dropinstrobery_751",
       kL,
       {{21,
         {stop(), needsLevel(), show("gas"), show("flame"), send("bowl", "strawberry"),
          send("mom2", "arrangefood"), host("lookmom")}}}},
      {"boilingwate_Sberycopy_775", kL, {{5, {stop(), host("tea")}}}},
      {"momtalk_let_sarrangethefoodforparty_693",
       kL,
       {{24, {stop(), needsLevel(), send("tovi2", "sayyes"), host("looktovi")}}}},
      {"tjitalk__yesmom__754",
       kL,
       {{6, {cue("sayyes")}},
        {18,
         {stop(), needsLevel(), silence(SC::SOUND_YES), hint("h_tovi3"), send("mom2", "normal"),
          calm(), host("normal")}}}},
      {"looktea_697", kL, {{6, {stop(), host("ready")}}}},
      {"momtalk_Teaisready____695",
       kL,
       {{22,
         {stop(), needsLevel(), silence(SC::SOUND_BOIL), frame("flame", 2), cue("yipee"),
          send("tovi1", "yipee"), host("normal")}}}},
      {"yippeeanimation__724",
       kL,
       {{1, {count("yipeeCount")}},
        {5,
         {stop(), needsLevel(), loopUntil("yipeeCount", 2), silence(SC::SOUND_YIPEE),
          on<L>([](L& l) { l.showMHint("h_teapot"); }), calm(), host("normal")}}}},
      {"puttingmeshstrainer_717",
       kL,
       {{8, {send("teapot", "withsieve")}},
        {13,
         {stop(), needsLevel(), on<L>([](L& l) {
            // No mirroring here, unlike the neighbouring clips that move this hint; only its place
            // changes before it asks for the teapot.
            l.machinery().moveTo("mhint", 290, 165);
            l.showMHint("h_asktpot");
          }),
          calm(), host("normal")}}}},
      {"grd_699",
       kL,
       {{5,
         {stop(), needsLevel(), silence(SC::SOUND_APPEAR), send("mom1", "normal"), on<L>([](L& l) {
            // Sets side and place before the demand is shown. Mom's holder goes to "blank" only
            // afterwards, in the last step of this frame.
            l.machinery().mirror("mhint");
            l.machinery().moveTo("mhint", 433, 137);
            l.showMHint("h_tpot");
          }),
          host("blank")}}}},
      {"pouringteaintpot_661",
       kL,
       {{3, {cue("pour")}},
        {14, {silence(SC::SOUND_POUR)}},
        {30, {frame("bowl", 7)}},
        {36,
         {stop(), needsLevel(), show("gas"), frame("gas", 1), send("teapot", "final"),
          frame("sieve", 1), cue("appear"), send("mom2", "comegas"), host("blank")}}}},
      {"grdcopy_700",
       kL,
       {{5,
         {stop(), needsLevel(), silence(SC::SOUND_APPEAR), send("tovi1", "smell"),
          host("smellgood")}}}},
      {"momtalksmellgood_696", kL, {{26, {stop(), host("normal")}}}},
      {"mouthlickinganim_719",
       kL,
       {{3, {cue("lick")}}, {22, {silence(SC::SOUND_LICK)}}, {24, {stop(), host("trypick")}}}},
      {"trytopickcookies_726",
       kL,
       {{7, {stop(), needsLevel(), send("mom2", "cookiewait"), host("lookmom")}}}},
      {"momtalk_WaitTovi_686",
       kL,
       {{15, {cue("sobbing"), send("tovi1", "cookietense")}},
        {22,
         {stop(), needsLevel(), on<L>([](L& l) { l.showMHint("h_cookie"); }), host("normal")}}}},
      {"givecookitotji_684", kL, {{8, {stop(), send("tovi1", "takecookie")}}}},
      {"takingcookiestomom_725",
       kL,
       {{10, {stop(), needsLevel(), send("mom2", "normal"), host("thanks")}}}},
      // The props: the cookies on the table and on the tray take every tap
      // under their own names; the sugar bowl only while it is full (frame 1):
      // once its sugar is out (2) or in the pot (3), taps pass through it.
      {"Symbol133_512",
       kL,
       {{1, {stop(), children(false), pointer(true)}},
        {2, {stop(), children(false), pointer(true)}}}},
      {"Symbol133copy_780", kL, {{1, {stop(), children(false), pointer(true)}}}},
      {"Symbol23_516",
       kL,
       {{1, {stop(), children(false), pointer(true)}},
        {2, {stop(), pointer(false), children(true)}},
        {3, {stop(), pointer(false), children(true)}}}},
      // The jam spread on the bread at the start: the bread rests at frame 1.
      {"jamanim_768", kL, {{38, {stop(), hostFrame(1)}}}},
      // The heroine cheering for the party tray: mom asks for it.
      {"yippeeanimation_716",
       kL,
       {{10,
         {stop(), needsLevel(), on<L>([](L& l) { l.showMHint("h_tabletray"); }), calm(),
          host("normal")}}}},
      {"tji02talksaythankyou_728",
       kL,
       {{4, {cue("thanks")}},
        {19, {silence(SC::SOUND_THANKS)}},
        {21,
         {stop(), needsLevel(), cue("laugh"), cue("momlaugh"), send("mom2", "laugh"),
          host("happy")}}}}};
}

}  // namespace

// Must be called for the table to have any effect. The table is built afresh on each call and
// passed on as a temporary, so nothing here keeps a copy of it.
void registerLevel2Scripts(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(), scripts());
}

}  // namespace crumpla::clips
