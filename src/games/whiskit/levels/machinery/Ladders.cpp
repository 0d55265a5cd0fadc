/*
 * Steps a waiting character through its moods from tables. ladderStep reads the clip's current
 * label, takes the first row that applies, moves the clip, plays the row's cue and returns what
 * the bar should do. Both tables go through that one function: the timed rows leave the bar
 * unchanged, the wrong-drop rows all lower it. Since the first match wins, row order is part of
 * the rules.
 */
#include "games/whiskit/levels/machinery/Ladders.h"

#include <algorithm>

namespace whiskit::machinery {

namespace {

constexpr Bar L = Bar::Lower;

// clang-format off
// The timed ladder: a waiting character climbs normal, watch, tense, sobbing
// and swings between sobbing and tense; a rig of "Exp" frames climbs by frames.
constexpr LadderRow kTimed[] = {
  {Match::Exactly,  "normal",       false, Move::ToLabel,       "watch",       "watch"},
  {Match::Exactly,  "watch",        true,  Move::ToLabel,       "tense",       "tense"},
  {Match::Exactly,  "watch",        false, Move::ToLabel,       "normal",      ""},
  {Match::Exactly,  kLookLabel,     true,  Move::ToLabel,       "tense",       "tense"},
  {Match::Exactly,  "tense",        true,  Move::ToLabel,       "sobbing",     "sobbing"},
  {Match::Exactly,  "sobbing",      false, Move::ToLabel,       "tense",       "tense"},
  {Match::Contains, "Expnormal",    true,  Move::NextFrame,     "",            "tense"},
  {Match::Contains, "Exptense",     false, Move::NextFrame,     "",            "sobbing"},
  {Match::Contains, "Expsobbing",   false, Move::PreviousFrame, "",            "tense"},
  {Match::Exactly,  "normalparrot", false, Move::ToLabel,       "tenseparrot", "birdsob"},
};

// The parrot rows count only in a level whose column has them.

// The wrong drop with a hint pending (the zoomed Tovi's row is level 2's hook).
constexpr LadderRow kWrong[] = {
  {Match::Exactly,  "normal",       false, Move::ToLabel,   "tense",       "tense",   L},
  {Match::Exactly,  "watch",        false, Move::ToLabel,   "tense",       "tense",   L},
  {Match::Exactly,  kLookLabel,     false, Move::ToLabel,   "tense",       "tense",   L},
  {Match::Exactly,  "tense",        false, Move::ToLabel,   "sobbing",     "sobbing", L},
  {Match::Exactly,  "sobbing",      false, Move::Stay,      "",            "",        L},
  {Match::Contains, "Expnormal",    false, Move::NextFrame, "",            "tense",   L},
  {Match::Contains, "Exptense",     false, Move::NextFrame, "",            "sobbing", L},
  {Match::Contains, "Expsobbing",   false, Move::Stay,      "",            "",        L},
  {Match::Exactly,  "normalparrot", false, Move::ToLabel,   "tenseparrot", "birdsob", L},
  {Match::Exactly,  "tenseparrot",  false, Move::Stay,      "",            "",        L},
};
// clang-format on

}  // namespace

// With a hint pending, "watch" meets its first row and goes to "tense"; without one it falls to
// the next row and returns to "normal". Swapped, those rows would never let it reach "tense".
std::span<const LadderRow> timedLadder() {
  return kTimed;
}

// The Stay rows look idle but are needed: a sobbing character cannot sink further, yet its row
// still returns Lower, where no match would cost nothing.
std::span<const LadderRow> wrongDropLadder() {
  return kWrong;
}

Bar ladderStep(engine::MovieClip* character, std::span<const LadderRow> ladder, bool pending,
               const LevelParams& params, const std::function<void(const std::string&)>& cue) {
  if (!character) return Bar::Unchanged;
  const std::string current = character->currentLabel();
  for (const LadderRow& row : ladder) {
    const std::string_view label = row.label == kLookLabel ? params.lookLabel : row.label;
    // An empty look label means the level has no such pose; unskipped, that row would match a clip
    // whose label is empty.
    if (label.empty() || (!params.parrotRows && label.find("parrot") != std::string_view::npos))
      continue;
    const bool matches =
        row.match == Match::Exactly ? current == label : current.find(label) != std::string::npos;
    if (!matches || (row.pendingOnly && !pending)) continue;
    switch (row.move) {
      case Move::ToLabel:
        character->gotoAndStop(std::string(row.to));
        break;
      case Move::NextFrame:
        character->gotoAndStop(character->currentFrame() + 1);
        break;
      case Move::PreviousFrame:
        // Held at frame 1, so a rig already there is not sent to frame 0.
        character->gotoAndStop(std::max(character->currentFrame() - 1, 1));
        break;
      case Move::Stay:
        break;
    }
    if (!row.cue.empty() && cue) cue(std::string(row.cue));
    return row.bar;
  }
  return Bar::Unchanged;
}

}  // namespace whiskit::machinery
