#pragma once

#include <functional>
#include <map>
#include <string>

#include "games/common/levels/MachineryHooks.h"

namespace zorbo::machinery {

// A cue of an activity's table: the effect it plays, or the one or two it stops.
struct CueEffect {
  int id = -1;
  bool play = true;
  int id2 = -1;
};
using CueTable = std::map<std::string, CueEffect, std::less<>>;

// What a story activity adds to the machinery it holds, besides the hooks
// every game's levels have.
class ActivityHooks : public common::levels::MachineryHooks {
 public:
  // Runs the step named by the demand that has come due (`currentDemand`).
  virtual void nextActivity() {}
  // The activity's own cue table, looked up before the machinery's.
  virtual const CueTable* cues() const { return nullptr; }
  // The activity's sub-level as the game stands (which chapter total it
  // writes).
  virtual int currentSubLevel() const { return 1; }
  // The chapter whose total the activity writes, when the row's two numbers
  // do not say it (the bedroom's three scenes); 0: by the row.
  virtual int chapter() const { return 0; }
  // The level-up panel's next button: the statics of the next chapter.
  virtual void chapterEnd() {}
  // The level-up panel's replay button: the statics of the chapter's start.
  virtual void restartValues() {}
  // The end of the x tween, where the scene moves things of its own (a found
  // part onto its place); false lets a copy settle at its home.
  virtual bool motionFinished() { return false; }
};

}  // namespace zorbo::machinery
