// What an opaque box drawn later hides in part is left out of the fills
// under it: the frame is still, pixel for pixel, what painting every box in
// order gives.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"
#include "render_support.h"
#include "support/Headless.h"

using namespace engine;
using namespace render_test;

namespace {

struct Placed {
  Rectangle box;
  std::uint32_t colour;
  double alpha = 1;
  const char* caption = "";
  bool clipped = false;  // inside the container whose scroll rectangle ends at x = 600
};

TEST(RenderOverdraw, BoxesPartlyHiddenDrawAsPaintedInOrder) {
  // Each box under a cover is large enough for its fill to leave what is hidden.
  const Placed boxes[] = {
      {{0, 0, 800, 480}, 0xC0C0C0, 1, "background"},
      {{100, 100, 200, 100}, 0xFF0000, 1, "under the blue"},
      {{150, 120, 200, 100}, 0xFFFFFF, 0.5, "faded"},
      // Under two covers that overlap each other.
      {{400, 50, 100, 300}, 0x00FF00, 1, "under two"},
      {{250, 80, 120, 80}, 0x0000FF, 1, "blue"},
      {{380, 100, 80, 80}, 0x804000, 1, "one"},
      {{420, 150, 100, 80}, 0x408000, 1, "two"},
      // A cover cut by a scroll rectangle hides only what lies inside it.
      {{520, 310, 200, 90}, 0xFF00FF, 1, "runs past the clip"},
      {{550, 300, 200, 100}, 0xFFFF00, 1, "clipped", true},
      // A cover along a whole edge, and one inside another.
      {{40, 300, 200, 150}, 0x00FFFF, 1, "parent"},
      {{40, 300, 200, 40}, 0x004040, 1, "top band"},
      {{60, 360, 50, 50}, 0x202080, 1, "inner"},
  };
  Runtime rt(support::quietOptions());
  auto container = make<Sprite>();
  container->setScrollRect(Rectangle{0, 0, 600, 480});
  bool inContainer = false;
  for (const Placed& p : boxes) {
    auto s = make<Sprite>();
    s->setLook(PlaceholderLook{p.box, p.colour, p.caption});
    s->setAlpha(p.alpha);
    if (p.clipped) {
      container->addChild(s);
      if (!inContainer) rt.stage().addChild(container), inContainer = true;
    } else {
      rt.stage().addChild(s);
    }
  }
  platform::Canvas drawn(800, 480), painted(800, 480);
  ASSERT_TRUE(drawn.valid()) << drawn.error();
  Renderer(drawn).renderStage(rt.stage(), 0xFFFFFF);

  painted.fillRect(0, 0, 800, 480, {255, 255, 255, 255});
  for (const Placed& p : boxes) {
    if (p.clipped) painted.pushClip({0, 0, 600, 480});
    paint::paintLook(painted, PlaceholderLook{p.box, p.colour, p.caption}, Matrix{}, p.alpha);
    if (p.clipped) painted.popClip();
  }
  const auto got = drawn.readPixels(), expected = painted.readPixels();
  ASSERT_EQ(got.size(), expected.size());
  int differ = 0;
  for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != expected[i];
  EXPECT_EQ(differ, 0);
  // What the clip leaves of the magenta box shows past it.
  EXPECT_TRUE(near(drawn.pixel(712, 325), 0xFF00FF));
}

}  // namespace
