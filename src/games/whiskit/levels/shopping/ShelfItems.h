#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace whiskit::shopping {

// The kind of a shelf item from its instance name: a kind word and one digit
// ("cheddar4" is a cheddar), or a whole kind with no digit ("pan"). Any other
// name is no shelf item.
std::optional<std::string_view> kindOf(std::string_view name);

// Every kind a shelf item can be, the numbered kinds first.
std::vector<std::string_view> allKinds();

// The 14 kinds that some section wants (the rest are decoys).
bool isWanted(std::string_view kind);

// Which of the level's counters a section's right drops count in.
enum class Counter { Utensil, Dairy, Fruit };

// A section's close-up: its `zoomScreen` label, its checklist page, the kinds
// it wants and how many right drops close it.
struct Goods {
  std::string_view zoomLabel;
  std::string_view page;
  std::span<const std::string_view> kinds;
  Counter counter;
  int needed;
};

// The goods of the close-up at `zoomLabel`, or null for no section.
const Goods* goodsOf(std::string_view zoomLabel);

// Where a wrongly dropped shelf item of that name flies back (level
// coordinates); none for a name without a row (the home's own place then).
std::optional<engine::Point> homePlace(std::string_view name);

}  // namespace whiskit::shopping
