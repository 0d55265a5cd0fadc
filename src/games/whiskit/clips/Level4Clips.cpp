// The frame actions of the story clips that play in level 4, the fruit
// kebabs: Tovi's finger snap, the plate of fruit taken from the fridge and
// put on the table, the four cuts with their laughs, the say-yes, the kebab
// threaded and the water poured.

#include "games/whiskit/clips/Level4Clips.h"

#include <string>

#include "games/whiskit/clips/Scripts.h"

namespace whiskit::clips {

namespace {
using namespace rows;
constexpr int kCutFrame = 19;

// A cutting clip: at its last frame the board, the table and the cut fruit
// show again; after the second and the fourth cut Tovi laughs with the
// cutter, after the first and the third the pick demand opens at once.
ClipScript cutting(std::string_view symbol, std::string_view cutLabel) {
  const std::vector<Step> shown = {show("table1"), show("cuttingboard"), show("fruitpiece"),
                                   send("fruitpiece", std::string(cutLabel))};
  ClipScript script{std::string(symbol),
                    {{kCutFrame, {stop()}}, {kCutFrame, in(L4, kHost), shown}}};
  for (int cut : {2, 4})
    script.frames.push_back(
        {kCutFrame, in(L4, kHost), {when("cutCount", cut), cue("laugh"), host("cutterlaugh")}});
  for (int cut : {1, 3})
    script.frames.push_back({kCutFrame,
                             in(L4, kHost),
                             {when("cutCount", cut), call("afterLaugh"), host("Expnormalcutter")}});
  return script;
}

}  // namespace

const std::vector<ClipScript>& level4Scripts() {
  static const std::vector<ClipScript> scripts = {
      {"QX_chutakianim_857",
       {{6, in(L4, kHost), {cue("chutaki")}},
        {12, in(L4, kHost), {cue("talk")}},
        {35, in(L4, kHost), {silence(SC::SOUND_TALK)}},
        {38, {stop()}},
        {38, in(L4, kHost), {hint("h_openfridge"), calm(), host("normal")}}}},
      {"Babystndstp5normalfuirtpick_849",
       {{6, in(L4, kHost), {show("fridge.fruitplate", false)}},
        {15, {stop()}},
        {15,
         in(L4, kHost),
         {hintAt(320, 170), hint("h_asktable"), calm(), host("Expnormalfruit")}}}},
      {"QX_dropfuirtpleat_859",
       {{19, in(L4, kHost), {frame("fruitplate", 1)}},
        {37, {stop()}},
        {37, in(L4, kHost), {cue("laugh"), show("table1"), host("laugh")}}}},
      {"QX_Yesnogloves_858",
       {{7, in(L4, kHost), {cue("yes")}},
        {22, {stop()}},
        {22,
         in(L4, kHost),
         {silence(SC::SOUND_YES), hint("h_openshelfdoor1"), calm(), host("normal")}}}},
      {"QX_fruitstick_884",
       {{18, {stop()}},
        {18, in(L4, kHost), {show("kabab"), hint("h_water"), calm(), host("normal")}}}},
      cutting("QX_cutapple_877", "cutapple"),
      cutting("QX_cutkiwifruit_874", "cutkiwi"),
      cutting("QX_cutrockmelon_871", "cutrockmelon"),
      cutting("QX_cutwtrmelon_863", "cutwatermelon"),
      {"QX_Laughstar_880",
       {{1, in(L4, kHost), {count("laughCount")}},
        {5, {stop()}},
        {5,
         in(L4, kHost),
         {loopUntil("laughCount", 3), call("afterLaugh"), host("Expnormalcutter")}}}},
      {"water_juganil4_895",
       {{11, in(L4, kHost), {cue("pour")}},
        {17, {silence(SC::SOUND_POUR)}},
        {22, {stop()}},
        {22, in(L4, kHost), {hint("h_glass"), send("tovi1", "normal"), calm(), host("filled")}}}},
  };
  return scripts;
}

void registerLevel4(engine::ModuleRegistrar& r) {
  registerScripts(r, level4Scripts());
}

}  // namespace whiskit::clips
