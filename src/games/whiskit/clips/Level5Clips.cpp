// The frame actions of the story clips that play in level 5, serving the
// family: Tovi coming in and calling her pets, the bunny's refusals and its
// carrots, the bird's chillies, Tovi eating, mom coming in and talking, the
// mini she is served, her "tasty" and Tovi's thanks. Mom's eating and tasting
// and Tovi's thanks also play on the win screen, where they drive its two
// rigs and play their sounds straight.

#include "games/whiskit/clips/Level5Clips.h"

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

namespace {
using namespace rows;
// The win screen stands here where the other rows pass a level number, so one clip can carry rows
// for both places. Mom_D2copy2_190 and QX_icookthanks_151 show the difference: their level 5 rows
// use cue and send, while their win screen rows use sound and sibling, with "animmom" and
// "animbaby" in place of mom1 and tovi2.
constexpr int kWin = kOnWinScreen;
}  // namespace

// The clips drive one another by label: a clip ends by moving its own host and, with send, other
// characters. When mom comes in, momin_191 sends tovi2 to "lookmom", Mom_D2_187 sends it to
// "sayhi", QX_himom_145 sends mom1 to "asktovi", Mom_D2copy_188 sends tovi2 to "cooktalk", and
// QX_icook_150 puts mom1 back to "normal" and gives the hint h_mommini. An instance or label name
// therefore has to change in the sending row and on the character that carries it together, or the
// conversation halts at that step.
const std::vector<ClipScript>& level5Scripts() {
  // A counter is raised on an earlier frame than the row that tests it. In QX_yummy_142 frame 1
  // counts and frame 13 asks for 3, so counts 1 and 2 play the clip again and count 3 goes on to
  // the hint. QX_icook_150 counts on frame 4, so its way back has to land no later than that
  // frame, or the count would stay at 1. In chillyeating_224 the first chilli (birdeatCount 1)
  // returns the bird to "normal" and the second sends it to "goaway". askCount is tested in these
  // rows but not raised by them.
  static const std::vector<ClipScript> scripts = {
      // Tovi.
      {"come_167",
       {{11, in(L5, kHost), {cue("appear")}},
        {16, {stop()}},
        {16,
         in(L5, kHost),
         {silence(SC::SOUND_APPEAR), hint("h_askchair"), hintAt(455, 125), calm(),
          host("Expnormaltray")}}}},
      {"QX_callbunyyandcharlie_148",
       {{4, in(L5, kHost), {cue("talk")}},
        {36, in(L5, kHost), {silence(SC::SOUND_TALK)}},
        {38, {stop()}},
        {38,
         in(L5, kHost),
         {silence(SC::SOUND_HI), cue("fly"), send("bird", "fly"), send("bunny", "comein"), calm(),
          host("normal")}}}},
      {"QX_Normalbaglook_168",
       {{18, {stop()}}, {18, in(L5, kHost), {cue("laugh"), host("laugh")}}}},
      {"QX_eatquince_140",
       {{19, in(L5, kHost), {cue("eat")}},
        {38, {silence(SC::SOUND_EAT)}},
        {57, in(L5, kHost), {cue("eat")}},
        {75, in(L5, kHost), {silence(SC::SOUND_EAT)}},
        {75, in(L5, kHost), {when("askCount", 1), cue("yummy"), host("yummy")}},
        {75, in(L5, kHost), {unless("askCount", 1), cue("laugh"), host("laugh")}}}},
      {"QX_fruiteat_152",
       {{7, in(L5, kHost), {cue("eat")}},
        {76, {stop()}},
        {76,
         in(L5, kHost),
         {silence(SC::SOUND_EAT), cue("appear"), send("mom1", "comein"), calm(), host("normal")}}}},
      {"QX_himom_145",
       {{3, in(L5, kHost), {cue("hi")}},
        {30, {stop()}},
        {30, in(L5, kHost), {silence(SC::SOUND_HI), send("mom1", "asktovi"), host("lookmom")}}}},
      {"QX_yummy_142",
       {{1, in(L5, kHost), {count("yummyCount")}},
        {13, {stop()}},
        {13,
         in(L5, kHost),
         {loopUntil("yummyCount", 3), silence(SC::SOUND_YUMMY), hint("h_carrot1"), calm(),
          host("normal")}}}},
      {"QX_icook_150",
       {{3, in(L5, kHost), {cue("talk")}},
        {4, in(L5, kHost), {count("talkCount")}},
        {28, in(L5, kHost), {loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {30, {stop()}},
        {30,
         in(L5, kHost),
         {hintAt(195, 160), hint("h_mommini"), calm(), send("mom1", "normal"), host("normal")}}}},
      {"QX_icookthanks_151",
       {{3, in(L5, kHost), {cue("thanks")}},
        {3, in(kWin, kHost), {sound(SC::SOUND_THANKS)}},
        {20, {stop()}},
        {20,
         in(L5, kHost),
         {silence(SC::SOUND_THANKS), cue("laugh"), send("mom1", "laugh"), send("bunny", "laugh"),
          host("happy")}},
        {20,
         in(kWin, kHost),
         {silence(SC::SOUND_THANKS), sound(SC::SOUND_LAUGH), sibling("animmom", "laugh"),
          host("laugh")}}}},
      // Mom.
      {"momin_191",
       {{5, {stop()}},
        {5,
         in(L5, kHost),
         {silence(SC::SOUND_EAT), silence(SC::SOUND_APPEAR), send("tovi2", "lookmom"),
          host("sayhi")}}}},
      {"Mom_D2_187",
       {{3, in(L5, kHost), {cue("momhi")}},
        {32, {stop()}},
        {32, in(L5, kHost), {silence(SC::SOUND_MOMHI), send("tovi2", "sayhi"), host("looktovi")}}}},
      {"Mom_D2copy_188",
       {{14, in(L5, kHost), {count("talkCount")}},
        {32, in(L5, kHost), {loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {34, {stop()}},
        {34, in(L5, kHost), {send("tovi2", "cooktalk"), host("looktovi")}}}},
      {"Mom_eat_189",
       {{1, in(kWin, kHost), {stop(), silence(SC::SOUND_MOMTASTY)}},
        {54, in(L5, kHost), {silence(SC::SOUND_EAT), host("tasty")}},
        {54, in(kWin, kHost), {host("tasty")}}}},
      {"Mom_D2copy2_190",
       {{4, in(L5, kHost), {cue("momtasty")}},
        {4, in(kWin, kHost), {sound(SC::SOUND_MOMTASTY)}},
        {38, in(L5, kHost), {silence(SC::SOUND_MOMTASTY)}},
        {41, {stop()}},
        {41, in(L5, kHost), {send("tovi2", "thanks"), host("looktovi")}},
        {41, in(kWin, kHost), {sibling("animbaby", "thanks"), host("looktovi")}}}},
      // The bunny.
      {"Mc_rabbit_saynothrow_260",
       {{3, in(L5, kHost), {cue("bunnyno")}},
        {19, in(L5, kHost), {cue("fruitthrow")}},
        {25, {stop()}},
        {25,
         in(L5, kHost),
         {silence(SC::SOUND_FRUITTHROW), silence(SC::SOUND_BUNNYNO), hint("h_apple"),
          send("tovi2", "normal"), calm(), host("normal")}}}},
      {"Mc_rabbit_saynothrowcopy_263",
       {{3, in(L5, kHost), {cue("bunnyno")}},
        {17, in(L5, kHost), {cue("fruitthrow")}},
        {25, {stop()}},
        {25,
         in(L5, kHost),
         {silence(SC::SOUND_FRUITTHROW), silence(SC::SOUND_BUNNYNO), send("tovi2", "think"),
          host("normal")}}}},
      {"Mc_rabbit_eat_264",
       {{1, in(L5, kHost), {count("bunnyeatCount")}},
        {5, in(L5, kHost), {cue("bunnyeat")}},
        {5,
         in(L5, kHost),
         {when("bunnyeatCount", 1), hint("h_chilli"), calm(), send("tovi2", "normal")}},
        {20, in(L5, kHost), {silence(SC::SOUND_BUNNYEAT)}},
        {24, in(L5, kHost), {cue("bunnyeat")}},
        {38, {stop()}},
        {38, in(L5, kHost), {silence(SC::SOUND_BUNNYEAT), host("normal")}}}},
      // The bird.
      {"birdflytodog_step01_227",
       {{30, {stop()}},
        {30,
         in(L5, kHost),
         {silence(SC::SOUND_FLY), cue("parrot"), hint("h_banana"), calm(), hintAt(310, 215),
          host("normal")}}}},
      {"chillyeating_224",
       {{1, in(L5, kHost), {count("birdeatCount")}},
        {5, in(L5, kHost), {cue("birdeat")}},
        {19, in(L5, kHost), {silence(SC::SOUND_BIRDEAT)}},
        {23, in(L5, kHost), {cue("birdeat")}},
        {35, {stop()}},
        {35, in(L5, kHost), {silence(SC::SOUND_BIRDEAT)}},
        {35, in(L5, kHost), {when("birdeatCount", 1), host("normal")}},
        {35, in(L5, kHost), {when("birdeatCount", 2), cue("fly"), host("goaway")}}}},
      {"birdflytogoaway_235",
       {{20, {stop()}}, {20, in(L5, kHost), {silence(SC::SOUND_FLY), host("blank")}}}},
  };
  // The rows are built on the first call and kept, so later calls return the same vector. Some
  // sounds are started by one clip and silenced by the next: QX_callbunyyandcharlie_148 cues "fly"
  // and birdflytodog_step01_227 silences it, and QX_fruiteat_152 cues "appear" for momin_191 to
  // silence. Taking a clip out of such a pair can leave its sound running.
  return scripts;
}

// This covers just the clips written for level 5. Its hint bubble, hintbubbletvk3_275, is
// registered by registerLevels3to5, and the reactions it has in common with other levels, such as
// QX_Think2_138, have their level 5 rows in sharedScripts.
void registerLevel5(engine::ModuleRegistrar& r) {
  registerScripts(r, level5Scripts());
}

}  // namespace whiskit::clips
