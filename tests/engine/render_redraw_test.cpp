// Drawing only what changed: after every kind of change the display list
// knows of, the frame drawn from the changes equals a full redraw, pixel for
// pixel; a frame without changes draws nothing; a small change repaints a
// small area.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/Filters.h"
#include "engine/display/SimpleButton.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/render/RedrawCheck.h"
#include "engine/render/Renderer.h"
#include "engine/render/RepaintAreas.h"
#include "render_support.h"
#include "support/Headless.h"

namespace {

using namespace engine;
using render_test::box;

// A small scene with a piece of everything the renderer draws.
struct Scene {
  // Declared first because members are initialised in the order they are written: the stage
  // reference below is taken from this runtime, which is also destroyed last, after the objects.
  Runtime rt{support::quietOptions()};
  Stage& stage = rt.stage();
  std::shared_ptr<Sprite> back = box(0, 0, 800, 480, 0x336699);
  std::shared_ptr<Sprite> holder = make<Sprite>();
  std::shared_ptr<Sprite> mover = box(0, 0, 60, 40, 0xCC3333);
  std::shared_ptr<Sprite> masked = box(0, 0, 200, 120, 0x33CC33);
  std::shared_ptr<Sprite> maskShape = box(0, 0, 80, 60, 0xFFFFFF);
  std::shared_ptr<Sprite> scroller = make<Sprite>();
  std::shared_ptr<Sprite> scrolled = box(0, 0, 300, 300, 0xCCCC33);
  std::shared_ptr<Sprite> inScroll = box(20, 20, 40, 40, 0x993399);
  std::shared_ptr<Sprite> glowing = box(0, 0, 70, 50, 0xEEEEEE);
  std::shared_ptr<TextField> text = make<TextField>();
  std::shared_ptr<Sprite> captioned = make<Sprite>();
  std::shared_ptr<Sprite> drawing = make<Sprite>();
  std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(40, 30, true, 0xFF2040A0);
  // Shares `pixels` rather than owning a private copy of the pointer, so a step can draw into the
  // bitmap data and expect this picture to change without touching the picture itself. `pixels`
  // has to be declared above it.
  std::shared_ptr<Bitmap> picture = make<Bitmap>(pixels);
  std::shared_ptr<Sprite> up = box(0, 0, 50, 30, 0x4444CC);
  std::shared_ptr<Sprite> over = box(0, 0, 50, 30, 0xCC44CC);
  // The same sprite fills three of the four places and `over` the other one, so switching to the
  // Over state swaps in a different sprite, and a later step can then change that sprite while it
  // shows.
  std::shared_ptr<SimpleButton> button = make<SimpleButton>(up, over, up, up);
  std::shared_ptr<Sprite> hidden = box(0, 0, 90, 90, 0x111111);
  // A box and a scaled bitmap seen through a circle.
  std::shared_ptr<Sprite> circled = make<Sprite>();
  std::shared_ptr<Bitmap> circledPicture =
      make<Bitmap>(std::make_shared<BitmapData>(20, 20, true, 0xFFA0A020));
  std::shared_ptr<Sprite> circle = make<Sprite>();

  // A small square added on top, so that only part of what lies under it is repainted.
  void dot(double x, double y, double size, std::uint32_t color) {
    // Added as the last child of the stage, so it lies over what is there at that moment. Dots are
    // not taken away again: they remain in the frames of the steps that follow.
    auto d = box(0, 0, size, size, color);
    d->setX(x), d->setY(y);
    stage.addChild(d);
  }

  // The order of the addChild calls is the stacking order. `back` goes in first and so has index
  // 0, which the restacking steps and the no-change test rely on.
  Scene() {
    stage.addChild(back);
    stage.addChild(holder);
    holder->addChild(mover);
    mover->setX(40), mover->setY(40);
    holder->addChild(masked);
    masked->setX(300), masked->setY(30);
    holder->addChild(maskShape);
    maskShape->setX(320), maskShape->setY(40);
    // The mask is a sibling inside the same holder, so moving the holder moves both. At first it
    // spans x 320 to 400 and y 40 to 100, well within the masked box, which starts at (300, 30)
    // and is 200 x 120.
    masked->setMask(maskShape);
    stage.addChild(scroller);
    scroller->setX(520), scroller->setY(40);
    scroller->setScrollRect(Rectangle{10, 10, 120, 90});
    scroller->addChild(scrolled);
    scrolled->addChild(inScroll);
    stage.addChild(glowing);
    glowing->setX(80), glowing->setY(220);
    // A glow paints outside the box it belongs to, so repainting just the box's own rectangle
    // would leave stale pixels around it when it moves or changes.
    glowing->setFilters({std::make_shared<GlowFilter>(0xFFFF00, 1, 8, 8, 2)});
    stage.addChild(text);
    text->setX(240), text->setY(220);
    text->setBoxSize(220, 60);
    text->setWordWrap(true);
    text->setText("Hello there, this wraps");
    stage.addChild(captioned);
    captioned->setLook(PlaceholderLook{{0, 0, 120, 40}, 0xDDDDDD, "caption"});
    captioned->setX(500), captioned->setY(220);
    // An uneven scale puts the edges between pixels: 120 x 40 becomes 164.4 x 54.8. A partial
    // repaint must land on the same sampled pixels as a full one, which the dots placed over this
    // caption later put to the test.
    captioned->setScaleX(1.37), captioned->setScaleY(1.37);
    stage.addChild(drawing);
    drawing->setX(60), drawing->setY(340);
    drawing->graphics().beginFill(0xFF8800);
    drawing->graphics().drawCircle(30, 30, 25);
    stage.addChild(picture);
    picture->setX(300), picture->setY(360);
    stage.addChild(button);
    button->setX(420), button->setY(380);
    stage.addChild(hidden);
    // Starts out of sight so that the "show" step makes it appear for the first time, with no
    // earlier drawing of it to go by.
    hidden->setVisible(false);
    hidden->setX(600), hidden->setY(330);
    stage.addChild(circled);
    circled->setX(660), circled->setY(130);
    circled->addChild(box(0, 0, 130, 110, 0x33CCCC));
    circled->addChild(circledPicture);
    circledPicture->setX(60), circledPicture->setY(10);
    // 20 x 20 becomes 66 x 54, so on the stage the picture spans x 720 to 786 and y 140 to 194.
    // The circle, centred at (725, 185) with radius 45, cuts through it.
    circledPicture->setScaleX(3.3), circledPicture->setScaleY(2.7);
    stage.addChild(circle);
    circle->graphics().beginFill(0xFFFFFF);
    circle->graphics().drawCircle(0, 0, 45);
    circle->setX(725), circle->setY(185);
    circled->setMask(circle);
  }
};

struct Step {
  const char* what;
  std::function<void(Scene&)> change;
};

// Every kind of change, at the stage's own size and in a larger window that
// scales the stage and letterboxes it.
class RenderRedrawAt : public ::testing::TestWithParam<std::pair<int, int>> {};

// The steps run on one scene and build on each other, so their order matters: the mask is hidden
// and emptied before a child fills it again, and the last step adds back a box that an earlier one
// removed. Insert or reorder steps with that in mind.
TEST_P(RenderRedrawAt, EveryKindOfChangeRedrawsAsAFullRedrawWould) {
  Scene s;
  s.stage.setWindowSize(GetParam().first, GetParam().second);
  RedrawCheck check(s.stage);
  // Compares once before any change and stops the test if that fails, since later differences
  // could not then be blamed on a step.
  ASSERT_TRUE(check.compareNow()) << check.firstDifference();
  const std::vector<Step> steps = {
      {"move", [](Scene& s) { s.mover->setX(100); }},
      {"move partly off the stage", [](Scene& s) { s.mover->setX(-30); }},
      {"scale", [](Scene& s) { s.mover->setScaleX(1.8); }},
      {"rotate", [](Scene& s) { s.mover->setRotation(33); }},
      {"alpha", [](Scene& s) { s.mover->setAlpha(0.4); }},
      {"hide", [](Scene& s) { s.mover->setVisible(false); }},
      {"show", [](Scene& s) { s.hidden->setVisible(true); }},
      {"move the parent", [](Scene& s) { s.holder->setY(25); }},
      {"move the mask", [](Scene& s) { s.maskShape->setX(410); }},
      {"move under the mask", [](Scene& s) { s.masked->setY(60); }},
      {"take the mask off", [](Scene& s) { s.masked->setMask(nullptr); }},
      {"move the circle mask", [](Scene& s) { s.circle->setX(737.4); }},
      {"turn and stretch the circle mask",
       [](Scene& s) { s.circle->setRotation(30), s.circle->setScaleX(1.4); }},
      {"repaint part of what the circle shows", [](Scene& s) { s.dot(704, 147, 9, 0x000000); }},
      {"repaint part of the bitmap under the circle",
       [](Scene& s) { s.dot(745.5, 170, 7, 0xFFFFFF); }},
      {"move under the circle mask", [](Scene& s) { s.circled->setX(651); }},
      {"hide the circle mask", [](Scene& s) { s.circle->setVisible(false); }},
      {"empty the circle mask", [](Scene& s) { s.circle->graphics().clear(); }},
      {"a child of the mask fills again",
       [](Scene& s) {
         // The circle is hidden and its own graphics are cleared by now, so this child alone gives
         // the mask something to fill. It inherits the circle's 30 degree turn and its 1.4
         // stretch, which makes the ellipse 112 wide instead of 80.
         auto part = make<Sprite>();
         part->graphics().beginFill(0);
         part->graphics().drawEllipse(-40, -25, 80, 50);
         s.circle->addChild(part);
       }},
      {"show the circle mask", [](Scene& s) { s.circle->setVisible(true); }},
      {"scroll",
       [](Scene& s) {
         // The window now starts at x 60, just where the inner box ends, so that box drops out of
         // view. The next step's setX(90) brings it back.
         s.scroller->setScrollRect(Rectangle{60, 40, 120, 90});
       }},
      {"move inside the scroll rectangle", [](Scene& s) { s.inScroll->setX(90); }},
      {"grow the glow",
       [](Scene& s) {
         // The blur grows from 8 to 20, so the area to repaint is larger than the one the old glow
         // covered.
         s.glowing->setFilters({std::make_shared<GlowFilter>(0x00FFFF, 1, 20, 20, 2)});
       }},
      {"move the glow", [](Scene& s) { s.glowing->setX(130); }},
      {"change the text", [](Scene& s) { s.text->setText("Other words, fewer"); }},
      {"recolour the text", [](Scene& s) { s.text->setTextColor(0xFF0000); }},
      {"resize the text box", [](Scene& s) { s.text->setBoxSize(120, 40); }},
      {"a larger font",
       [](Scene& s) {
         // `f` is a copy: changing its size does nothing to the field until it is handed back.
         TextFormat f = s.text->defaultTextFormat();
         f.size = 18;
         s.text->setDefaultTextFormat(f);
       }},
      {"stop wrapping", [](Scene& s) { s.text->setWordWrap(false); }},
      {"change the caption",
       [](Scene& s) {
         // The rectangle and colour are as before, so the caption alone has to count as a change.
         s.captioned->setLook(PlaceholderLook{{0, 0, 120, 40}, 0xDDDDDD, "another"});
       }},
      {"move the scaled caption a little", [](Scene& s) { s.captioned->setX(503.3); }},
      {"repaint part of the scaled caption", [](Scene& s) { s.dot(575, 243, 6, 0x000000); }},
      {"rotate the caption", [](Scene& s) { s.captioned->setRotation(20); }},
      {"repaint part of the rotated caption", [](Scene& s) { s.dot(560, 262, 5, 0x000000); }},
      {"scale the bitmap up",
       [](Scene& s) { s.picture->setScaleX(2.3), s.picture->setScaleY(1.7); }},
      {"repaint part of the scaled bitmap", [](Scene& s) { s.dot(330, 375, 7, 0xFFFFFF); }},
      {"draw more graphics",
       [](Scene& s) {
         // The rectangle reaches x 120 where the circle ended at 55, so the drawing's bounds grow
         // and the old ones are too small to repaint by.
         s.drawing->graphics().lineStyle(3, 0x000000);
         s.drawing->graphics().drawRect(70, 10, 50, 40);
       }},
      {"clear the graphics", [](Scene& s) { s.drawing->graphics().clear(); }},
      {"draw into the bitmap",
       [](Scene& s) {
         // No setter of the picture is called here. The change has to reach it through the bitmap
         // data it shows.
         s.pixels->fillRect({5, 5, 10, 10}, 0xFFFF0000);
       }},
      {"draw a display object into the bitmap", [](Scene& s) { s.pixels->draw(*s.up); }},
      {"another bitmap",
       [](Scene& s) {
         // At the scale already set, the old bitmap covers 92 x 51 and the new one 138 x 34: wider
         // but shorter, so the strip the old one leaves at the bottom must be repainted too.
         s.picture->setBitmapData(std::make_shared<BitmapData>(60, 20, false, 0xFF00AA00));
       }},
      {"button state", [](Scene& s) { s.button->setState(SimpleButton::State::Over); }},
      {"inside the button's state", [](Scene& s) { s.over->setScaleY(2); }},
      {"remove a child", [](Scene& s) { s.holder->removeChild(s.masked); }},
      {"add a child under others",
       [](Scene& s) { s.stage.addChildAt(box(350, 200, 200, 150, 0x777777), 1); }},
      {"restack", [](Scene& s) { s.stage.setChildIndex(s.glowing.get(), 1); }},
      {"swap", [](Scene& s) { s.stage.swapChildren(s.text.get(), s.picture.get()); }},
      {"remove a whole subtree", [](Scene& s) { s.stage.removeChild(s.scroller); }},
      {"change a detached object, then add it",
       [](Scene& s) {
         // The box has no parent while it is moved, so these changes belong to no area of the
         // stage until it is added. Its mask is gone as well, so it shows whole and runs from y
         // 380 to 500, past the bottom edge at 480.
         s.masked->setX(10);
         s.masked->setY(380);
         s.stage.addChild(s.masked);
       }},
  };
  for (const Step& step : steps) {
    step.change(s);
    // Not fatal, so one failing step still lets the rest run and report under their own names.
    EXPECT_TRUE(check.compareNow()) << step.what << ": " << check.firstDifference();
  }
}

// At 1013 x 701 the width sets the scale, 1013 / 800 = 1.26625. The stage is then about 608 pixels
// high, the rest is bars, and most whole stage coordinates fall between pixels.
INSTANTIATE_TEST_SUITE_P(Windows, RenderRedrawAt,
                         ::testing::Values(std::pair{800, 480}, std::pair{1013, 701}));

TEST(RenderRedraw, AFrameWithoutChangesDrawsNothingAndASmallChangeASmallArea) {
  Scene s;
  platform::Canvas canvas(800, 480);
  Renderer renderer(canvas);
  ASSERT_EQ(renderer.renderStageChanges(s.stage).size(), 1u) << "the first frame is drawn whole";
  EXPECT_TRUE(renderer.renderStageChanges(s.stage).empty());
  s.mover->setX(s.mover->x());  // the same value is no change
  // `back` is already at index 0, so this restacks nothing.
  s.stage.setChildIndex(s.back.get(), 0);
  EXPECT_TRUE(renderer.renderStageChanges(s.stage).empty());

  s.mover->setX(44);
  auto areas = renderer.renderStageChanges(s.stage);
  ASSERT_EQ(areas.size(), 1u);
  // The old and new places together span 64 x 40. With a margin of 2 pixels on each side that is
  // 68 x 44 = 2,992, under the limit of 4,800.
  EXPECT_LT(areas[0].w * areas[0].h, 80 * 60) << "a 60 x 40 box moved by 4 pixels";

  // Changes hidden from view, or off the display list, draw nothing.
  s.hidden->setVisible(false);
  // The result is not checked: this frame takes up whatever is pending, so that the check below
  // sees just the changes made after it.
  renderer.renderStageChanges(s.stage);
  s.hidden->setX(10);
  auto loose = box(0, 0, 10, 10, 0xFF0000);
  loose->setX(5);
  EXPECT_TRUE(renderer.renderStageChanges(s.stage).empty());

  // A new window size draws the whole frame again.
  s.stage.setWindowSize(1000, 600);
  platform::Canvas bigger(1000, 600);
  Renderer again(bigger);
  EXPECT_EQ(again.renderStageChanges(s.stage).size(), 1u);
}

TEST(RenderRedraw, ThousandsOfChangesInOneFrameStillRedrawExactly) {
  Scene s;
  RedrawCheck check(s.stage);
  ASSERT_TRUE(check.compareNow());
  std::vector<std::shared_ptr<Sprite>> dots;
  for (int i = 0; i < 3000; ++i) {
    // Each dot has its own colour, so a wrong stacking order shows as a difference. Places repeat
    // every 2,400 dots, which puts the last 600 exactly on top of the first 600.
    dots.push_back(box(0, 0, 4, 4, 0x000000 + static_cast<std::uint32_t>(i)));
    dots.back()->setX(i % 800), dots.back()->setY((i * 7) % 480);
    s.stage.addChild(dots.back());
  }
  EXPECT_TRUE(check.compareNow()) << check.firstDifference();
  // Three pixels is less than a dot's height of four, so old and new places overlap by a row. Dots
  // at y 477 move to 480 and leave the stage.
  for (std::size_t i = 0; i < dots.size(); i += 3) dots[i]->setY(dots[i]->y() + 3);
  EXPECT_TRUE(check.compareNow()) << check.firstDifference();
}

TEST(RenderRedraw, RepaintAreasAreGrownClippedAndMerged) {
  const platform::PixelRect canvas{0, 0, 800, 480};
  // Doubles both axes, then shifts x by 10. An area at (10, 10) of 20 x 20 lands at (30, 20) as 40
  // x 40, and the margin of 2 is added after that, in canvas pixels: (28, 18), 44 x 44.
  const Matrix twice{2, 0, 0, 2, 10, 0};
  struct Case {
    const char* what;
    std::vector<Rectangle> areas;
    Matrix toCanvas;
    std::vector<platform::PixelRect> expected;
  };
  // Areas grow by 2 pixels on each side before they are clipped: x -50 to 50 becomes -52 to 52,
  // then 0 to 52. An empty area is dropped, not grown into a sliver. Overlapping ones become their
  // common bounding box: 8 to 32 and 18 to 42 give 8 to 42. The expected lists are compared in
  // order.
  const std::vector<Case> cases = {
      {"one area, grown by the margin", {{10, 10, 20, 20}}, {}, {{8, 8, 24, 24}}},
      {"through the transform", {{10, 10, 20, 20}}, twice, {{28, 18, 44, 44}}},
      {"clipped to the canvas", {{-50, 470, 100, 100}}, {}, {{0, 468, 52, 12}}},
      {"empty or outside: nothing", {{10, 10, 0, 5}, {900, 10, 10, 10}}, {}, {}},
      {"overlapping ones merge", {{10, 10, 20, 20}, {20, 20, 20, 20}}, {}, {{8, 8, 34, 34}}},
      {"far apart ones stay apart",
       {{10, 10, 20, 20}, {500, 300, 20, 20}},
       {},
       {{8, 8, 24, 24}, {498, 298, 24, 24}}},
  };
  for (const Case& c : cases) {
    auto got = repaintAreas(c.areas, c.toCanvas, canvas);
    EXPECT_EQ(got, c.expected) << c.what;
  }
  // However many areas, at most the number asked for, covering every one.
  std::vector<Rectangle> many;
  // The largest corner is (779, 459), so each 8 x 8 area lies inside the canvas and clipping
  // cannot cut any of them. Multiplying by 1.0 makes the values doubles, as braces do not allow
  // narrowing from int.
  for (int i = 0; i < 200; ++i) many.push_back({(i * 97) % 780 * 1.0, (i * 53) % 460 * 1.0, 8, 8});
  auto few = repaintAreas(many, {}, canvas, 5);
  EXPECT_LE(few.size(), 5u);
  for (const Rectangle& a : many) {
    bool covered = false;
    // One rectangle must hold the whole area. Being covered by two of them side by side does not
    // count.
    for (const auto& r : few)
      covered = covered ||
                (r.x <= a.x && r.y <= a.y && r.x + r.w >= a.right() && r.y + r.h >= a.bottom());
    EXPECT_TRUE(covered) << a.x << "," << a.y;
  }
}

}  // namespace
