// Masks show the masked object only where they fill: inside a mask's bounding
// box but outside its shape, what lies under the masked object shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/render/Coverage.h"
#include "render_support.h"
#include "support/Headless.h"

using namespace engine;
using namespace render_test;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;    // the masked content
constexpr std::uint32_t kBlue = 0x0000FF;   // what lies under it
constexpr std::uint32_t kGreen = 0x00FF00;  // a small box under it, within the mask's box

struct Probe {
  int x, y;
  std::uint32_t rgb;
};

std::shared_ptr<Sprite> circle(double x, double y, double radius) {
  auto s = make<Sprite>();
  s->graphics().beginFill(0xFFFFFF);
  s->graphics().drawCircle(0, 0, radius);
  s->graphics().endFill();
  s->setX(x), s->setY(y);
  return s;
}

// The masked content (red, 100 x 100, or `content`) over blue, with a small
// green box under it in the corner of the usual circle's box, masked by
// `mask`, which lies on the stage unless the case keeps it off.
struct MaskCase {
  std::string name;
  std::function<std::shared_ptr<DisplayObject>()> mask;
  std::vector<Probe> probes;
  std::function<std::shared_ptr<DisplayObject>()> content = [] {
    return box(0, 0, 100, 100, kRed);
  };
  bool onStage = true;
};

// What shows at the probes, drawn whole.
void expectProbes(const MaskCase& c) {
  SCOPED_TRACE(c.name);
  Runtime rt(support::quietOptions());
  Stage& stage = rt.stage();
  stage.addChild(box(0, 0, 100, 100, kBlue));
  stage.addChild(box(22, 22, 6, 6, kGreen));
  auto content = c.content();
  stage.addChild(content);
  auto mask = c.mask();
  if (c.onStage) stage.addChild(mask);
  content->setMask(mask);
  platform::Canvas canvas(100, 100);
  ASSERT_TRUE(canvas.valid()) << canvas.error();
  canvas.clear({255, 255, 255, 255});
  Renderer(canvas).render(stage, Matrix{});
  for (const Probe& p : c.probes) {
    const std::uint32_t got = canvas.pixel(p.x, p.y);
    EXPECT_TRUE(near(got, p.rgb, 12))
        << "at (" << p.x << "," << p.y << ") got " << std::hex << got << " want " << p.rgb;
  }
}

// A circle of radius 30 at the middle: its box runs from 20 to 80.
const std::vector<Probe> kCircleProbes = {
    {50, 50, kRed},  {50, 23, kRed},  {77, 50, kRed},  {24, 24, kGreen},
    {76, 24, kBlue}, {76, 76, kBlue}, {10, 10, kBlue}, {90, 50, kBlue},
};

TEST(RenderMask, TheMaskedObjectShowsOnlyWhereTheMaskFills) {
  const std::vector<MaskCase> cases = {
      {"a circle", [] { return circle(50, 50, 30); }, kCircleProbes},
      {"a square turned by 45 degrees: a diamond",
       [] {
         auto s = make<Sprite>();
         s->graphics().beginFill(0);
         s->graphics().drawRect(-20, -20, 40, 40);
         s->setX(50), s->setY(50), s->setRotation(45);
         return s;
       },
       // Tips 28 pixels from the middle along the axes; the box's corners are out.
       {{50, 50, kRed}, {50, 25, kRed}, {75, 50, kRed}, {33, 33, kBlue}, {67, 67, kBlue}}},
      {"a circle stretched twice as wide",
       [] {
         auto s = circle(50, 50, 20);
         s->setScaleX(2);
         return s;
       },
       {{88, 50, kRed}, {50, 33, kRed}, {50, 26, kBlue}, {15, 33, kBlue}, {85, 67, kBlue}}},
      {"a placeholder box: its box",
       [] { return box(20, 20, 60, 60, 0x000000); },
       {{50, 50, kRed}, {24, 24, kRed}, {76, 76, kRed}, {10, 10, kBlue}}},
      {"a container: the union of what its shown children fill",
       [] {
         auto holder = make<Sprite>();
         holder->addChild(circle(25, 50, 15));
         holder->addChild(box(60, 40, 30, 20, 0x000000));
         auto hidden = box(40, 5, 20, 20, 0x000000);
         hidden->setVisible(false);
         holder->addChild(hidden);
         return holder;
       },
       {{25, 50, kRed},
        {25, 38, kRed},
        {75, 50, kRed},
        {45, 50, kBlue},
        {13, 37, kBlue},
        {50, 15, kBlue}}},
      {"a turned scroll rectangle cuts what a child fills",
       [] {
         // The circle's lower left half lies past the scroll rectangle's edge.
         const double h = 50 * std::sqrt(0.5);
         auto view = make<Sprite>();
         view->setX(50), view->setRotation(45);
         view->setScrollRect(Rectangle{0, 0, 100, h});
         view->addChild(circle(h, h, 30));
         return view;
       },
       {{60, 40, kRed}, {70, 45, kRed}, {40, 60, kBlue}, {45, 70, kBlue}}},
      {"a hidden mask still masks by its shape",
       [] {
         auto s = circle(50, 50, 30);
         s->setVisible(false);
         return s;
       },
       kCircleProbes},
      {"a mask off the display list", [] { return circle(50, 50, 30); }, kCircleProbes,
       [] { return box(0, 0, 100, 100, kRed); }, false},
      {"a mask that fills nothing shows nothing",
       [] { return make<Sprite>(); },
       {{50, 50, kBlue}, {24, 24, kGreen}}},
      {"strokes fill nothing",
       [] {
         auto s = make<Sprite>();
         s->graphics().lineStyle(6, 0x000000);
         s->graphics().drawCircle(50, 50, 30);
         return s;
       },
       {{50, 50, kBlue}, {50, 20, kBlue}}},
      {"over a turned box", [] { return circle(50, 50, 30); }, kCircleProbes,
       [] {
         auto b = box(-80, -80, 160, 160, kRed);
         b->setX(50), b->setY(50), b->setRotation(10);
         return b;
       }},
      {"over a scaled bitmap", [] { return circle(50, 50, 30); }, kCircleProbes,
       [] {
         auto b = make<Bitmap>(std::make_shared<BitmapData>(40, 40, true, 0xFFFF0000));
         b->setScaleX(2.5), b->setScaleY(2.5);
         return b;
       }},
      {"inside another masked object",
       [] { return circle(50, 50, 30); },
       {{60, 50, kRed}, {40, 50, kBlue}, {76, 76, kBlue}, {24, 24, kGreen}},
       [] {
         auto holder = make<Sprite>();
         auto inner = box(0, 0, 100, 100, kRed);
         auto right = box(50, 0, 50, 100, 0x000000);
         holder->addChild(inner);
         holder->addChild(right);
         inner->setMask(right);
         return holder;
       }},
  };
  for (const MaskCase& c : cases) expectProbes(c);
}

// Whether a pixel is covered depends on the pixel alone: a frame drawn in
// parts, each over another area, joins up.
TEST(RenderMask, CoverageOfAPixelDoesNotDependOnTheArea) {
  const std::vector<platform::CanvasPoint> shape = {
      {10.3, 4.7}, {61.9, 20.2}, {48.5, 70.5}, {3.25, 41.0}};
  platform::Coverage whole({0, 0, 80, 80});
  whole.addConvex(shape);
  auto covered = [](platform::Coverage& c, int x, int y) {
    for (const auto& r : c.runs())
      if (r.y == y && x >= r.x0 && x < r.x1) return true;
    return false;
  };
  int inside = 0;
  for (int top = 0; top < 80; top += 13) {
    for (int left = 0; left < 80; left += 17) {
      platform::Coverage part({left, top, 17, 13});
      part.addConvex(shape);
      for (int y = top; y < top + 13 && y < 80; ++y)
        for (int x = left; x < left + 17 && x < 80; ++x) {
          ASSERT_EQ(covered(part, x, y), covered(whole, x, y)) << x << "," << y;
          inside += covered(whole, x, y);
        }
    }
  }
  // The shape's area is 2,327 pixels.
  EXPECT_NEAR(inside, 2327, 60);
  // An upright square covers the whole pixels its edges round to, as a
  // box's fill does, even with its edges on pixel centres.
  for (double at : {2.4, 2.5, 2.6}) {
    platform::Coverage square({0, 0, 10, 10});
    const platform::CanvasPoint corners[] = {
        {at, at}, {at + 4, at}, {at + 4, at + 4}, {at, at + 4}};
    square.addConvex(corners);
    const int edge = at < 2.5 ? 2 : 3;
    ASSERT_EQ(square.runs().size(), 4u) << at;
    EXPECT_EQ(square.runs().front().y, edge) << at;
    EXPECT_EQ(square.runs().front().x0, edge) << at;
    EXPECT_EQ(square.runs().front().x1, edge + 4) << at;
  }
  // Not a number covers nothing.
  platform::Coverage odd({0, 0, 10, 10});
  const platform::CanvasPoint broken[] = {{0, 0}, {NAN, 5}, {5, 9}};
  odd.addConvex(broken);
  EXPECT_TRUE(odd.empty());
}

}  // namespace
