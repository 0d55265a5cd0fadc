#pragma once

#include <string_view>
#include <utility>

#include "games/pannik/levels/machinery/LevelMachinery.h"

namespace pannik::level4 {

// Hover tips: the object under the pointer, the `tool` label and position.
inline constexpr std::pair<const char*, machinery::ToolTip> kToolTips[] = {
    {"Rpuree1", {"puree1", 632, 165}}, {"Rpuree2", {"puree2", 684, 160}},
    {"puree1", {"puree1", 470, 375}},  {"puree2", {"puree2", 580, 300}},
    {"guava", {"guava", 590, 355}},    {"pizza", {"pizza", 220, 364}},
    {"cookie", {"cookies", 342, 384}}, {"carrot", {"carrot", 313, 284}},
    {"Rbottle", {"bottle", 575, 134}}, {"RwipeBox", {"tissue", 575, 170}},
    {"bottle", {"bottle", 270, 290}},  {"wipeBox", {"tissue", 162, 316}},
};

// What a tap on a pickable object picks: its drag copy, and whether the
// object steps one frame on (true) or hides (false) while the copy is carried.
struct Pick {
  const char* object;
  const char* copy;
  bool steps;
};

inline constexpr Pick kPicks[] = {
    {"Rpuree1", "Dpuree1", false},    {"puree1", "Dpuree1", false},   {"Rpuree2", "Dpuree2", false},
    {"puree2", "Dpuree2", false},     {"Rbottle", "Dbottle", false},  {"bottle", "Dbottle", false},
    {"RwipeBox", "DRwipeBox", false}, {"wipeBox", "DwipeBox", false}, {"teddy", "Dteddy", false},
    {"rattle", "Drattle", false},     {"cookie", "Dcookie", true},    {"pizza", "Dpizza", true},
    {"guava", "Dguava", true},        {"carrot", "Dcarrot", true},    {"puree11", "Dpuree11", true},
    {"puree22", "Dpuree22", true},
};

inline const Pick* pickFor(std::string_view name) {
  for (const Pick& p : kPicks)
    if (name == p.object) return &p;
  return nullptr;
}

// The place that shows as a ghost while the requested object is carried.
inline constexpr std::pair<const char*, const char*> kGhosts[] = {
    {"Rpuree1", "puree1"},   {"Rpuree2", "puree2"}, {"Rbottle", "bottle"},
    {"RwipeBox", "wipeBox"}, {"puree1", "puree11"}, {"puree2", "puree22"},
};

inline const char* ghostFor(std::string_view name) {
  for (const auto& [object, place] : kGhosts)
    if (name == object) return place;
  return nullptr;
}

// The drops of the bringing phase: copy, place, request.
struct PlaceDrop {
  const char* copy;
  const char* place;
  const char* request;
};

inline constexpr PlaceDrop kBringingDrops[] = {
    {"Dbottle", "bottle", "fr_Rbottle"},
    {"Dpuree1", "puree1", "fr_Rpuree1"},
    {"Dpuree2", "puree2", "fr_Rpuree2"},
    {"DRwipeBox", "wipeBox", "fr_RwipeBox"},
};

inline constexpr PlaceDrop kBowlDrops[] = {
    {"Dpuree1", "puree11", "fr_puree1"},
    {"Dpuree2", "puree22", "fr_puree2"},
};

}  // namespace pannik::level4
