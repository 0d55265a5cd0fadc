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

class WhiskitLevel5 : public WhiskitGame {
 protected:
  void SetUp() override {
    WhiskitGame::SetUp();
    start();
  }
  void start() {
    Whiskit::currentLevel = 5;
    root->startGame();
    level = dynamic_cast<whiskit::Step4_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
  }
  // Waits for the demand `key` to open (its bubble at "end").
  void await(const std::string& key, int within = 3000) {
    play("until " + L + "hint.label == \"end\" within " + std::to_string(within) + "\nexpect " + L +
         "hint.hint.label == \"" + key + "\"\nexpect " + L + "hint.visible == true");
  }
  void carry(const std::string& from, const std::string& to) {
    play("tap " + L + from + "\nmove " + L + to + "\ntick 1\ntap " + L + to);
  }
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

  whiskit::Step4_Whiskit* level = nullptr;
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

}  // namespace
