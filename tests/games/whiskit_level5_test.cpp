// Level 5, serving the family, started directly and played by taps through
// the real hit tests: Tovi to her chair, the bunny and the bird fed, the
// minis and the kebab eaten, mom served, the panel and the win screen with
// its closing chain; mom's impatience, the wrong drops and the time-out.

#include <gtest/gtest.h>

#include <string>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/Step4_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Whiskit;

const std::string L = "**.@Step4_Whiskit.";

class WhiskitLevel5 : public WhiskitLevelTest<whiskit::Step4_Whiskit, 5> {
 protected:
  WhiskitLevel5() : WhiskitLevelTest(L) {}
  int bar() const { return level->m.clip("gameBar")->currentFrame(); }

  // Plays the level from its start up to the moment mom's demand opens.
  void playToMom() {
    await("h_askchair");
    carry("tovi1.tovihit", "droptovi1");
    await("h_banana");
    play("expect " + L + "hint.x == 310\nexpect " + L + "hint.y == 215");
    carry("basket", "bunny.bunnyhit");
    await("h_apple");
    carry("basket", "bunny.bunnyhit");
    await("h_carrot");
    carry("basket", "bunny.bunnyhit");
    await("h_chilli");
    // The bunny is still eating when the chilli is asked for.
    play("expect " + L + "bunny.label == \"eatcarrot\"");
    carry("drag_chilli", "bird.charliehit");
    await("h_chilli1");
    carry("drag_chilli", "bird.charliehit");
    await("h_mini");
    carry("drag_mini", "tovi2.tovihit");
    await("h_carrot1");
    carry("basket", "bunny.bunnyhit");
    await("h_mini1");
    carry("drag_mini", "tovi2.tovihit");
    await("h_kabab");
    carry("drag_kabab", "tovi2.tovihit");
    await("h_mommini");
    play("expect " + L + "hint.x == 195\nexpect " + L + "hint.y == 160");
  }
};

TEST_F(WhiskitLevel5, OpensWhenTovitHasComeIn) {
  play("expect " + L + "txtTime.text == \"04:00\"\nexpect " + L +
       "tovi1.label == \"comein\"\nexpect " + L + "drag_mini.visible == false\nexpect " + L +
       "drag_chilli.frame == 3\ntick 17\nexpect " + L + "hint.visible == false\ntick 1\nexpect " +
       L + "hint.visible == true\nexpect " + L + "hint.x == 455\nexpect " + L +
       "hint.y == 125\ntick 1\nexpect " + L + "hint.label == \"end\"\nexpect " + L +
       "hint.hint.label == \"h_askchair\"\nexpect " + L + "hand.frame == 2\nexpect " + L +
       "tovi1.label == \"Expnormaltray\"\ntick 6\nexpect " + L + "txtTime.text == \"03:59\"");
}

TEST_F(WhiskitLevel5, PlayedThroughToThePanelAndTheWinScreen) {
  // Levels 2 to 4 won before, each with the best rating.
  Whiskit::totalScore2 = 1500;
  Whiskit::totalScore3 = 3000;
  Whiskit::totalScore4 = 4000;
  Whiskit::starCount = 3;
  playToMom();
  carry("drag_mini", "mom1.mhit");
  EXPECT_EQ(level->m.gameScore, 1100);
  EXPECT_EQ(level->askCount, 2);
  EXPECT_EQ(level->bunnyeatCount, 2);
  EXPECT_EQ(level->birdeatCount, 2);
  play("until " + L + "tovi2.label == \"happy\" within 300\nexpect " + L +
       "mom1.label == \"laugh\"\nexpect " + L + "bunny.label == \"laugh\"\nexpect " + L +
       "bird.label == \"blank\"");
  play("tick 14\nexpect " + L + "levelUp.frame == 1\ntick 1\nexpect " + L + "levelUp.frame == 2");
  const int seconds = level->m.levelTime;
  EXPECT_EQ(level->m.bonusScore, seconds * 4);
  EXPECT_EQ(Whiskit::star, 1);
  play("expect not console contains \"Frame label\"");
  play(R"(
until state.Whiskit.clickLevelup == true within 40
tap **.@Step4_Whiskit.levelUp.btnNext
expect exists **.@YouWin_Whiskit
expect not exists **.@Tutorial_Whiskit
expect not exists **.@Container_Whiskit
expect state.Whiskit.currentLevel == 1
expect sound.Whiskit.MUSIC_YOUWIN.playing == true
expect state.Whiskit.star == 1
# The screen's first tick on the stage, then its chain: mom eats, finds it
# tasty, Tovi thanks her, and both laugh 111 ticks on.
tick 1
tick 51
expect **.@YouWin_Whiskit.animmom.label == ""
tick 1
expect **.@YouWin_Whiskit.animmom.label == "tasty"
expect sound.Whiskit.SOUND_MOMTASTY.playing == false
tick 3
expect sound.Whiskit.SOUND_MOMTASTY.playing == true
tick 37
expect **.@YouWin_Whiskit.animbaby.label == "thanks"
expect **.@YouWin_Whiskit.animmom.label == "looktovi"
tick 18
expect **.@YouWin_Whiskit.animmom.label == "looktovi"
tick 1
expect **.@YouWin_Whiskit.animbaby.label == "laugh"
expect **.@YouWin_Whiskit.animmom.label == "laugh"
expect sound.Whiskit.SOUND_LAUGH.playing == true
expect **.@YouWin_Whiskit.mySmiley.frame == 18
)");
  EXPECT_EQ(Whiskit::totalScore5, 1100 + seconds * 4);
  play("expect **.@YouWin_Whiskit.finalScore.text == \"" +
       std::to_string(8500 + 1100 + seconds * 4) + "\"");
}

// Mom's demand does not arm Tovi's ladder; mom turns tense on the 131st tick
// of her open bubble (the tick it reached "end" is the first) and stays so.
TEST_F(WhiskitLevel5, MomTensesOnTheHundredAndThirtyFirstTickOfHerDemand) {
  playToMom();
  EXPECT_FALSE(level->m.toviHintCalled);
  EXPECT_EQ(level->mom.charresponseTime, 1);
  play("tick 129\nexpect " + L + "mom1.label == \"normal\"\ntick 1\nexpect " + L +
       "mom1.label == \"tense\"\nexpect sound.Whiskit.SOUND_TENSED.playing == false\ntick "
       "400\nexpect " +
       L + "mom1.label == \"tense\"");
  const std::string tovi = level->m.clip("tovi2")->currentLabel();
  EXPECT_TRUE(tovi == "normal" || tovi == "watch") << tovi;
}

// While mom's demand is open each wrong drop costs two bar frames, the first
// turns her tense, and Tovi is left alone.
TEST_F(WhiskitLevel5, WrongDropsWhileMomWaitsCostTheBar) {
  playToMom();
  level->m.clip("gameBar")->gotoAndStop(20);
  const std::string tovi = level->m.clip("tovi2")->currentLabel();
  play("tap " + L + "drag_mini\ntapAt 40 300");
  EXPECT_EQ(level->m.clip("mom1")->currentLabel(), "tense");
  EXPECT_EQ(bar(), 18);
  EXPECT_EQ(level->m.clip("tovi2")->currentLabel(), tovi);
  play("until " + L + "drag_mini.frame == 3 within 40\ntick 1\ntap " + L +
       "drag_mini\ntapAt 40 300");
  EXPECT_EQ(level->m.clip("mom1")->currentLabel(), "tense");
  EXPECT_EQ(bar(), 16);
  // The minis fly to their own place.
  EXPECT_EQ(level->m.t1->finish(), 440);
  EXPECT_EQ(level->m.t2->finish(), 328);
}

// With Tovi's own demand pending a wrong drop climbs her ladder and costs the
// bar; the basket steps back one frame when its fruit has flown home.
TEST_F(WhiskitLevel5, AWrongDropUnderTovisDemandClimbsHerLadder) {
  await("h_askchair");
  carry("tovi1.tovihit", "droptovi1");
  await("h_banana");
  level->m.clip("gameBar")->gotoAndStop(10);
  play("tap " + L + "basket\nexpect " + L + "basket.frame == 2\nexpect " + L +
       "Dobject.label == \"drag_banana\"\ntapAt 40 300\nexpect " + L +
       "tovi2.label == \"tense\"\nexpect " + L + "gameBar.frame == 8\nexpect " + L +
       "mom1.label == \"blank\"\nuntil " + L + "basket.frame == 1 within 40");
  // A carried Tovi dropped beside her chair stays on the pointer.
  start();
  await("h_askchair");
  play("tap " + L + "tovi1.tovihit\ntapAt 700 440\ntick 30\nexpect " + L + "Dbaby.x > 0\nexpect " +
       L + "scoreText.text == \"0\"");
}

TEST_F(WhiskitLevel5, TheClockRunningOutLoses) {
  level->m.gameScore = 300;
  Whiskit::totalScore1 = 700;
  Whiskit::levelScore2 = 40;
  Whiskit::totalScore4 = 2000;
  play("tick 5999\nexpect " + L +
       "txtTime.text == \"00:01\"\ntick 1\nexpect exists "
       "**.@YouLose_Whiskit\nexpect sound.Whiskit.MUSIC_GAMEOVER.playing == true\nexpect "
       "state.Whiskit.currentLevel == 1");
  EXPECT_EQ(Whiskit::totalScore5, 300);
  play("expect **.@YouLose_Whiskit.finalScore.text == \"3040\"");
}

// The bonus is 4 points a second; the rating follows the seconds left.
TEST_F(WhiskitLevel5, BonusAndRatingBySecondsLeft) {
  const struct {
    int seconds;
    int bonus;
    double star;
  } cases[] = {{31, 124, 1}, {30, 120, 2}, {16, 64, 2}, {15, 60, 3}};
  for (const auto& c : cases) {
    start();
    play("tick 1");
    level->m.levelTime = c.seconds;
    level->m.clip("tovi2")->gotoAndStop("happy");
    play("tick 14\nexpect " + L + "levelUp.frame == 1\ntick 1\nexpect " + L + "levelUp.frame == 2");
    EXPECT_EQ(level->m.bonusScore, c.bonus) << c.seconds;
    EXPECT_EQ(Whiskit::star, c.star) << c.seconds;
  }
}

TEST_F(WhiskitLevel5, ReplayStartsLevelFiveAgainWithItsMusic) {
  play("tick 1");
  level->m.clip("tovi2")->gotoAndStop("happy");
  play("until state.Whiskit.clickLevelup == true within 80\ntap " + L +
       "levelUp.btnReplay\ntick 1\nexpect exists " + L +
       "tovi1\nexpect sound.Whiskit.MUSIC_INGAME4.playing == true\nexpect "
       "state.Whiskit.currentLevel == 5");
  EXPECT_EQ(Whiskit::starCount, 1);
}

}  // namespace
