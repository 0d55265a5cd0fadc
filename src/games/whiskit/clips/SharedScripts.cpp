// The frame actions of the reaction clips that several levels share, with the
// branch of each level that places them.

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

namespace {
using namespace rows;
}  // namespace

// Each clip has its rows for several levels side by side, and in(...) gives the level and how many
// parents up it is found. The same clip can sit at different depths: QX_Think2_138 looks two
// parents up, while QX_clap_572 looks four up in level 2, where Tovi is zoomed, and two up in
// level 3. The stop rows carry no place, so they are written once per clip. To use a clip in a
// further level, give it that level's rows for counting, sounds and ending; a counting row left
// out would leave its loop without a rising count.
const std::vector<ClipScript>& sharedScripts() {
  // For two passes of QX_clapcopy_394, frame 1 raises clapCount to 1, frame 7 finds it below 2 and
  // plays again, and the next frame 1 makes it 2, so frame 7 goes on. Steps that belong to the
  // ending stand after loopUntil for that reason. In level 2 the laugh splits its ending over
  // several rows: with totalToyCount 0 it gives the hint h_askfront, with 3, say, it cues "appear"
  // and sends granny3 in, and the row after both moves the host to "normal" in either case. That
  // shared row has to stay behind the two conditional ones.
  static const std::vector<ClipScript> scripts = {
      {"QX_clapcopy_394",
       {{1, in(L1, kHost), {count("clapCount")}},
        {1, in(L2, kZoomed), {count("clapCount")}},
        {7, {stop()}},
        {7,
         in(L1, kHost),
         {loopUntil("clapCount", 2), send("charlie1", "comein"), cue("fly"), host("normal")}},
        {7, in(L2, kZoomed), {loopUntil("clapCount", 2), call("afterClap")}},
        {1, in(L3, kHost), {count("clapCount")}},
        {7, in(L3, kHost), {loopUntil("clapCount", 2), call("afterClap")}}}},
      {"QX_clap_572",
       {{1, in(L2, kZoomed), {count("clapCount")}},
        {1, in(L3, kHost), {count("clapCount")}},
        {8, {stop()}},
        {8, in(L2, kZoomed), {loopUntil("clapCount", 2), call("afterClap")}},
        {8, in(L3, kHost), {loopUntil("clapCount", 2), call("afterClap")}}}},
      // Tovi laughing: two passes, three in the serving level.
      {"QX_Laughcopy2_129",
       {{1, in(L2, kHost), {count("laughCount")}},
        {1, in(L3, kHost), {count("laughCount")}},
        {1, in(L4, kHost), {count("laughCount")}},
        {1, in(L5, kHost), {count("laughCount")}},
        {11, {stop()}},
        // On the floor before any section: the shopping starts; after the
        // fruit: granny comes back.
        {11, in(L2, kHost), {loopUntil("laughCount", 2)}},
        {11, in(L2, kHost), {when("totalToyCount", 0), hint("h_askfront"), calm()}},
        {11, in(L2, kHost), {unless("totalToyCount", 0), cue("appear"), send("granny3", "comein")}},
        {11, in(L2, kHost), {host("normal")}},
        {11, in(L3, kHost), {loopUntil("laughCount", 2), hint("h_whisk"), host("normal")}},
        {11,
         in(L4, kHost),
         {loopUntil("laughCount", 2), hint("h_openshelfdoor"), mirror(), hintAt(557, 117),
          host("normal")}},
        {11, in(L5, kHost), {loopUntil("laughCount", 3), call("afterLaugh")}}}},
      {"QX_Nice2_588",
       {{1, in(L2, kZoomed), {count("niceCount")}},
        {1, in(L3, kHost), {count("niceCount")}},
        {9, {stop()}},
        {9,
         in(L2, kZoomed),
         {loopUntil("niceCount", 2), silence(SC::SOUND_NICE), call("afterNice")}},
        {9,
         in(L3, kHost),
         {loopUntil("niceCount", 2), silence(SC::SOUND_NICE), call("afterNice")}}}},
      {"QX_Normalbaglookdown_573",
       {{13, {stop()}},
        {13, in(L2, kZoomed), {host("callname")}},
        {13, in(L3, kHost), {host("normal")}}}},
      {"QX_lookdown_597",
       {{14, {stop()}},
        {14, in(L2, kZoomed), {host("callname")}},
        {14, in(L3, kHost), {host("normal")}}}},
      // Tovi thinking: two passes.
      {"QX_Think2_138",
       {{1, in(L2, kHost), {count("thinkCount")}},
        {1, in(L4, kHost), {count("thinkCount")}},
        {1, in(L5, kHost), {count("thinkCount")}},
        {13, {stop()}},
        {13,
         in(L2, kHost),
         {loopUntil("thinkCount", 2), calm(), show("hint", false), set("toviHintCalled", 0),
          hint("h_fruitsec"), hintAt(150, 155), mirror(), host("normal")}},
        {13, in(L4, kHost), {loopUntil("thinkCount", 2), calm(), host("fingerclap")}},
        {13,
         in(L5, kHost),
         {loopUntil("thinkCount", 2), hint("h_carrot"), calm(), host("normal")}}}},
      // Tovi cheering: in levels 3 and 4 her "happy" ends the level.
      {"QXhurry_584",
       {{3, in(L2, kZoomed), {cue("hurray")}},
        {3, in(L3, kHost), {cue("hurray")}},
        {3, in(L4, kHost), {cue("hurray")}},
        {19, {stop()}},
        {19, in(L2, kZoomed), {silence(SC::SOUND_HURRAY), call("afterHurray")}},
        {19, in(L3, kHost), {silence(SC::SOUND_HURRAY), cue("laugh"), host("happy")}},
        {19, in(L4, kHost), {silence(SC::SOUND_HURRAY), cue("laugh"), host("happy")}}}},
      {"Mc_Rabbitjumplefttoright_254",
       {{23, in(L1, kHost), {cue("jump")}},
        {38, {stop()}},
        {38, in(L1, kHost), {silence(SC::SOUND_JUMP), send("tovi2", "askbunny"), host("looktovi")}},
        {23, in(L5, kHost), {cue("jump")}},
        {38, in(L5, kHost), {silence(SC::SOUND_JUMP), host("normal")}}}},
      {"granmaacome_435",
       {{5, {stop()}},
        {5,
         in(L1, kHost),
         {silence(SC::SOUND_APPEAR), send("tovi2", "grannytalk"), host("normal")}},
        {5,
         in(L2, kHost),
         {silence(SC::SOUND_APPEAR), send("fronttovi", "lookright"), host("countertalk")}}}},
      {"carentercopy2_547",
       {{20, {stop()}},
        {20,
         in(L1, kHost),
         {silence(SC::SOUND_CARARRIVE), silence(SC::SOUND_CAR), hint("h_opendoor"),
          hintAt(215, 235), mirror(), calm()}},
        // Level 2 keeps the bubble where the level put it.
        {20, in(L2, kHost), {silence(SC::SOUND_CARARRIVE), hint("h_opendoor"), calm()}}}},
      {"cargohome_552",
       {{10, {stop()}},
        {10, in(L1, kHost), {silence(SC::SOUND_CAR), call("gameOver")}},
        {10, in(L2, kHost), {silence(SC::SOUND_CAR), call("countDown")}}}},
  };
  // Endings come in two forms. Where a row names a host label, the clip itself decides what comes
  // next, and host is the last step of its list, after the sounds, hints and sends. Where it uses
  // call, as with "afterClap" or "countDown", the decision is handed over by operation name, so
  // levels 2 and 3 can both answer "afterClap" in their own way. Keep a call's name in step with
  // the operation it is meant to reach.
  return scripts;
}

}  // namespace whiskit::clips
