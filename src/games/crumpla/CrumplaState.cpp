// The class-wide game state beyond the fields every game shares.

#include "games/crumpla/Crumpla.h"

namespace crumpla {

// Appends seven entries to those of levelScores(). Each ties a name to the address of a static
// field and a value equal to that field's initialiser in the class, so change both together.
common::frame::StateFields Crumpla::ownFields() {
  common::frame::StateFields fields = levelScores();
  for (common::frame::StateField& f : common::frame::StateFields{
           {"levelup", &levelup, false},
           {"babyHappy", &babyHappy, false},
           {"startPause", &startPause, true},
           {"finalScore", &finalScore, 0},
           {"currentTime", &currentTime, 0},
           {"currentBarFrame", &currentBarFrame, 0},
           {"currentScore", &currentScore, 0},
       })
    fields.push_back(std::move(f));
  return fields;
}

}  // namespace crumpla
