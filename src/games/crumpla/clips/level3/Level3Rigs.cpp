/*
 * Gives the heroine's two bedroom rigs their tables of frame runs and sounds.
 */
#include "games/crumpla/clips/level3/Level3Rigs.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla::clips {

namespace {
using SC = SoundController_Crumpla;
}  // namespace

babyonstool_02_990::babyonstool_02_990() : StateClip(9, {}, {}) {}

// A run is a first frame and a length, so {11, 3} covers frames 11 to 13. The frames that carry
// sounds, such as 10 and 21, lie outside the runs.
babyneardog_03_825::babyneardog_03_825()
    : StateClip(62,
                {{11, 3},
                 {18, 3},
                 {23, 3},
                 {29, 3},
                 {32, 3},
                 {35, 3},
                 {40, 3},
                 {49, 3},
                 {54, 3},
                 {57, 3}},
                {{10, SC::SOUND_CLAP},
                 {21, SC::SOUND_LAUGH},
                 {38, SC::SOUND_LAUGH},
                 {52, SC::SOUND_LAUGH},
                 {60, SC::SOUND_LAUGH}}) {}

}  // namespace crumpla::clips
