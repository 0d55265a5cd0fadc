// The frame actions of the story clips that play in level 2, the trip to the
// mall: the car, granny, the heroine with the recipe book, her laughs that
// show the scene buttons, the pet-food chain, the zoomed heroine's cheer and
// refusals, the card machine.

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

namespace {
using namespace rows;
constexpr int kCounterMachine = 3;  // the card machine inside the cashier's clip
constexpr int kTick = 3;            // a checklist tick inside the list page
}  // namespace

const std::vector<ClipScript>& level2Scripts() {
  static const std::vector<ClipScript> scripts = {
      // The car.
      {"carentercopy3_533",
       {{26, {stop()}},
        {26, in(L2, kHost), {frame("hand", 2), taps("hitdoor"), silence(SC::SOUND_CAR)}}}},
      {"cargo_546",
       {{10, {stop(), silence(SC::SOUND_CAR)}},
        {10, in(L2, kHost), {cue("laugh"), send("tovi1", "laugh"), host("blank")}}}},
      // Granny and the heroine with the recipe book.
      {"Mc_GmD1tvkcopy2_433",
       {{54, {stop()}}, {54, in(L2, kHost), {send("tovi2", "ok"), host("normal")}}}},
      {"QX_ok_598",
       {{5, in(L2, kHost), {cue("ok")}},
        {31, {stop()}},
        {31,
         in(L2, kHost),
         {silence(SC::SOUND_OK), send("hand", "grannyout"), calm(), host("normal")}}}},
      {"granmaago_436",
       {{5, {stop()}},
        {5,
         in(L2, kHost),
         {silence(SC::SOUND_APPEAR), send("tovi2", "normal"), hint("h_book"), host("blank")}}}},
      {"QX_searching_591",
       {{1, in(L2, kHost), {count("actionCount")}},
        {27, {stop()}},
        {27, in(L2, kHost), {loopUntil("actionCount", 2), think("h_think"), host("thinkrecipe")}}}},
      {"QX_Think2book_592",
       {{1, in(L2, kHost), {count("thinkCount")}},
        {13, {stop()}},
        {13, in(L2, kHost), {loopUntil("thinkCount", 3), show("hint", false), host("cooktalk")}}}},
      {"QX_D1_593",
       {{3, in(L2, kHost), {cue("talk")}},
        {4, in(L2, kHost), {count("talkCount")}},
        {39, in(L2, kHost), {loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {41, {stop()}},
        {41, in(L2, kHost), {frame("drag_book", 1), cue("laugh"), host("laugh")}}}},
      {"Mc_GmD1tvkcopy3_434",
       {{37, {stop()}},
        {37,
         in(L2, kHost),
         {calm(), send("fronttovi", "normal"), cue("highlight"), show("btnCounter"),
          host("normal")}}}},
      // The laughs that show a scene button.
      {"Babystndstp5laugh_527",
       {{1, in(L2, kHost), {count("laughCount")}},
        {12, {stop()}},
        {12,
         in(L2, kHost),
         {loopUntil("laughCount", 3), show("btnIcon"), calm(), cue("highlight"), host("normal")}}}},
      {"Babystndstp5laughcopy_554",
       {{1, in(L2, kHost), {count("laughCount")}},
        {13, {stop()}},
        {13,
         in(L2, kHost),
         {loopUntil("laughCount", 3), show("btnIcon"), set("toviHintCalled", 1), calm(),
          cue("highlight"), host("normal")}}}},
      {"Babystndstp5laughR_649",
       {{1, in(L2, kHost), {count("laughCount")}},
        {5, {stop()}},
        {5,
         in(L2, kHost),
         {loopUntil("laughCount", 3), cue("highlight"), show("btnOut"), host("normal")}}}},
      {"Babystndstp5cardremove_654",
       {{13, {stop()}}, {13, in(L2, kHost), {hint("h_card"), calm(), host("Expnormalcard")}}}},
      // Remembering the pet food.
      {"QX_Think2petfood_574",
       {{1, in(L2, kHost), {count("thinkCount")}},
        {9, {stop()}},
        {9, in(L2, kHost), {loopUntil("thinkCount", 3), calm(), host("forgottalk")}}}},
      {"QX_sayforgot_577",
       {{4, in(L2, kHost), {cue("talk")}},
        {6, in(L2, kHost), {count("talkCount")}},
        {23, in(L2, kHost), {loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {25, {stop()}},
        {25, in(L2, kHost), {host("fingerclap")}}}},
      {"QX_fingerclap_578",
       {{15, {stop()}}, {15, in(L2, kHost), {hint("h_petfoodsec"), calm(), host("normal")}}}},
      // The zoomed heroine's cheer and refusals.
      {"QX_Laughzoom_571",
       {{1, in(L2, kZoomed), {count("laughCount")}},
        {10, {stop()}},
        {10, in(L2, kZoomed), {loopUntil("laughCount", 2), call("afterLaugh")}}}},
      {"QX_No2_575",
       {{4, in(L2, kZoomed), {cue("sayno")}},
        {20, {stop()}},
        {20,
         in(L2, kZoomed),
         {set("expCount", 1), calm(), silence(SC::SOUND_NO), host("normal")}}}},
      {"QX_Wrong_576",
       {{4, in(L2, kZoomed), {cue("wrong")}},
        {20, {stop()}},
        {20,
         in(L2, kZoomed),
         {set("expCount", 2), calm(), silence(SC::SOUND_WRONG), host("normal")}}}},
      {"QX_Focus_579",
       {{5, in(L2, kZoomed), {cue("focus")}},
        {25, {stop()}},
        {25,
         in(L2, kZoomed),
         {silence(SC::SOUND_FOCUS), set("expCount", 0), calm(), host("normal")}}}},
      // A sliding door of the dairy shelf: shut at 1, open at 4, and back at 1
      // after its closing run. It takes taps as a whole.
      {"glassdoor1_609", {{1, {stop(), solid()}}, {4, {stop(), solid()}}, {7, {rewind(1)}}}},
      // A tick of the checklist.
      {"done_625", {{1, {stop()}}, {2, {stop()}}, {2, in(L2, kTick), {cue("tick")}}}},
      // A glow star: one run, then parked off the stage's left edge.
      {"glow_Starmain_641", {{1, {stop()}}, {15, {rewind(1), park(-100)}}}},
      // The cashier takes the card and starts her card machine.
      {"doc_normaltakecard_635",
       {{6, in(L2, kHost), {cue("card")}}, {8, {start("money", 2)}}, {10, {stop()}}}},
      // The card machine at the counter; its grandparent is the cashier.
      {"Mc_moneymachine_636",
       {{1, {stop()}},
        {6, in(L2, kCounterMachine), {cue("money")}},
        {15, {stop()}},
        {15,
         in(L2, kCounterMachine),
         {silence(SC::SOUND_CARD), silence(SC::SOUND_MONEY), cue("laugh"),
          send("countertovi", "laugh"), send("lady", "normal")}}}},
  };
  return scripts;
}

}  // namespace whiskit::clips
