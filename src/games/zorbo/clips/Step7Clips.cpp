#include "games/zorbo/clips/Step7Clips.h"

#include <string>

#include "games/common/levels/SceneLookup.h"
#include "games/zorbo/clips/common/ZorboClips.h"
#include "games/zorbo/levels/Step7_Zorbo.h"

namespace zorbo::clips {

namespace {

using L = Step7_Zorbo;

constexpr Owner kOnHunt = levelUp(kStep7, 1);
constexpr Owner kInCharacter = levelUp(kStep7, 2);
constexpr Owner kInNews = levelUp(kStep6, 2);
// The living room's sleepy dialog sits three up.
constexpr Owner kInLivingRoom = levelUp(kLivingRoom, 3);

// An expression of the heroine: at its last frame it stops and says so.
ClipScript expression(const char* symbol, int last) {
  return {symbol, kInCharacter, {{last, {stop(), call("afterExp")}}}};
}

// The hunt's cue for the text the dialog shows ("" for none).
const char* cueOfText(const std::string& label) {
  return label == "nice"          ? "nice"
         : label == "good"        ? "goodWork"
         : label == "hurray"      ? "hurray"
         : label == "keepit"      ? "keepItUp"
         : label == "searchParts" ? "toviSays_canuHunt"
                                  : "";
}

// The speech dialog: the cue of its text, then the heroine back at rest; in
// the living room it tells the room at its end.
ClipScript dialog(const char* symbol, int last) {
  return {symbol,
          kInCharacter,
          {{1, {stop()}},
           {3, kInLivingRoom, {cue("feelingSleepy")}},
           {3, {on<L>([](engine::MovieClip& clip, L& l) {
              const auto* txt = common::levels::clipAt(clip, "txt");
              const std::string line = cueOfText(txt ? txt->currentLabel() : "");
              if (!line.empty()) l.playEffects(line);
            })}},
           {last, {stop()}},
           {last, kInLivingRoom, {call("afterPopupGoOff")}},
           {last, {needsLevel(), host("normal77")}}}};
}

}  // namespace

void registerStep7Clips(engine::ModuleRegistrar& r) {
  common::levels::registerScripts(r, clipGame(),
                                  {{"MC_Rocket_007___842",
                                    kInCharacter,
                                    {{1, {stop()}},
                                     {7, kInNews, {call("reportingNews")}},
                                     {17, {cue("spaceshipImpact")}},
                                     {19, {show("soil1"), show("soil2")}},
                                     {28, {stop(), call("afterLand")}},
                                     {28, kInNews, {show("smoke")}}}},
                                   {"Mc_Alien_Runing_007_853",
                                    kOnHunt,
                                    {{1, {stop()}},
                                     {11, {cue("jump")}},
                                     {16, {cue("alienNegative")}},
                                     {23, {stop(), call("afterAlienRun")}}}},
                                   expression("Baby_Says_nice_192", 20),
                                   expression("Baby_says_keepit_up_197", 35),
                                   expression("Baby_says_kesdfsdf_198", 16),
                                   {"Rpart2_851", kAlone, {{1, {solid()}}}},
                                   dialog("MC_TAz222_196", 65),
                                   dialog("MC_TAz_194", 24)});
}

}  // namespace zorbo::clips
