// The strip under the stage: the window grows by it, the stage keeps its
// fitting, and what stands just under the stage's bottom edge shows in it,
// redrawn from changes as a full redraw draws it.
#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/render/RedrawCheck.h"
#include "engine/render/Renderer.h"
#include "render_support.h"
#include "support/Headless.h"

namespace {

using namespace engine;
using render_test::box;
using render_test::near;

TEST(StageStrip, TheWindowGrowsByItAndTheStageKeepsItsFittingInEveryScaleMode) {
  Runtime rt{support::quietOptions()};
  Stage& stage = rt.stage();
  int resizes = 0;
  stage.addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
  stage.setStripBelow(50);
  EXPECT_EQ(stage.windowHeight(), 530);
  for (const char* mode : {Stage::EXACT_FIT, Stage::SHOW_ALL, Stage::NO_BORDER, Stage::NO_SCALE}) {
    stage.setScaleMode(mode);
    stage.setAlign("TL");
    EXPECT_EQ(stage.stageHeight(), 480) << mode;
    EXPECT_EQ(stage.stageToWindow().apply({800, 480}).y, 480) << mode;
  }
  EXPECT_EQ(resizes, 0);
  // A window resized later keeps the strip's rows out of the fitting.
  stage.setScaleMode(Stage::EXACT_FIT);
  stage.setWindowSize(1600, 1010);
  EXPECT_DOUBLE_EQ(stage.stageToWindow().apply({800, 480}).y, 960);
  stage.setStripBelow(0);
  EXPECT_EQ(stage.windowHeight(), 960);
  // A window resized no taller than the strip keeps none.
  stage.setStripBelow(50);
  stage.setWindowSize(800, 40);
  EXPECT_EQ(stage.stripBelow(), 0);
  EXPECT_DOUBLE_EQ(stage.stageToWindow().apply({800, 480}).y, 40);
}

TEST(StageStrip, ShowsWhatStandsJustUnderTheStageAndRedrawsItFromChanges) {
  Runtime rt{support::quietOptions()};
  Stage& stage = rt.stage();
  stage.setScaleMode(Stage::EXACT_FIT);
  stage.setAlign("TL");
  stage.setStripBelow(50);
  auto back = box(0, 0, 800, 600, 0x336699);  // runs past the stage's bottom edge
  auto banner = box(0, 0, 320, 50, 0x2E7D32);
  banner->setX(240), banner->setY(480);
  stage.addChild(back);
  stage.addChild(banner);

  RedrawCheck check(stage, 1);
  ASSERT_TRUE(check.compareNow()) << check.firstDifference();
  banner->setX(260);
  EXPECT_TRUE(check.compareNow()) << check.firstDifference();

  platform::Canvas canvas(stage.windowWidth(), stage.windowHeight());
  Renderer renderer(canvas);
  renderer.renderStage(stage);
  EXPECT_TRUE(near(canvas.pixel(400, 500), 0x2E7D32));
  EXPECT_TRUE(near(canvas.pixel(400, 470), 0x336699));
  // Whatever stands under the stage's bottom edge shows there, over the strip's grey.
  EXPECT_TRUE(near(canvas.pixel(100, 500), 0x336699));
}

}  // namespace
