#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace platform {

namespace {
double limited(double v, double lo, double hi, double fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}
}  // namespace

VoiceLevels voiceLevels(double volume, double pan) {
  const double p = limited(pan, -1, 1, 0);
  // Centre plays both sides at full gain; panning fades the other side out.
  return {limited(volume, 0, 1, 0), std::min(1.0, 1 - p), std::min(1.0, 1 + p)};
}

}  // namespace platform
