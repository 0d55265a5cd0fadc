#pragma once

#include <iterator>
#include <string_view>

namespace common::levels {

// What a rule may carry beyond the common fields: nothing.
struct NoMore {};

// What a tap that picks a copy up carries beyond the common fields: the
// copy's home ("" none) and the frame the copy is shown at (0: as it is).
struct Pickup {
  std::string_view home = {};
  int copyFrame = 0;
};

// One rule of a level's drops (or taps): the carried copy (or the name
// tapped), the bubble that shows the demand, the open demand it answers, the
// area the copy must land on, and what it does to the level. A level's
// rules are one table, built once; the level's own test says when a rule
// matches ("" is a field the rule does not ask about). `More` holds what a
// game's rules ask besides.
template <class Level, class More = NoMore>
struct Rule {
  std::string_view copy = {};
  std::string_view bubble = {};
  std::string_view demand = {};
  std::string_view hit = {};
  void (*effect)(Level&) = nullptr;
  More more = {};
};

// The first rule in `rules` that `matches`, or null when none does.
template <class Rules, class Match>
auto firstRule(const Rules& rules, Match&& matches) -> decltype(&*std::begin(rules)) {
  for (const auto& rule : rules)
    if (matches(rule)) return &rule;
  return nullptr;
}

// Runs the effect of the first rule in `rules` that `matches`; false when
// none does.
template <class Level, class Rules, class Match>
bool applyFirst(Level& level, const Rules& rules, Match&& matches) {
  const auto* rule = firstRule(rules, matches);
  if (!rule) return false;
  if (rule->effect) rule->effect(level);
  return true;
}

}  // namespace common::levels
