// Zorbo's level map: which stop takes taps and glows, the glow's cycle, and
// what a tap on a stop does; and the win screen's star display for averages.

#include <gtest/gtest.h>

#include "engine/display/Filters.h"
#include "games/zorbo/clips/WidgetClips.h"
#include "games/zorbo/screens/Selection_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

engine::GlowFilter* glowOf(const engine::DisplayObject& clip) {
  if (clip.filters().size() != 1) return nullptr;
  return dynamic_cast<engine::GlowFilter*>(clip.filters()[0].get());
}

}  // namespace

TEST_F(ZorboGame, MapArmsTheFirstFlaggedStopOnly) {
  root->levelSelection();
  auto map = root->levelSelectionScreen;
  ASSERT_TRUE(map);
  EXPECT_EQ(map->gObject, map->getChildByName("step1"));
  EXPECT_TRUE(map->isGlow);
  EXPECT_FALSE(Zorbo::startLevel1);
  play(R"(
expect sound.Zorbo.MUSIC_LEVELSELECTION.playing == true
expect not exists **.@Welcome_Zorbo
expect **.@Selection_Zorbo.step1.alpha == 1
expect **.@Selection_Zorbo.step2.alpha == 0.5
expect **.@Selection_Zorbo.frame == 1
# block2 is inert: the tap reaches the map itself.
tap **.@Selection_Zorbo.block2
expect exists **.@Selection_Zorbo
)");

  // Shown again with no flag set: every stop is inert.
  map->init();
  for (auto& block : map->blockArray) EXPECT_FALSE(block->mouseEnabled()) << block->name();

  // startLevel2 is kept, and the level clip of currentLevelStart stays opaque.
  Zorbo::startLevel2 = true;
  Zorbo::currentLevelStart = "step2";
  Zorbo::currentLevel = 8;
  auto fresh = root->domain()->create<zorbo::Selection_Zorbo>("Selection_Zorbo");
  fresh->init();
  EXPECT_EQ(fresh->gObject, fresh->getChildByName("step2"));
  EXPECT_TRUE(Zorbo::startLevel2);
  EXPECT_TRUE(fresh->child<engine::InteractiveObject>("block2")->mouseEnabled());
  EXPECT_FALSE(fresh->child<engine::InteractiveObject>("block1")->mouseEnabled());
  EXPECT_EQ(fresh->getChildByName("step2")->alpha(), 1);
  for (auto* name : {"step1", "step3", "step4"})
    EXPECT_EQ(fresh->getChildByName(name)->alpha(), 0.5) << name;
  EXPECT_EQ(fresh->currentFrame(), 8);
}

TEST_F(ZorboGame, MapGlowRisesAndFallsOverTwentyTicksWithItsSound) {
  root->levelSelection();
  auto map = root->levelSelectionScreen;
  auto step1 = map->getChildByName("step1");
  // (tick of the cycle, blur, strength) of every new filter.
  const struct {
    int tick;
    double blur, strength;
  } expected[] = {{2, 5.8, 0.7},  {4, 6.6, 1.4},  {6, 7.4, 2.1},  {8, 8.2, 2.8},  {10, 9.0, 3.5},
                  {12, 8.2, 2.8}, {14, 7.4, 2.1}, {16, 6.6, 1.4}, {18, 5.8, 0.7}, {20, 5.0, 0.0}};
  int next = 0;
  for (int tick = 1; tick <= 20; ++tick) {
    rt().ticks(1);
    if (tick == 5) play("expect sound.Zorbo.SOUND_GLOW.playing == true");
    if (next < 10 && expected[next].tick == tick) {
      auto* glow = glowOf(*step1);
      ASSERT_TRUE(glow) << tick;
      EXPECT_EQ(glow, map->gf.get());
      EXPECT_NEAR(glow->blurX, expected[next].blur, 1e-9) << tick;
      EXPECT_NEAR(glow->blurY, expected[next].blur, 1e-9) << tick;
      EXPECT_NEAR(glow->strength, expected[next].strength, 1e-9) << tick;
      EXPECT_EQ(glow->color, 0x00FF00u);
      EXPECT_FALSE(glow->inner);
      ++next;
    }
  }
  EXPECT_EQ(next, 10);
  EXPECT_EQ(map->glowCnt, 0);
  play("expect sound.Zorbo.SOUND_GLOW.playing == false");

  // remove() stops the pulse and leaves the last filter on.
  rt().ticks(3);
  map->remove();
  auto* last = map->gf.get();
  rt().ticks(10);
  EXPECT_EQ(map->gf.get(), last);
  EXPECT_EQ(glowOf(*step1), last);
}

TEST_F(ZorboGame, MapStopsOpenTheTutorialOrStartTheLevel) {
  Zorbo::currentLevel = 9;
  root->levelSelection();
  play(R"(
tap **.@Selection_Zorbo.block1
expect not exists **.@Selection_Zorbo
expect exists **.@Tutorial_Zorbo
expect **.@Tutorial_Zorbo.frame == 3
expect sound.Zorbo.SOUND_CLICK.playing == true
expect sound.Zorbo.MUSIC_LEVELSELECTION.playing == false
)");
  std::weak_ptr<zorbo::Selection_Zorbo> gone = root->levelSelectionScreen;
  EXPECT_TRUE(gone.expired());

  Zorbo::currentLevel = 1;
  Zorbo::startMiniLevel2 = true;
  root->levelSelection();
  auto map = root->levelSelectionScreen;
  play(R"(
tap **.@Selection_Zorbo.mblock2
tick 1
expect not exists **.@Selection_Zorbo
expect exists **.@Container_Zorbo.@Step1_Zorbo
)");
  EXPECT_FALSE(Zorbo::startMiniLevel2);
  EXPECT_FALSE(map->hasEventListener("click"));
  EXPECT_FALSE(map->hasEventListener("enterFrame"));
  EXPECT_FALSE(map->hasEventListener("mouseOver"));
}

TEST(ZorboStars, AveragesShowTheNearestWholeRating) {
  const struct {
    double star;
    int shown;
  } cases[] = {{1, 1}, {1.25, 1}, {1.5, 2}, {2, 2}, {2.25, 2}, {2.75, 3}, {3, 3}, {0.5, 1}};
  for (auto& c : cases)
    EXPECT_EQ(zorbo::clips::star_appe4_003_426::starsFor(c.star), c.shown) << c.star;
}

// The win screen's stars are the level-up panel's star clip: played from
// frame 2 they stop on frame 10, 20 or 30 (the first tick after the screen
// is made still shows frame 2), and only then free Play again.
TEST_F(ZorboGame, WinStarsStopAfterTheShownRatingAndFreePlayAgain) {
  for (auto [count, lastFrame] :
       {std::pair{4, 10}, std::pair{6, 20}, std::pair{9, 20}, std::pair{11, 30}}) {
    Zorbo::starCount = count;
    root->createYouWin();
    ASSERT_TRUE(root->youWin);
    auto stars = root->youWin->child<zorbo::clips::star_appe4_003_426>("mySmiley");
    ASSERT_TRUE(stars);
    ASSERT_EQ(stars->currentFrame(), 2);
    rt().ticks(lastFrame - 2);
    EXPECT_EQ(stars->currentFrame(), lastFrame - 1) << count;
    EXPECT_FALSE(Zorbo::clickLevelup) << count;
    rt().tick();
    EXPECT_EQ(stars->currentFrame(), lastFrame) << count;
    EXPECT_TRUE(Zorbo::clickLevelup) << count;
    rt().ticks(5);
    EXPECT_EQ(stars->currentFrame(), lastFrame) << count;
    EXPECT_EQ(Zorbo::star, count / 4.0);
    play("tap **.@YouWin_Zorbo.BtnPlayAgain\nexpect exists **.@Welcome_Zorbo");
  }
}
