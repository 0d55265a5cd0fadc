#pragma once

namespace shell {

// The life of a resource record: waiting for a slot, loading, done, or
// given up for good.
struct ResState {
  static constexpr int Idle = 1;
  static constexpr int LoadInProgress = 2;
  static constexpr int LoadComplete = 3;
  static constexpr int Error = 4;
};

}  // namespace shell
