#pragma once

#include <cstdint>

namespace platform {

// Decides when the frame loop plays its ticks on the real clock. Tick n
// (counted from 1) is due (n - 1) / rate seconds after the start. When the
// loop falls behind (a stall, a slow frame), it plays at most `maxCatchUp`
// ticks at once and skips the older ones, so a stall never piles up work.
// Skipped ticks still count as elapsed time: `clockTicks()` is the number of
// ticks of real time covered so far, played or skipped.
class FramePacer {
 public:
  explicit FramePacer(int ticksPerSecond = 60, int maxCatchUp = 4);

  // The ticks to play now, `nowMicros` microseconds after the start (never
  // negative; a clock that goes back plays nothing until it is due again).
  int due(std::int64_t nowMicros);
  // Microseconds after the start at which the next tick is due.
  std::int64_t nextDueMicros() const;

  // Ticks played so far, and ticks of real time dropped after stalls.
  std::uint64_t played() const { return played_; }
  std::uint64_t skipped() const { return skipped_; }
  std::uint64_t clockTicks() const { return played_ + skipped_; }

 private:
  std::int64_t rate_;
  int maxCatchUp_;
  std::uint64_t played_ = 0;
  std::uint64_t skipped_ = 0;
};

}  // namespace platform
