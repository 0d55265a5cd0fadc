#pragma once

#include <array>

namespace whiskit::shopping {

// Where a sliding door of the dairy shelf stands: shut (frame 1), open (its
// label "opendoor") or sliding between them.
enum class DoorState { Shut, Sliding, Open };

// What a tap does to one door.
enum class DoorMove { None, Open, Shut };

struct DoorAnswer {
  std::array<DoorMove, 2> moves{DoorMove::None, DoorMove::None};
  bool slideCue = false;  // "slide" sounds (a door opening; shutting by a tap is silent)
};

// A tap on the dairy shelf while its doors answer: a tapped door opens only
// while both are shut, the open door shuts when tapped again, and a sliding
// door or a shut one beside an open one does not answer. So at most one door
// is open at a time. `hit` says which doors the pointer is on.
DoorAnswer openShelf(std::array<DoorState, 2> doors, std::array<bool, 2> hit);

}  // namespace whiskit::shopping
