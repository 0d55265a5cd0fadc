#pragma once

#include <string_view>
#include <vector>

namespace whiskit::shopping {

// The sections finished so far.
struct Done {
  bool dairy = false, utensils = false, food = false, fruit = false;
};

// The `tr_` children that a trolley shows afresh for the finished sections:
// the floor, close-up and counter trolleys show every finished section's
// goods; the trolley drawn with the carried heroine shows the sheet with the
// utensils and never fruit (nor the pet foods it also holds).
std::vector<std::string_view> trolleyItems(const Done& done, bool carriedWithHeroine = false);

}  // namespace whiskit::shopping
