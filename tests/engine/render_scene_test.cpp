/*
 * Checks what the renderer paints by building small display lists, drawing them on an in-memory
 * canvas and reading single pixels or counting painted ones. The table test gives every scene a
 * fresh runtime and canvas, while the later tests cover filters, text, the window transform and
 * drawing only what changed. Colours are compared within a tolerance per channel, except where two
 * whole canvases must match exactly. Tests that count painted pixels rely on a white background,
 * so the canvas is cleared before the objects are drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Filters.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/Renderer.h"
#include "render_support.h"
#include "support/Headless.h"

using namespace engine;
using namespace render_test;

namespace {

// Colours are 0xRRGGBB with no alpha byte, the layout that near() takes apart channel by channel.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// One expected pixel, in canvas coordinates.
struct Probe {
  int x, y;
  std::uint32_t rgb;
};

// A scene and the pixels that prove it. build receives an empty stage, and since the probes are
// the only thing checked, each scene needs some outside its shapes as well as inside.
struct SceneCase {
  std::string name;
  std::function<void(Stage&)> build;
  std::vector<Probe> probes;
};

// Renders the stage on white into a 100x100 canvas.
void renderOnWhite(Stage& stage, platform::Canvas& canvas) {
  // Without the clear, a second render on the same canvas would blend over the first and leave its
  // pixels where nothing is drawn now.
  canvas.clear({255, 255, 255, 255});
  Renderer r(canvas);
  // The identity matrix makes stage and canvas coordinates the same, so probes can be read
  // straight off the numbers in each scene.
  r.render(stage, Matrix{});
}

TEST(RenderScene, PixelsLandWhereTheDisplayListPutsThem) {
  // In the first scene the probe at x = 10 lies on the box's edge, which is painted darker than
  // its fill: 0x99 is 153, six tenths of 255.
  std::vector<SceneCase> cases = {
      {"plain box",
       [](Stage& s) { s.addChild(box(10, 10, 20, 20, kRed)); },
       {{20, 20, kRed}, {5, 5, kWhite}, {31, 20, kWhite}, {10, 20, 0x990000}}},
      {"positioned and scaled",
       [](Stage& s) {
         auto b = box(0, 0, 10, 10, kRed);
         // The 10x10 box becomes 30x20 and covers x 40 to 70 and y 40 to 60. The white probes at x
         // = 72 and y = 62 lie just past those sides, so a wrong scale on either axis shows.
         b->setX(40), b->setY(40), b->setScaleX(3), b->setScaleY(2);
         s.addChild(b);
       },
       {{65, 55, kRed}, {72, 55, kWhite}, {65, 62, kWhite}}},
      {"rotated a quarter turn",
       [](Stage& s) {
         auto b = box(0, 0, 40, 10, kRed);
         // A positive angle turns clockwise on screen: the 40 long side runs down from y = 10 to
         // 50 and the 10 short side runs left from x = 50 to 40. The probes at (55, 15) and (70,
         // 15) would be red if the box had not turned.
         b->setX(50), b->setY(10), b->setRotation(90);
         s.addChild(b);
       },
       {{45, 30, kRed}, {45, 55, kWhite}, {55, 15, kWhite}, {70, 15, kWhite}}},
      {"rotated 45 degrees",
       [](Stage& s) {
         auto b = box(-10, -10, 20, 20, kRed);
         // The half diagonal is 10 * 1.414, about 14, so a point is inside when its x and y
         // distances from the centre add up to less than that. (50, 41) gives 9 and is in; (41,
         // 41) gives 18 and is out, though the unturned box would cover it.
         b->setX(50), b->setY(50), b->setRotation(45);
         s.addChild(b);
       },
       // A diamond: the centre and the tips along the axes are in, the box corners out.
       {{50, 50, kRed}, {50, 41, kRed}, {58, 50, kRed}, {41, 41, kWhite}, {59, 59, kWhite}}},
      {"mirrored",
       [](Stage& s) {
         auto b = box(0, 0, 30, 10, kRed);
         // The scale of -1 flips the box about its own x = 0, which sits at 50, so it covers x 20
         // to 50 instead of 50 to 80.
         b->setX(50), b->setScaleX(-1);
         s.addChild(b);
       },
       {{30, 5, kRed}, {60, 5, kWhite}}},
      {"alpha multiplies down the tree",
       [](Stage& s) {
         auto holder = make<Sprite>();
         // Alpha is set on the parent only, so the child must inherit it. Half red over white
         // leaves red at 255 and brings green and blue to about 128, hence 0xFF8080.
         holder->setAlpha(0.5);
         holder->addChild(box(0, 0, 20, 20, kRed));
         s.addChild(holder);
       },
       {{10, 10, 0xFF8080}}},
      {"invisible and transparent objects are skipped",
       [](Stage& s) {
         auto hidden = box(0, 0, 20, 20, kRed);
         hidden->setVisible(false);
         auto clear = box(30, 0, 20, 20, kRed);
         clear->setAlpha(0);
         auto holder = make<Sprite>();
         // The child of this holder is itself visible, so its probe at (70, 10) shows that hiding
         // a parent hides the whole subtree.
         holder->setVisible(false);
         holder->addChild(box(60, 0, 20, 20, kRed));
         s.addChild(hidden), s.addChild(clear), s.addChild(holder);
       },
       {{10, 10, kWhite}, {40, 10, kWhite}, {70, 10, kWhite}}},
      {"later children draw over earlier ones",
       [](Stage& s) {
         s.addChild(box(0, 0, 40, 40, kRed));
         s.addChild(box(20, 20, 40, 40, kBlue));
       },
       {{10, 10, kRed}, {30, 30, kBlue}, {50, 50, kBlue}}},
      {"scroll rectangle clips and offsets",
       [](Stage& s) {
         auto view = make<Sprite>();
         view->setX(10), view->setY(10);
         // Local point (20, 0) lands on the sprite's position (10, 10), and the view covers canvas
         // 10 to 40 both ways. Canvas (25, 25) is therefore local (35, 15), in the red box, while
         // (45, 35) and (25, 45) fall outside the view.
         view->setScrollRect(Rectangle{20, 0, 30, 30});
         view->addChild(box(0, 0, 100, 100, kRed));
         view->addChild(box(20, 0, 10, 10, kBlue));  // at the scroll origin
         s.addChild(view);
       },
       {{15, 15, kBlue}, {25, 25, kRed}, {45, 35, (kWhite)}, {5, 5, kWhite}, {25, 45, kWhite}}},
      {"mask clips to its bounds and is not drawn",
       [](Stage& s) {
         auto big = box(0, 0, 100, 100, kRed);
         auto m = box(30, 30, 20, 20, kBlue);
         s.addChild(big);
         s.addChild(m);
         // The mask is on the stage as a later child, so if it were drawn as an ordinary object it
         // would paint (40, 40) blue instead of letting the red through.
         big->setMask(m);
       },
       {{40, 40, kRed}, {20, 20, kWhite}, {60, 60, kWhite}}},
      {"vector drawing",
       [](Stage& s) {
         auto sp = make<Sprite>();
         sp->graphics().beginFill(kBlue);
         sp->graphics().drawRect(0, 0, 20, 20);
         sp->graphics().drawCircle(70, 20, 10);
         // The fill ends before the strokes begin, which is why the inside of the rounded
         // rectangle stays white at (50, 80).
         sp->graphics().endFill();
         // A stroke is centred on its path: 4 wide at y = 60 covers 58 to 62, so y = 65 is clear.
         sp->graphics().lineStyle(4, kRed);
         sp->graphics().moveTo(0, 60);
         sp->graphics().lineTo(100, 60);
         sp->graphics().lineStyle(2, 0x00FF00);
         sp->graphics().drawRoundRect(30, 70, 40, 20, 10);
         s.addChild(sp);
       },
       {{10, 10, kBlue},
        {70, 20, kBlue},
        {61, 11, kWhite},  // outside the circle, inside its box
        {50, 60, kRed},
        {50, 65, kWhite},
        {50, 70, 0x00FF00},
        {50, 80, kWhite}}},
      {"button shows its current state",
       [](Stage& s) {
         auto up = box(0, 0, 20, 20, kRed);
         auto down = box(0, 0, 20, 20, kBlue);
         // Both state boxes have the same geometry, so only the colour tells which one is shown.
         // The state is set directly, with no pointer input.
         auto b = make<SimpleButton>(up, nullptr, down);
         b->setX(10), b->setY(10);
         b->setState(SimpleButton::State::Down);
         s.addChild(b);
       },
       {{20, 20, kBlue}, {35, 20, kWhite}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runtime per case keeps the children of one scene out of the next.
    Runtime rt(support::quietOptions());
    platform::Canvas canvas(100, 100);
    ASSERT_TRUE(canvas.valid()) << canvas.error();
    c.build(rt.stage());
    renderOnWhite(rt.stage(), canvas);
    for (auto& p : c.probes) {
      std::uint32_t got = canvas.pixel(p.x, p.y);
      // A missed probe does not stop the loop, so one run reports every wrong pixel. The position
      // is printed before std::hex switches the stream, so it stays decimal.
      EXPECT_TRUE(near(got, p.rgb, 12))
          << "at (" << p.x << "," << p.y << ") got " << std::hex << got << " want " << p.rgb;
    }
  }
}

// Counts pixels that differ from white by more than 16 in some channel. The right and bottom edges
// are excluded: {30, 30, 10, 40} covers x 30 to 39 and y 30 to 69, 400 pixels.
int countNotWhite(platform::Canvas& canvas, const Rectangle& area) {
  int n = 0;
  for (int y = static_cast<int>(area.y); y < area.bottom(); ++y)
    for (int x = static_cast<int>(area.x); x < area.right(); ++x)
      if (!near(canvas.pixel(x, y), kWhite, 16)) ++n;
  return n;
}

TEST(RenderScene, GlowPaintsAHaloOutsideTheBox) {
  Runtime rt(support::quietOptions());
  platform::Canvas canvas(100, 100);
  auto b = box(40, 40, 20, 20, kRed);
  rt.stage().addChild(b);
  renderOnWhite(rt.stage(), canvas);
  // The baseline: the strip left of the box is empty without the filter, so whatever is counted
  // there afterwards comes from the glow.
  EXPECT_EQ(countNotWhite(canvas, {30, 30, 10, 40}), 0);
  b->setFilters({std::make_shared<GlowFilter>(0x00FF00, 1, 8, 8)});
  renderOnWhite(rt.stage(), canvas);
  EXPECT_GT(countNotWhite(canvas, {30, 30, 10, 40}), 100);
  // Two pixels left of the box. On bare white green and red are equal, so the strict comparison
  // below fails unless the glow tints the pixel.
  std::uint32_t halo = canvas.pixel(38, 50);
  EXPECT_GT(green(halo), red(halo));                // tinted towards the glow's colour
  EXPECT_TRUE(near(canvas.pixel(50, 50), kRed));    // the box itself is unchanged
  EXPECT_TRUE(near(canvas.pixel(10, 10), kWhite));  // the halo fades out
}

TEST(RenderScene, TextAndCaptionsDrawInsideTheirBoxes) {
  Runtime rt(support::quietOptions());
  platform::Canvas canvas(200, 100);
  auto tf = make<TextField>();
  tf->setX(10), tf->setY(10);
  tf->setBoxSize(60, 20);
  TextFormat f;
  f.size = 14;
  f.color = 0x000000;
  tf->setDefaultTextFormat(f);
  tf->setText("Hello there, a long line that overflows");
  rt.stage().addChild(tf);
  auto captioned = make<Sprite>();
  captioned->setLook(PlaceholderLook{{100, 10, 80, 30}, 0xFFFF00, "Play"});
  rt.stage().addChild(captioned);
  renderOnWhite(rt.stage(), canvas);

  EXPECT_GT(countNotWhite(canvas, {10, 10, 60, 20}), 20);
  // The strip starts where the text box ends at x = 70 and stops at 98, short of the captioned
  // sprite at 100, so only spilled text could mark it.
  EXPECT_EQ(countNotWhite(canvas, {70, 10, 28, 20}), 0) << "text is clipped to its box";
  int captionPixels = 0;
  // The loop stays two pixels inside the placeholder so that its darker edge is not counted as
  // caption.
  for (int y = 12; y < 38; ++y)
    for (int x = 102; x < 178; ++x)
      if (!near(canvas.pixel(x, y), 0xFFFF00, 40)) ++captionPixels;
  EXPECT_GT(captionPixels, 10);
}

TEST(RenderScene, ChineseTextFallsBackToTheCjkFont) {
  Runtime rt(support::quietOptions());
  platform::Canvas canvas(100, 40);
  canvas.clear({255, 255, 255, 255});
  platform::TextStyle style{20, {0, 0, 0, 255}, false};
  // Draws on the canvas directly, with no stage involved; the affine only moves the text to (5,
  // 5).
  platform::TextSize size = canvas.drawText("你好", style, platform::Affine{1, 0, 0, 1, 5, 5});
  EXPECT_GT(size.width, 30);
  // A width alone does not show that glyphs were painted, so the pixels are counted too.
  EXPECT_GT(countNotWhite(canvas, {5, 5, 50, 30}), 40);
  EXPECT_GT(canvas.fonts().measure("你好", 20).width, 30);
}

TEST(RenderScene, StageIsDrawnThroughItsWindowTransform) {
  RuntimeOptions o = support::quietOptions();
  // The scale is the smaller of 200/100 and 200/50, which is 2. The stage is then 200x100 in a
  // 200x200 window, leaving bars of 50 above and below, and the box covers x 0 to 100 and y 50 to
  // 150.
  o.stageWidth = 100, o.stageHeight = 50;
  o.windowWidth = 200, o.windowHeight = 200;
  Runtime rt(o);
  rt.stage().addChild(box(0, 0, 50, 50, kRed));
  platform::Canvas canvas(200, 200);
  Renderer r(canvas);
  r.renderStage(rt.stage());
  // Shown at twice the size, centred vertically between black bars.
  EXPECT_TRUE(near(canvas.pixel(50, 100), kRed));
  EXPECT_TRUE(near(canvas.pixel(150, 100), kWhite));
  EXPECT_TRUE(near(canvas.pixel(100, 20), 0x000000));
  EXPECT_EQ(r.objectsDrawn(), 2);  // the stage and the box
}

// What lies under an opaque box is left out of the drawing only where the box
// shows whole: beside a clip that cuts the box, under a translucent or
// knocked-out box, what lies under still shows, and the canvas is the same
// drawn whole and drawn in changed areas.
TEST(RenderScene, OnlyWhatAnOpaqueBoxHidesWholeIsLeftOut) {
  Runtime rt(support::quietOptions());
  constexpr std::uint32_t kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00;
  // A clip cuts the blue box at x = 150; the red box under it runs on to 200.
  rt.stage().addChild(box(100, 100, 100, 100, kRed));
  auto clipped = make<Sprite>();
  // At (175, 150) the blue box would hide the red one if its full extent counted, but the clip
  // ends at 150. Judging cover by the unclipped box would lose the red there.
  clipped->setScrollRect(Rectangle{0, 0, 150, 480});
  clipped->addChild(box(50, 50, 300, 300, kBlue));
  rt.stage().addChild(clipped);
  // A white box at half alpha over green, a knocked-out one over yellow.
  rt.stage().addChild(box(400, 100, 50, 50, kGreen));
  auto faded = box(390, 90, 70, 70, kWhite);
  // Half white over green gives 0x80FF80, which needs the green box to have been drawn first.
  faded->setAlpha(0.5);
  rt.stage().addChild(faded);
  rt.stage().addChild(box(500, 100, 50, 50, kYellow));
  auto knockedOut = box(490, 90, 70, 70, kWhite);
  knockedOut->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 2, 2, 2, false, true)});
  rt.stage().addChild(knockedOut);
  // Covered whole: the green box under the blue one inside the clip.
  rt.stage().addChildAt(box(60, 60, 30, 30, kGreen), 0);

  platform::Canvas whole(800, 480);
  Renderer r(whole);
  r.renderStage(rt.stage());
  EXPECT_TRUE(near(whole.pixel(120, 150), kBlue));
  EXPECT_TRUE(near(whole.pixel(175, 150), kRed));
  EXPECT_TRUE(near(whole.pixel(75, 75), kBlue));
  EXPECT_TRUE(near(whole.pixel(425, 125), 0x80FF80, 12));
  EXPECT_TRUE(near(whole.pixel(525, 125), kYellow));
  EXPECT_TRUE(near(whole.pixel(700, 400), kWhite));

  // The same canvas again after a move, drawn only where it changed.
  platform::Canvas changes(800, 480);
  Renderer partial(changes);
  // The first pass puts the scene as it stands on this canvas, so the second has only the effects
  // of the move to draw.
  partial.renderStageChanges(rt.stage());
  clipped->setX(20);
  partial.renderStageChanges(rt.stage());
  r.renderStage(rt.stage());
  // Compared without tolerance: the partial redraw must give the very pixels of a full one.
  EXPECT_EQ(changes.readPixels(), whole.readPixels());
  // After the move the clip ends at 170, so the red box still shows from there to 200.
  EXPECT_TRUE(near(whole.pixel(195, 150), kRed));
}

}  // namespace

// A size far past any font and a line far past any texture are drawn at the
// largest size or not at all, without asking for unbounded pixel memory.
TEST(RenderScene, HugeTextIsBoundedNotAllocated) {
  Runtime rt(support::quietOptions());
  platform::Canvas canvas(100, 40);
  canvas.clear({255, 255, 255, 255});
  platform::TextStyle huge{2111111055555550.0, {0, 0, 0, 255}, false};
  // Its result is not checked; the point is that the call returns without trying to allocate a
  // surface of that size.
  canvas.drawText("Ab", huge, platform::Affine{1, 0, 0, 1, 0, 0});
  platform::TextStyle normal{512, {0, 0, 0, 255}, false};
  std::string longLine(100000, 'W');
  platform::TextSize size = canvas.drawText(longLine, normal, platform::Affine{1, 0, 0, 1, 0, 0});
  EXPECT_EQ(size.width, 0) << "a line wider than any texture is not rendered";
  // An ordinary draw on the same canvas shows that the two extreme ones left it usable.
  EXPECT_GT(canvas
                .drawText("Ab", platform::TextStyle{20, {0, 0, 0, 255}, false},
                          platform::Affine{1, 0, 0, 1, 0, 0})
                .width,
            0);
}
