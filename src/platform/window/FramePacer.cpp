#include "platform/window/FramePacer.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
}

FramePacer::FramePacer(int ticksPerSecond, int maxCatchUp)
    : rate_(std::max(1, ticksPerSecond)), maxCatchUp_(std::max(1, maxCatchUp)) {}

int FramePacer::due(std::int64_t nowMicros) {
  if (nowMicros < 0) return 0;
  // Ticks due by now: tick n is due at (n - 1) / rate seconds, in exact
  // integer arithmetic so the loop never drifts from the real clock.
  const auto dueCount = static_cast<std::uint64_t>(nowMicros * rate_ / kMicrosPerSecond) + 1;
  const std::uint64_t covered = clockTicks();
  if (dueCount <= covered) return 0;
  const std::uint64_t pending = dueCount - covered;
  const auto play = std::min<std::uint64_t>(pending, static_cast<std::uint64_t>(maxCatchUp_));
  skipped_ += pending - play;
  played_ += play;
  return static_cast<int>(play);
}

std::int64_t FramePacer::nextDueMicros() const {
  // The first microsecond at which clockTicks() + 1 ticks are due.
  const auto n = static_cast<std::int64_t>(clockTicks());
  return (n * kMicrosPerSecond + rate_ - 1) / rate_;
}

}  // namespace platform
