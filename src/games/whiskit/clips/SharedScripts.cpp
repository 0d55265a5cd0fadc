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
constexpr int L4 = 4;
constexpr int L5 = 5;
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
         {loop("clapCount", 2, "1"), send("charlie1", "comein"), cue("fly"), host("normal")}}}},
      {"Mc_Rabbitjumplefttoright_254",
       {{23, L1, kHost, {cue("jump")}},
        {38, 0, 0, {stop()}},
        {38, L1, kHost, {silence(SC::SOUND_JUMP), send("tovi2", "askbunny"), host("looktovi")}},
        {23, L5, kHost, {cue("jump")}},
        {38, L5, kHost, {silence(SC::SOUND_JUMP), host("normal")}}}},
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
      // Tovi laughing: two passes, three in the serving level.
      {"QX_Laughcopy2_129",
       {{1, L4, kHost, {count("laughCount")}},
        {1, L5, kHost, {count("laughCount")}},
        {11, 0, 0, {stop()}},
        {11,
         L4,
         kHost,
         {loop("laughCount", 2, "1"), hint("h_openshelfdoor"), mirror(), hintAt(557, 117),
          host("normal")}},
        {11, L5, kHost, {loop("laughCount", 3, "1"), call("afterLaugh")}}}},
      // Tovi thinking: two passes.
      {"QX_Think2_138",
       {{1, L4, kHost, {count("thinkCount")}},
        {1, L5, kHost, {count("thinkCount")}},
        {13, 0, 0, {stop()}},
        {13, L4, kHost, {loop("thinkCount", 2, "1"), calm(), host("fingerclap")}},
        {13, L5, kHost, {loop("thinkCount", 2, "1"), hint("h_carrot"), calm(), host("normal")}}}},
      // Tovi cheering: her "happy" ends the level.
      {"QXhurry_584",
       {{3, L4, kHost, {cue("hurray")}},
        {19, 0, 0, {stop()}},
        {19, L4, kHost, {silence(SC::SOUND_HURRAY), cue("laugh"), host("happy")}}}},
  };
  return scripts;
}

}  // namespace whiskit::clips
