// Zorbo's welcome, intro and lose screens: the heroine's voice cue, the
// chapter pages and their flags, the pointer on the lose screen, and the
// welcome's listener added only once.

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "games/zorbo/screens/Tutorial_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

// Drives Zorbo's screens in two ways: direct calls on the screen objects, and scripts that tap and
// then read screen and sound state. Level, flags and totals live in statics of Zorbo, so a test
// sets them before it creates the screen that reads them.
TEST_F(ZorboGame, WelcomeVoiceCueAndNextActivity) {
  auto welcome = root->welcome;
  welcome->playEffects("toviSays_hello");
  play("expect sound.Zorbo.SOUND_TOVI_BLIX.playing == false");
  welcome->playEffects("toviSays_blix");
  play("expect sound.Zorbo.SOUND_TOVI_BLIX.playing == true");
  // Both fields start from values the call has to change, so the checks below cannot pass on
  // leftovers.
  welcome->wait = false;
  welcome->cnt = 9;
  welcome->callNextActivity();
  EXPECT_TRUE(welcome->wait);
  EXPECT_EQ(welcome->cnt, 0);
  // A second init adds no second listener; leaving silences the heroine.
  welcome->init();
  play(R"(
tap **.@Welcome_Zorbo.BtnPlay
expect exists **.@Tutorial_Zorbo
expect sound.Zorbo.SOUND_TOVI_BLIX.playing == false
)");
  // callNextActivity left wait true, so leaving the screen is what cleared it.
  EXPECT_FALSE(welcome->wait);
  EXPECT_FALSE(welcome->hasEventListener("click"));
}

TEST_F(ZorboGame, TutorialPagesAndTheirChapterFlags) {
  const struct {
    int level, page;
    bool level2After, level3After;
  } cases[] = {{1, 1, true, true},
               {8, 2, false, true},
               {9, 3, true, false},
               {7, 4, true, true},
               {5, 1, true, true}};
  for (auto& c : cases) {
    // Both flags are set true again for each row, so a false afterwards comes from init: level 8
    // clears only startLevel2, level 9 only startLevel3.
    Zorbo::startLevel2 = Zorbo::startLevel3 = true;
    Zorbo::currentLevel = c.level;
    auto tutorial = root->domain()->create<zorbo::Tutorial_Zorbo>("Tutorial_Zorbo");
    tutorial->init();
    EXPECT_EQ(tutorial->currentFrame(), c.page) << c.level;
    EXPECT_EQ(Zorbo::startLevel2, c.level2After) << c.level;
    EXPECT_EQ(Zorbo::startLevel3, c.level3After) << c.level;
  }
}

TEST_F(ZorboGame, LoseScreenKeepsThePointerShownWhileItListens) {
  // The totals add up to 745.5 and the screen shows 745: the fraction is dropped, not rounded up
  // to 746.
  Zorbo::totalScore1 = 700;
  Zorbo::totalScore3 = 45.5;
  root->createYouLose();
  auto& pointer = rt().pointer();
  pointer.setCursorVisible(false);
  rt().ticks(1);
  EXPECT_TRUE(pointer.cursorVisible());
  play(R"(
expect **.@YouLose_Zorbo.finalScore.text == "745"
tap **.@YouLose_Zorbo.BtnPlayAgain
expect exists **.@Welcome_Zorbo
)");
  // With the screen gone, a tick must leave the hidden cursor hidden, so nothing of the screen
  // still runs per tick.
  pointer.setCursorVisible(false);
  rt().ticks(1);
  EXPECT_FALSE(pointer.cursorVisible());
}
