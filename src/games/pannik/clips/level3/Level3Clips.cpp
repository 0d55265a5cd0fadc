#include "games/pannik/clips/level3/Level3Clips.h"

#include "games/pannik/clips/common/PannikClips.h"
#include "games/pannik/sound/SoundController_Pannik.h"

namespace pannik {

std::vector<common::levels::ClipScript> level3Scripts() {
  using namespace clips;
  // The bodies are shown inside the face clip; the table level holds the face.
  constexpr Owner kTable = levelUp(3, 2);
  // Each treat is asked for once per level: its count of passes is kept.
  return {
      // The lolly: a sound on two frames of every pass; after the second
      // pass it stops and reports.
      {"bodyBabyeatinglollypopsit_474",
       kTable,
       {{5, {cue("lolly")}},
        {13, {cue("lolly")}},
        {35, {countTo("lollyCnt", 2, {stop(), call("lollyDone")})}}}},
      // The teddy: after the third pass it stops, silences the teddy and
      // reports.
      {"bodyBabyplayingtoysit_475",
       kTable,
       {{21,
         {countTo("teddyCnt", 3,
                  {stop(), silence(SoundController_Pannik::SOUND_TEDDY), call("teddyDone")})}}}},
      // The wipe box: one tappable object, each frame stopped.
      {"wipebox_453", kAlone, {{1, {stop(), button()}}, {2, {stop()}}, {3, {stop()}}}},
      // Its drag copy: frames 1 (the box) and 2 (one wipe).
      {"wipeboxcopy_494", kAlone, atEach({1, 2}, {stop(), button()})},
  };
}

}  // namespace pannik
