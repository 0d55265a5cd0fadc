// The frame actions of the story clips that play in level 5, serving the
// family: Tovi coming in and calling her pets, the bunny's refusals and its
// carrots, the bird's chillies, Tovi eating, mom coming in and talking, the
// mini she is served, her "tasty" and Tovi's thanks. Mom's eating and tasting
// and Tovi's thanks also play on the win screen, where they drive its two
// rigs and play their sounds straight.

#include "games/whiskit/clips/Level5Clips.h"

#include "games/whiskit/clips/ScriptSteps.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::clips {

namespace {
using namespace steps;
using SC = SoundController_Whiskit;
constexpr int L5 = 5;  // the owner is level 5
constexpr int kWin = kOnWinScreen;
constexpr int kHost = 2;  // the clip plays in a character placed in the level (or the screen)
}  // namespace

const std::vector<ClipScript>& level5Scripts() {
  static const std::vector<ClipScript> scripts = {
      // Tovi.
      {"come_167",
       {{11, L5, kHost, {cue("appear")}},
        {16, 0, 0, {stop()}},
        {16,
         L5,
         kHost,
         {silence(SC::SOUND_APPEAR), hint("h_askchair"), hintAt(455, 125), calm(),
          host("Expnormaltray")}}}},
      {"QX_callbunyyandcharlie_148",
       {{4, L5, kHost, {cue("talk")}},
        {36, L5, kHost, {silence(SC::SOUND_TALK)}},
        {38, 0, 0, {stop()}},
        {38,
         L5,
         kHost,
         {silence(SC::SOUND_HI), cue("fly"), send("bird", "fly"), send("bunny", "comein"), calm(),
          host("normal")}}}},
      {"QX_Normalbaglook_168",
       {{18, 0, 0, {stop()}}, {18, L5, kHost, {cue("laugh"), host("laugh")}}}},
      {"QX_eatquince_140",
       {{19, L5, kHost, {cue("eat")}},
        {38, 0, 0, {silence(SC::SOUND_EAT)}},
        {57, L5, kHost, {cue("eat")}},
        {75, L5, kHost, {silence(SC::SOUND_EAT)}},
        {75, L5, kHost, {when("askCount", 1), cue("yummy"), host("yummy")}},
        {75, L5, kHost, {unless("askCount", 1), cue("laugh"), host("laugh")}}}},
      {"QX_fruiteat_152",
       {{7, L5, kHost, {cue("eat")}},
        {76, 0, 0, {stop()}},
        {76,
         L5,
         kHost,
         {silence(SC::SOUND_EAT), cue("appear"), send("mom1", "comein"), calm(), host("normal")}}}},
      {"QX_himom_145",
       {{3, L5, kHost, {cue("hi")}},
        {30, 0, 0, {stop()}},
        {30, L5, kHost, {silence(SC::SOUND_HI), send("mom1", "asktovi"), host("lookmom")}}}},
      {"QX_yummy_142",
       {{1, L5, kHost, {count("yummyCount")}},
        {13, 0, 0, {stop()}},
        {13,
         L5,
         kHost,
         {loop("yummyCount", 3, "1"), silence(SC::SOUND_YUMMY), hint("h_carrot1"), calm(),
          host("normal")}}}},
      {"QX_icook_150",
       {{3, L5, kHost, {cue("talk")}},
        {4, L5, kHost, {count("talkCount")}},
        {28, L5, kHost, {loop("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {30, 0, 0, {stop()}},
        {30,
         L5,
         kHost,
         {hintAt(195, 160), hint("h_mommini"), calm(), send("mom1", "normal"), host("normal")}}}},
      {"QX_icookthanks_151",
       {{3, L5, kHost, {cue("thanks")}},
        {3, kWin, kHost, {sound(SC::SOUND_THANKS)}},
        {20, 0, 0, {stop()}},
        {20,
         L5,
         kHost,
         {silence(SC::SOUND_THANKS), cue("laugh"), send("mom1", "laugh"), send("bunny", "laugh"),
          host("happy")}},
        {20,
         kWin,
         kHost,
         {silence(SC::SOUND_THANKS), sound(SC::SOUND_LAUGH), sibling("animmom", "laugh"),
          host("laugh")}}}},
      // Mom.
      {"momin_191",
       {{5, 0, 0, {stop()}},
        {5,
         L5,
         kHost,
         {silence(SC::SOUND_EAT), silence(SC::SOUND_APPEAR), send("tovi2", "lookmom"),
          host("sayhi")}}}},
      {"Mom_D2_187",
       {{3, L5, kHost, {cue("momhi")}},
        {32, 0, 0, {stop()}},
        {32, L5, kHost, {silence(SC::SOUND_MOMHI), send("tovi2", "sayhi"), host("looktovi")}}}},
      {"Mom_D2copy_188",
       {{14, L5, kHost, {count("talkCount")}},
        {32, L5, kHost, {loop("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {34, 0, 0, {stop()}},
        {34, L5, kHost, {send("tovi2", "cooktalk"), host("looktovi")}}}},
      {"Mom_eat_189",
       {{1, kWin, kHost, {stop(), silence(SC::SOUND_MOMTASTY)}},
        {54, L5, kHost, {silence(SC::SOUND_EAT), host("tasty")}},
        {54, kWin, kHost, {host("tasty")}}}},
      {"Mom_D2copy2_190",
       {{4, L5, kHost, {cue("momtasty")}},
        {4, kWin, kHost, {sound(SC::SOUND_MOMTASTY)}},
        {38, L5, kHost, {silence(SC::SOUND_MOMTASTY)}},
        {41, 0, 0, {stop()}},
        {41, L5, kHost, {send("tovi2", "thanks"), host("looktovi")}},
        {41, kWin, kHost, {sibling("animbaby", "thanks"), host("looktovi")}}}},
      // The bunny.
      {"Mc_rabbit_saynothrow_260",
       {{3, L5, kHost, {cue("bunnyno")}},
        {19, L5, kHost, {cue("fruitthrow")}},
        {25, 0, 0, {stop()}},
        {25,
         L5,
         kHost,
         {silence(SC::SOUND_FRUITTHROW), silence(SC::SOUND_BUNNYNO), hint("h_apple"),
          send("tovi2", "normal"), calm(), host("normal")}}}},
      {"Mc_rabbit_saynothrowcopy_263",
       {{3, L5, kHost, {cue("bunnyno")}},
        {17, L5, kHost, {cue("fruitthrow")}},
        {25, 0, 0, {stop()}},
        {25,
         L5,
         kHost,
         {silence(SC::SOUND_FRUITTHROW), silence(SC::SOUND_BUNNYNO), send("tovi2", "think"),
          host("normal")}}}},
      {"Mc_rabbit_eat_264",
       {{1, L5, kHost, {count("bunnyeatCount")}},
        {5, L5, kHost, {cue("bunnyeat")}},
        {5,
         L5,
         kHost,
         {when("bunnyeatCount", 1), hint("h_chilli"), calm(), send("tovi2", "normal")}},
        {20, L5, kHost, {silence(SC::SOUND_BUNNYEAT)}},
        {24, L5, kHost, {cue("bunnyeat")}},
        {38, 0, 0, {stop()}},
        {38, L5, kHost, {silence(SC::SOUND_BUNNYEAT), host("normal")}}}},
      // The bird.
      {"birdflytodog_step01_227",
       {{30, 0, 0, {stop()}},
        {30,
         L5,
         kHost,
         {silence(SC::SOUND_FLY), cue("parrot"), hint("h_banana"), calm(), hintAt(310, 215),
          host("normal")}}}},
      {"chillyeating_224",
       {{1, L5, kHost, {count("birdeatCount")}},
        {5, L5, kHost, {cue("birdeat")}},
        {19, L5, kHost, {silence(SC::SOUND_BIRDEAT)}},
        {23, L5, kHost, {cue("birdeat")}},
        {35, 0, 0, {stop()}},
        {35, L5, kHost, {silence(SC::SOUND_BIRDEAT)}},
        {35, L5, kHost, {when("birdeatCount", 1), host("normal")}},
        {35, L5, kHost, {when("birdeatCount", 2), cue("fly"), host("goaway")}}}},
      {"birdflytogoaway_235",
       {{20, 0, 0, {stop()}}, {20, L5, kHost, {silence(SC::SOUND_FLY), host("blank")}}}},
  };
  return scripts;
}

void registerLevel5(engine::ModuleRegistrar& r) {
  registerScripts(r, level5Scripts());
}

}  // namespace whiskit::clips
