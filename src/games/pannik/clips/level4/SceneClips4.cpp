#include "games/pannik/clips/level4/SceneClips4.h"

#include "games/pannik/clips/common/PannikClips.h"

namespace pannik {

std::vector<common::levels::ClipScript> sceneScripts4() {
  using namespace clips;
  constexpr Owner kOnLevel = levelUp(4, 1);
  constexpr double kOffScreenX = -700;
  // Stopped, its parts take no pointer events.
  const std::vector<Step> rest{stop(), solid()};
  return {
      // The hint bubble: closed on frame 1; open on frame 4, where it asks
      // the level for actProp.
      {"hintanimation4_553", kOnLevel, {{1, {stop()}}, {4, {stop(), call("actProp")}}}},
      // The fruit puree bowl: one frame per spoonful taken and eaten; on
      // frame 12 the sixth spoonful is out and the bowl takes no more taps;
      // its "disAppear" ends on frame 22, off screen.
      {"Mc_pureebowlcopy_574",
       kAlone,
       {{1, rest}, {12, {stop(), pointer(false)}}, {22, {stop(), park(kOffScreenX)}}}},
      // The vegetable puree bowl: frame 13 once the sixth spoonful is eaten;
      // at the end of "disAppear" it asks the level for checkToCall and
      // leaves the screen.
      {"Mc_vegpureebowlcopy_564",
       kOnLevel,
       {{1, rest},
        {13, {stop(), pointer(false)}},
        {21, {stop(), call("checkToCall"), park(kOffScreenX)}}}},
      // The rabbit looking about, and sniffing: at their end it is "normal".
      {"Mc_rabbit_looking_541", kAlone, {{18, {stop(), host("normal")}}}},
      {"Mc_rabbit_smell_544", kAlone, {{21, {host("normal")}}}},
      // The carrot bunch (no carrot left on frame 3) and the guava bowl.
      {"mc_carrot_573", kAlone, {{1, rest}, {2, rest}, {3, {stop()}}}},
      {"guavabowl_566", kAlone, {{1, rest}, {2, rest}, {3, {stop()}}}},
      // The feeding table: one object for the pointer.
      {"table3_536", kAlone, {{1, {pointer(true), solid()}}}},
  };
}

}  // namespace pannik
