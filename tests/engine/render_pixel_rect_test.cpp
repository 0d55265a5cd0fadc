// A rectangle's whole pixels are those whose centres it holds: edges round
// half up, below zero as above it, and far-off edges stop at a billion.
#include <gtest/gtest.h>

#include "engine/render/Paint.h"

using namespace engine;

TEST(RenderPixelRect, EdgesRoundHalfUpEverywhere) {
  struct Case {
    double from, to;  // both edges of x and of y
    int first, end;
  };
  const Case cases[] = {
      {0, 10, 0, 10},
      {0.49, 9.5, 0, 10},
      {0.5, 9.49, 1, 9},
      {-0.5, 0.5, 0, 1},
      {-0.51, -0.49, -1, 0},
      {-2.5, -1.5, -2, -1},
      {-2.6, -2.4, -3, -2},
      {-3, 3, -3, 3},
      {-1e12, 1e12, -1000000000, 1000000000},
      {1e12, 2e12, 1000000000, 1000000000},
  };
  for (const Case& c : cases) {
    const platform::PixelRect r = paint::pixelRect({c.from, c.from, c.to - c.from, c.to - c.from});
    EXPECT_EQ(r.x, c.first) << c.from;
    EXPECT_EQ(r.y, c.first) << c.from;
    EXPECT_EQ(r.w, c.end - c.first) << c.from << " to " << c.to;
    EXPECT_EQ(r.h, c.end - c.first) << c.from << " to " << c.to;
  }
}
