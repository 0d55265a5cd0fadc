#pragma once

namespace common {

// One row of a game's sound table: the id constant's value and name, the
// sound asset it plays (null for an id that has no sound), the custom volume
// factor and whether it loops. Music rows always loop.
struct SoundEntry {
  int id;
  const char* name;
  const char* asset;
  double customVolume;
  bool loops;
};

}  // namespace common
