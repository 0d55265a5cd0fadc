#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display/MovieClip.h"
#include "games/whiskit/levels/machinery/LevelParams.h"

namespace whiskit::machinery {

// How a ladder row matches the character's current label.
enum class Match { Exactly, Contains };
// Where a matching row sends the character.
enum class Move { ToLabel, NextFrame, PreviousFrame, Stay };
// What a matching row does to the bar (the wrong drop's cost).
enum class Bar { Unchanged, Lower };

// One row of a ladder: the first row whose label matches (and, for a
// `pendingOnly` row, with a hint pending) moves the character and plays its cue.
struct LadderRow {
  Match match;
  std::string_view label;
  bool pendingOnly;
  Move move;
  std::string_view to;
  std::string_view cue;
  Bar bar = Bar::Unchanged;
};

// The label "lookdown" / "lookleft" of a level's column stands in the rows
// marked with this name.
inline constexpr std::string_view kLookLabel = "<look>";

// The timed ladder (every impatience step).
std::span<const LadderRow> timedLadder();
// The wrong drop's step while a hint is pending.
std::span<const LadderRow> wrongDropLadder();

// Moves `character` by the first matching row; returns that row's bar cost
// (Unchanged when no row matched or the row's condition was unmet).
// The level's column gives the look-away label and whether the parrot rows count.
Bar ladderStep(engine::MovieClip* character, std::span<const LadderRow> ladder, bool pending,
               const LevelParams& params, const std::function<void(const std::string&)>& cue);

}  // namespace whiskit::machinery
