#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of a runtime; seeded, so headless runs repeat.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // Uniform in [0, 1).
  double next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
