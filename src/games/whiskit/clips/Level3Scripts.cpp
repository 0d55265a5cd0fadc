// The frame actions of the story clips that play in level 3, baking: Tovi's
// talk, laughs, "oh", "yes" and thanks, her ingredient drops and whisking,
// her work at the oven, the tray she holds, the kitchen clock, the keypad's
// zoom, the item panel, and the clips in the bowls, the butter and the slices.

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

namespace {
using namespace rows;
constexpr int L3 = 3;      // the owner is level 3
constexpr int kSlice = 3;  // in a bread slice on the baking sheet
// The panel's frame labelled "goback", where it starts sliding out.
constexpr int kPanelGoback = 6;
}  // namespace

const std::vector<ClipScript>& level3Scripts() {
  static const std::vector<ClipScript> scripts = {
      // Tovi at the work table.
      {"QX_D01copy_729",
       {{4, in(L3, kHost), {cue("talk")}},
        {5, in(L3, kHost), {count("talkCount")}},
        {38, in(L3, kHost), {loopUntil("talkCount", 2, "continuetalk"), silence(SC::SOUND_TALK)}},
        {40, {stop()}},
        {40, in(L3, kHost), {call("setActObject"), calm(), host("normal")}}}},
      {"QX_Ohh_759",
       {{11, in(L3, kHost), {cue("oh")}},
        {37, {stop()}},
        {37,
         in(L3, kHost),
         {silence(SC::SOUND_OH), call("setBake"), send("ovensheet", "bake"), hint("h_askoven1"),
          calm(), host("Expnormalgloves")}}}},
      {"QX_Yes_765",
       {{5, in(L3, kHost), {cue("yes")}},
        {26, {stop()}},
        {26,
         in(L3, kHost),
         {silence(SC::SOUND_YES), hint("h_removegloves"), calm(), host("Expnormalgloves")}}}},
      {"QX_nice_760",
       {{3, in(L3, kHost), {cue("thanks")}},
        {28, {stop()}},
        {28,
         in(L3, kHost),
         {silence(SC::SOUND_THANKS), hint("h_foodsheet"), calm(), host("Expnormalgloves")}}}},
      {"QX_Laughwithgloves_764",
       {{1, in(L3, kHost), {count("laughCount")}},
        {5, {stop()}},
        {5,
         in(L3, kHost),
         {loopUntil("laughCount", 3), hint("h_spoon"), calm(), host("Expnormalgloves")}}}},
      {"QX_whisk_754",
       {{1, in(L3, kHost), {count("actionCount")}},
        {12, {stop()}},
        {12,
         in(L3, kHost),
         {loopUntil("actionCount", 2), silence(SC::SOUND_MIX), hint("h_placebowl"), calm(),
          send("bowl1", "mix"), show("bowl1"), show("table1"), host("normal")}}}},
      {"QX_drop_766",
       {{19, {stop()}},
        {19,
         in(L3, kHost),
         {send("panel.inpanel.panelObj1", "corn"), hint("h_cheese"), calm(), show("bowl1"),
          show("table1"), send("bowl1", "corn"), host("normal")}}}},
      {"QX_drop2_768",
       {{19, {stop()}},
        {19,
         in(L3, kHost),
         {send("panel.inpanel.panelObj2", "cheese"), hint("h_onion"), calm(), show("bowl1"),
          show("table1"), send("bowl1", "cheese"), host("normal")}}}},
      {"QX_drop3_770",
       {{19, {stop()}},
        {19,
         in(L3, kHost),
         {send("panel.inpanel.panelObj3", "onion"), hint("h_ham"), calm(), show("bowl1"),
          show("table1"), send("bowl1", "onion"), host("normal")}}}},
      {"QX_drop4_773",
       {{14, in(L3, kHost), {send("panel.inpanel.panelObj4", "ham"), play("panel", kPanelGoback)}},
        {15, {stop()}},
        {15, in(L3, kHost), {call("afterHamDrop")}}}},
      // Tovi at the oven.
      {"Babystndstp5laugh6_778",
       {{1, in(L3, kHost), {count("laughCount")}},
        {13, {stop()}},
        {13,
         in(L3, kHost),
         {loopUntil("laughCount", 3), hint("h_asktable"), calm(), host("normal")}}}},
      {"Babystndstpdropoven_786",
       {{4, in(L3, kHost), {send("ovensheet", "slicesheet")}},
        {9, {stop()}},
        {9,
         in(L3, kHost),
         {send("ovendoor", "close"), cue("swish"), show("ovenbutton", false), play("timer", 2),
          host("normal")}}}},
      {"Babystndstpdropbreadslice_794",
       {{4, in(L3, kHost), {send("ovensheet", "withmix")}},
        {8, {stop()}},
        {8,
         in(L3, kHost),
         {send("ovendoor", "bake"), cue("clock"), show("clock"), play("clock.clock1", 2),
          host("wait")}}}},
      {"Babystndstppickoven_790",
       {{1, in(L3, kHost), {call("setVisibility")}},
        {6, in(L3, kHost), {call("setVisibility"), send("ovensheet", "blank")}},
        {8, {stop()}},
        {8,
         in(L3, kHost),
         {hint("h_asktable1"), calm(), send("ovendoor", "close"), call("setBake"),
          host("Expnormalbakesheet")}}}},
      // The trays in Tovi's hands.
      {"QX_normalsheetcopy_761", {{1, in(L3, kHost), {call("setVisibility")}}}},
      {"Babystndstpnormalsheet_783", {{1, in(L3, kHost), {call("setVisibility")}}}},
      // The kitchen clock's hand.
      {"Mc_clockHand_1_nwatch_799",
       {{1, {stop()}},
        {65, {stop()}},
        {65,
         in(L3, kHost),
         {silence(SC::SOUND_CLOCK), cue("clockcomplete"), send("tovi2", "Expnormalgloves"), calm(),
          call("setReady"), cue("oven"), show("clock", false), play("timer", 2),
          send("ovensheet", "finalfood")}}}},
      // The item panel.
      {"iconbox_813",
       {{1, {stop()}},
        {5, {stop()}},
        {5, in(L3, kPlaced), {silence(SC::SOUND_SWISH), call("afterPanelCome")}},
        {10, {stop()}}}},
      // The bowls, the butter and the slices.
      {"purrycopy_743",
       {{1, {stop()}},
        {20, {stop()}},
        {20, in(L3, kHost), {silence(SC::SOUND_MIX), call("afterWhiskMix"), host("mix")}}}},
      {"spoonmixirdrop_807",
       {{9, {stop()}},
        {9,
         in(L3, kSlice),
         {frame("Dspoon", 2), send("hint.hint", "h_dipbowl"), call("afterMixtureDrop"),
          host("withmix")}}}},
      {"brushdipping_810",
       {{8, {stop()}}, {8, in(L3, kHost), {call("attachBrush"), host("dipped")}}}},
      {"brushdippingcopy_804",
       {{14, {stop()}}, {14, in(L3, kSlice), {call("afterButterApply"), host("withbutter")}}}},
  };
  return scripts;
}

}  // namespace whiskit::clips
