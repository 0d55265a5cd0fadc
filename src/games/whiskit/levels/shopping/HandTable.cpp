#include "games/whiskit/levels/shopping/HandTable.h"

#include <utility>

#include "games/whiskit/levels/shopping/Sections.h"

namespace whiskit::shopping {

namespace {

// Keys of an open bubble that point the hand elsewhere than at a section.
constexpr std::pair<std::string_view, int> kKeyFrames[] = {
    {"h_cartovi", 2},
    {"h_petfoodsec", 9},
    {"h_opendoor", 15},
};

// The heroine carried, by the key of the bubble that asked for her.
constexpr std::pair<std::string_view, int> kCarryFrames[] = {
    {"h_cartovi", 3},
    {"h_askfront", 11},
    {"h_askcar", 16},
};

}  // namespace

HandCall handFor(const HandState& s) {
  HandCall call;
  if (s.bubbleVisible && s.bubbleAtEnd) {
    for (const auto& [key, frame] : kKeyFrames)
      if (key == s.key) call.frame = frame;
    if (const Section* section = sectionOf(s.key)) {
      call.frame = section->handFrame;
      call.tappable = section->hitArea;
    }
  }
  if (s.carried.empty()) return call;
  if (s.carried == "Dbaby" && s.bubbleAtEnd) {
    for (const auto& [key, frame] : kCarryFrames)
      if (key == s.key) {
        call.frame = frame;
        return call;
      }
  }
  if (s.carriedLabel == "drag_card") call.frame = 14;
  return call;
}

}  // namespace whiskit::shopping
