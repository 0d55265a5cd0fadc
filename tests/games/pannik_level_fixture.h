// A kitchen level of Pannik started headless through the document class, the
// way the tutorial's start does it; taps go through the real hit test.
#pragma once

#include <cstdint>

#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"

namespace pannik_levels_test {

// The harness's quiet options under this fixture's older name.
inline engine::RuntimeOptions quiet(std::uint32_t seed = 0) {
  return support::quietOptions(seed);
}

template <class Level>
class PannikLevelFixture : public support::GameFrame<support::PannikTable> {
 protected:
  explicit PannikLevelFixture(engine::RuntimeOptions options = support::quietOptions())
      : GameFrame(options) {}

  // Installs the game and starts level `n`: its tutorial, then the start.
  void startLevel(int n) {
    GameFrame::startLevel(n);
    ASSERT_NE(level(), nullptr);
  }
  Level* level() const { return step<Level>(); }
};

}  // namespace pannik_levels_test
