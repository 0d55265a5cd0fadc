#pragma once

#include <cstdint>

namespace engine {

// Clock time is counted in units of 1/60 ms, so one tick at 60 ticks per
// second is exactly 1000 units and the headless clock never drifts.
using TimeUnits = std::int64_t;
inline constexpr TimeUnits kUnitsPerMs = 60;
inline constexpr TimeUnits kUnitsPerTick = 1000;

inline TimeUnits unitsFromMs(double ms) {
  double u = ms * static_cast<double>(kUnitsPerMs);
  return static_cast<TimeUnits>(u < 0 ? u - 0.5 : u + 0.5);
}
inline TimeUnits unitsFromSeconds(double s) {
  return unitsFromMs(s * 1000.0);
}
inline double msFromUnits(TimeUnits u) {
  return static_cast<double>(u) / static_cast<double>(kUnitsPerMs);
}

// Where the runtime's time comes from. The headless source is the tick count;
// a desktop source reads the real clock.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Time at the start of tick number `tick` (counted from 1).
  virtual TimeUnits timeAtTick(std::uint64_t tick) = 0;
};

class TickClock : public ClockSource {
 public:
  TimeUnits timeAtTick(std::uint64_t tick) override {
    return static_cast<TimeUnits>(tick) * kUnitsPerTick;
  }
};

}  // namespace engine
