#include "games/whiskit/levels/shopping/DairyDoors.h"

#include <cstddef>

namespace whiskit::shopping {

DoorAnswer openShelf(std::array<DoorState, 2> doors, std::array<bool, 2> hit) {
  DoorAnswer answer;
  // Door 1 is tested first; what it does is seen by the test of door 2.
  for (std::size_t i = 0; i < doors.size(); ++i) {
    if (!hit[i]) continue;
    if (doors[0] == DoorState::Shut && doors[1] == DoorState::Shut) {
      answer.slideCue = true;
      answer.moves[i] = DoorMove::Open;
      doors[i] = DoorState::Sliding;
    } else if (doors[i] == DoorState::Open) {
      answer.moves[i] = DoorMove::Shut;
      doors[i] = DoorState::Sliding;
    }
  }
  return answer;
}

}  // namespace whiskit::shopping
