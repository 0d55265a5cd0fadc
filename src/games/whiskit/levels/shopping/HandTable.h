#pragma once

#include <optional>
#include <string_view>

namespace whiskit::shopping {

// What the shopping level's pointing hand looks at: the bubble (visible, at
// its label "end", its inner key) and the carried copy (its name and label,
// empty when nothing is carried).
struct HandState {
  bool bubbleVisible = false;
  bool bubbleAtEnd = false;
  std::string_view key;
  std::string_view carried;
  std::string_view carriedLabel;
};

// The hand's new frame (none: it stays) and the hit area that now takes taps
// (empty: none).
struct HandCall {
  std::optional<int> frame;
  std::string_view tappable;
  bool operator==(const HandCall&) const = default;
};

// The shopping level's hand table: first the open bubble's key, then the
// carried copy. The heroine is carried while her bubble is hidden, so her
// rows read the bubble's label and key, not its visibility.
HandCall handFor(const HandState& s);

}  // namespace whiskit::shopping
