#pragma once

namespace engine {

// Volume and pan of a channel. Volumes above 1 are kept as given; the output
// limits what it plays. Pan runs from -1 (left) to 1 (right).
struct SoundTransform {
  double volume = 1;
  double pan = 0;

  bool operator==(const SoundTransform&) const = default;
};

}  // namespace engine
