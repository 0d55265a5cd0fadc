// The frame actions of the reaction clips that several levels share, with the
// branch of each level that places them.

#include "games/whiskit/clips/ScriptSteps.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::clips {

namespace {
using namespace steps;
using SC = SoundController_Whiskit;
constexpr int L1 = 1;
constexpr int L3 = 3;
constexpr int kHost = 2;  // in a character (or the car) placed in the level
}  // namespace

const std::vector<ClipScript>& sharedScripts() {
  static const std::vector<ClipScript> scripts = {
      {"QX_clapcopy_394",
       {{1, L1, kHost, {count("clapCount")}},
        {7, 0, 0, {stop()}},
        {7,
         L1,
         kHost,
         {loop("clapCount", 2, "1"), send("charlie1", "comein"), cue("fly"), host("normal")}},
        {1, L3, kHost, {count("clapCount")}},
        {7, L3, kHost, {loop("clapCount", 2, "1"), call("afterClap")}}}},
      // Level 3's branches of Tovi's reactions.
      {"QX_Laughcopy2_129",
       {{1, L3, kHost, {count("laughCount")}},
        {11, 0, 0, {stop()}},
        {11, L3, kHost, {loop("laughCount", 2, "1"), hint("h_whisk"), host("normal")}}}},
      {"QX_Nice2_588",
       {{1, L3, kHost, {count("niceCount")}},
        {9, 0, 0, {stop()}},
        {9, L3, kHost, {loop("niceCount", 2, "1"), silence(SC::SOUND_NICE), call("afterNice")}}}},
      {"QX_clap_572",
       {{1, L3, kHost, {count("clapCount")}},
        {8, 0, 0, {stop()}},
        {8, L3, kHost, {loop("clapCount", 2, "1"), call("afterClap")}}}},
      {"QX_lookdown_597", {{14, 0, 0, {stop()}}, {14, L3, kHost, {host("normal")}}}},
      {"QX_Normalbaglookdown_573", {{13, 0, 0, {stop()}}, {13, L3, kHost, {host("normal")}}}},
      {"QXhurry_584",
       {{3, L3, kHost, {cue("hurray")}},
        {19, 0, 0, {stop()}},
        {19, L3, kHost, {silence(SC::SOUND_HURRAY), cue("laugh"), host("happy")}}}},
      {"Mc_Rabbitjumplefttoright_254",
       {{23, L1, kHost, {cue("jump")}},
        {38, 0, 0, {stop()}},
        {38, L1, kHost, {silence(SC::SOUND_JUMP), send("tovi2", "askbunny"), host("looktovi")}}}},
      {"granmaacome_435",
       {{5, 0, 0, {stop()}},
        {5, L1, kHost, {silence(SC::SOUND_APPEAR), send("tovi2", "grannytalk"), host("normal")}}}},
      {"carentercopy2_547",
       {{20, 0, 0, {stop()}},
        {20,
         L1,
         kHost,
         {silence(SC::SOUND_CARARRIVE), silence(SC::SOUND_CAR), hint("h_opendoor"),
          hintAt(215, 235), mirror(), calm()}}}},
      {"cargohome_552",
       {{10, 0, 0, {stop()}}, {10, L1, kHost, {silence(SC::SOUND_CAR), call("gameOver")}}}},
  };
  return scripts;
}

}  // namespace whiskit::clips
