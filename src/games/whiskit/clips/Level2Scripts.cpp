// The frame actions of the story clips that play in level 2, the trip to the
// mall: the car, granny, the heroine with the recipe book, her laughs that
// show the scene buttons, the pet-food chain, the zoomed heroine's cheer and
// refusals, the card machine.

#include "games/whiskit/clips/ScriptSteps.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::clips {

namespace {
using namespace steps;
using SC = SoundController_Whiskit;
constexpr int L2 = 2;               // the owner is level 2
constexpr int kHost = 2;            // the clip plays in a character placed in the level
constexpr int kCounterMachine = 3;  // the card machine inside the cashier's clip
constexpr int kTick = 3;            // a checklist tick inside the list page
constexpr int kZoomed = 4;          // the zoomed heroine inside a close-up
}  // namespace

const std::vector<ClipScript>& level2Scripts() {
  static const std::vector<ClipScript> scripts = {
      // The car.
      {"carentercopy3_533",
       {{26, 0, 0, {stop()}},
        {26, L2, kHost, {frame("hand", 2), taps("hitdoor"), silence(SC::SOUND_CAR)}}}},
      {"cargo_546",
       {{10, 0, 0, {stop(), silence(SC::SOUND_CAR)}},
        {10, L2, kHost, {cue("laugh"), send("tovi1", "laugh"), host("blank")}}}},
      // Granny and the heroine with the recipe book.
      {"Mc_GmD1tvkcopy2_433",
       {{54, 0, 0, {stop()}}, {54, L2, kHost, {send("tovi2", "ok"), host("normal")}}}},
      {"QX_ok_598",
       {{5, L2, kHost, {cue("ok")}},
        {31, 0, 0, {stop()}},
        {31,
         L2,
         kHost,
         {silence(SC::SOUND_OK), send("hand", "grannyout"), calm(), host("normal")}}}},
      {"granmaago_436",
       {{5, 0, 0, {stop()}},
        {5,
         L2,
         kHost,
         {silence(SC::SOUND_APPEAR), send("tovi2", "normal"), hint("h_book"), host("blank")}}}},
      {"QX_searching_591",
       {{1, L2, kHost, {count("actionCount")}},
        {27, 0, 0, {stop()}},
        {27, L2, kHost, {loop("actionCount", 2, "1"), think("h_think"), host("thinkrecipe")}}}},
      {"QX_Think2book_592",
       {{1, L2, kHost, {count("thinkCount")}},
        {13, 0, 0, {stop()}},
        {13, L2, kHost, {loop("thinkCount", 3, "1"), show("hint", false), host("cooktalk")}}}},
      {"QX_D1_593",
       {{3, L2, kHost, {cue("talk")}},
        {4, L2, kHost, {count("talkCount")}},
        {39, L2, kHost, {loop("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {41, 0, 0, {stop()}},
        {41, L2, kHost, {frame("drag_book", 1), cue("laugh"), host("laugh")}}}},
      {"Mc_GmD1tvkcopy3_434",
       {{37, 0, 0, {stop()}},
        {37,
         L2,
         kHost,
         {calm(), send("fronttovi", "normal"), cue("highlight"), show("btnCounter"),
          host("normal")}}}},
      // The laughs that show a scene button.
      {"Babystndstp5laugh_527",
       {{1, L2, kHost, {count("laughCount")}},
        {12, 0, 0, {stop()}},
        {12,
         L2,
         kHost,
         {loop("laughCount", 3, "1"), show("btnIcon"), calm(), cue("highlight"), host("normal")}}}},
      {"Babystndstp5laughcopy_554",
       {{1, L2, kHost, {count("laughCount")}},
        {13, 0, 0, {stop()}},
        {13,
         L2,
         kHost,
         {loop("laughCount", 3, "1"), show("btnIcon"), set("toviHintCalled", 1), calm(),
          cue("highlight"), host("normal")}}}},
      {"Babystndstp5laughR_649",
       {{1, L2, kHost, {count("laughCount")}},
        {5, 0, 0, {stop()}},
        {5,
         L2,
         kHost,
         {loop("laughCount", 3, "1"), cue("highlight"), show("btnOut"), host("normal")}}}},
      {"Babystndstp5cardremove_654",
       {{13, 0, 0, {stop()}}, {13, L2, kHost, {hint("h_card"), calm(), host("Expnormalcard")}}}},
      // Remembering the pet food.
      {"QX_Think2petfood_574",
       {{1, L2, kHost, {count("thinkCount")}},
        {9, 0, 0, {stop()}},
        {9, L2, kHost, {loop("thinkCount", 3, "1"), calm(), host("forgottalk")}}}},
      {"QX_sayforgot_577",
       {{4, L2, kHost, {cue("talk")}},
        {6, L2, kHost, {count("talkCount")}},
        {23, L2, kHost, {loop("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {25, 0, 0, {stop()}},
        {25, L2, kHost, {host("fingerclap")}}}},
      {"QX_fingerclap_578",
       {{15, 0, 0, {stop()}}, {15, L2, kHost, {hint("h_petfoodsec"), calm(), host("normal")}}}},
      // The zoomed heroine's cheer and refusals.
      {"QX_Laughzoom_571",
       {{1, L2, kZoomed, {count("laughCount")}},
        {10, 0, 0, {stop()}},
        {10, L2, kZoomed, {loop("laughCount", 2, "1"), call("afterLaugh")}}}},
      {"QX_No2_575",
       {{4, L2, kZoomed, {cue("sayno")}},
        {20, 0, 0, {stop()}},
        {20, L2, kZoomed, {set("expCount", 1), calm(), silence(SC::SOUND_NO), host("normal")}}}},
      {"QX_Wrong_576",
       {{4, L2, kZoomed, {cue("wrong")}},
        {20, 0, 0, {stop()}},
        {20, L2, kZoomed, {set("expCount", 2), calm(), silence(SC::SOUND_WRONG), host("normal")}}}},
      {"QX_Focus_579",
       {{5, L2, kZoomed, {cue("focus")}},
        {25, 0, 0, {stop()}},
        {25, L2, kZoomed, {silence(SC::SOUND_FOCUS), set("expCount", 0), calm(), host("normal")}}}},
      // A sliding door of the dairy shelf: shut at 1, open at 4, and back at 1
      // after its closing run. It takes taps as a whole.
      {"glassdoor1_609",
       {{1, 0, 0, {stop(), solid()}}, {4, 0, 0, {stop(), solid()}}, {7, 0, 0, {rewind(1)}}}},
      // A tick of the checklist.
      {"done_625", {{1, 0, 0, {stop()}}, {2, 0, 0, {stop()}}, {2, L2, kTick, {cue("tick")}}}},
      // A glow star: one run, then parked off the stage's left edge.
      {"glow_Starmain_641", {{1, 0, 0, {stop()}}, {15, 0, 0, {rewind(1), park(-100)}}}},
      // The cashier takes the card and starts her card machine.
      {"doc_normaltakecard_635",
       {{6, L2, kHost, {cue("card")}}, {8, 0, 0, {start("money", 2)}}, {10, 0, 0, {stop()}}}},
      // The card machine at the counter; its grandparent is the cashier.
      {"Mc_moneymachine_636",
       {{1, 0, 0, {stop()}},
        {6, L2, kCounterMachine, {cue("money")}},
        {15, 0, 0, {stop()}},
        {15,
         L2,
         kCounterMachine,
         {silence(SC::SOUND_CARD), silence(SC::SOUND_MONEY), cue("laugh"),
          send("countertovi", "laugh"), send("lady", "normal")}}}},
  };
  return scripts;
}

}  // namespace whiskit::clips
