#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/MovieClip.h"

namespace whiskit::machinery {
class LevelHost;
}

namespace whiskit::clips {

// What one step of a story clip's frame action does.
enum class Do {
  Stop,     // the clip stops (done whether or not an owner was found)
  Cue,      // the owner plays the cue `name`
  Silence,  // the effect `n` stops, straight through the sound controller
  Count,    // the owner's counter `name` counts one
  Loop,     // counter `name` below `n`: play again from `to` (a label, or "1")
            // and skip the rest; else the counter goes back to 0 and the rest runs
  Host,     // the clip's host (its parent) goes to the label `to`
  Send,     // the owner's instance `name` goes to the label `to`
  Play,     // the owner's instance `name` plays from frame `n`
  Hint,     // the owner shows the demand `name`
  HintPos,  // the owner's bubble goes to (x, y)
  Mirror,   // the owner's bubble is mirrored (its horizontal scale negated)
            // and its demand turned back to read the right way
  Calm,     // the owner's impatience count starts again
  Call,     // the owner's operation `name` (gameOver, countDown, after... callbacks)
  Solid,    // the clip's parts take no taps: a tap on it is a tap on the clip
  Show,     // the owner's instance `name` is shown (`n` 1) or hidden (`n` 0)
  Goto,     // the owner's instance `name` goes to frame `n` and stops
  Taps,     // the owner's instance `name` takes taps (`n` 1) or not (`n` 0)
  Set,      // the owner's field `name` (a counter, or toviHintCalled) := `n`
  Think,    // the owner shows the thinking key `name` straight at its end
  Start,    // the clip's own child `name` plays from frame `n` (no owner needed)
  Rewind,   // the clip goes to its own frame `n` and stops there
  Park,     // the clip's own horizontal position := `x`
  When,     // the rest of the row runs only while the owner's counter `name` is `n`
  Unless,   // the rest of the row runs only while the owner's counter `name` is not `n`
  Sound,    // the effect `n` plays, straight through the sound controller
  Sibling,  // the host's sibling `name` (another clip in the host's holder) goes to `to`
};

// The row's owner is the win screen: the clip's grandparent is the game's
// win screen, where the clip plays without a level.
inline constexpr int kOnWinScreen = -1;

struct Act {
  Do what;
  std::string_view name = {};
  std::string_view to = {};
  int n = 0;
  double x = 0;
  double y = 0;
};

// The steps of one frame for one owner: `level` is the owner's level number
// (0: no owner needed, the steps always run; kOnWinScreen: on the win
// screen), `depth` how many parents up the
// owner sits (1: the clip is placed in the level; 2: in a character placed in
// the level).
struct FrameActs {
  int frame;
  int level;
  int depth;
  std::vector<Act> acts;
};

// A story clip's frame actions, by symbol name.
struct ClipScript {
  std::string_view symbol;
  std::vector<FrameActs> frames;
};

// A timeline clip of the levels' story, driven by its script: at each scripted
// frame it finds its owner (the level of the row's number at the row's depth,
// the owner test) and runs the row's steps; a row whose owner is missing or of
// another level is skipped.
class StoryClip : public engine::MovieClip {
 public:
  explicit StoryClip(const ClipScript& script);

 private:
  void run(int frame);
  // Runs `acts` for `owner` (null for rows that need none); false when a
  // loop sent the clip back.
  bool perform(const std::vector<Act>& acts, machinery::LevelHost* owner);

  const ClipScript& script_;
};

}  // namespace whiskit::clips
