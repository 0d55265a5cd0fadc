#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "games/pannik/levels/machinery/LevelMachinery.h"

namespace pannik::level3 {

// The table items, each with its ghost place "R" + kind, in the order their
// drops are tested.
inline constexpr std::array<const char*, 4> kTableItems = {"bottle", "wipeBox", "puree1", "puree2"};

// The spoons, each with the place of the bowl it belongs in.
inline constexpr std::array<std::pair<const char*, const char*>, 2> kSpoons = {
    {{"spoon1", "Rpuree1"}, {"spoon2", "Rpuree2"}}};

// Everything that can be picked up; its copy is "D" + kind.
inline constexpr std::array<const char*, 10> kPickable = {
    "teddy", "lolly", "bib", "bottle", "puree1", "puree2", "spoon1", "spoon2", "pan", "wipeBox"};

// Hover tips. The bowls' tips are crossed: the first bowl says "puree2" and
// the second "puree1".
inline constexpr std::pair<const char*, machinery::ToolTip> kToolTips[] = {
    {"puree1", {"puree2", 260, 136}},  {"puree2", {"puree1", 321, 137}},
    {"wipeBox", {"tissue", 126, 140}}, {"spoon1", {"spoon", 86, 192}},
    {"spoon2", {"spoon", 545, 164}},   {"bottle", {"bottle", 197, 137}},
};

inline bool isTableItem(std::string_view kind) {
  for (const char* item : kTableItems)
    if (kind == item) return true;
  return false;
}

// The bowl place a spoon belongs in, or null when `kind` is no spoon.
inline const char* bowlOf(std::string_view kind) {
  for (const auto& [spoon, bowl] : kSpoons)
    if (kind == spoon) return bowl;
  return nullptr;
}

inline bool isPickable(std::string_view name) {
  for (const char* kind : kPickable)
    if (name == kind) return true;
  return false;
}

}  // namespace pannik::level3
