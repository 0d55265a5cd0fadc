// Level 1 at home started from the title screen: the ways it ends and the
// taps that must do nothing.

#include <gtest/gtest.h>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/Step5_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Whiskit;

class WhiskitLevel1 : public WhiskitGame {
 protected:
  void SetUp() override {
    WhiskitGame::SetUp();
    play("tap **.@Welcome_Whiskit.BtnPlay\ntap **.@Tutorial_Whiskit.btnStart\ntick 4");
    level = dynamic_cast<whiskit::Step5_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
  }
  whiskit::Step5_Whiskit* level = nullptr;
};

// The clock reaching 0 while the car is already driving off still loses the
// level, with level 1's points as the lost game's score.
TEST_F(WhiskitLevel1, TheClockRunningOutLosesEvenWithTheCarLeaving) {
  level->gotoAndStop(2);
  level->m.gameScore = 700;
  level->m.clip("car")->gotoAndStop("gohome");
  level->m.levelTime = 1;
  level->m.tempTime = 24;
  play(R"(
tick 1
expect exists **.@YouLose_Whiskit
expect not exists **.@Container_Whiskit
expect state.Whiskit.totalScore1 == 700
expect state.Whiskit.levelScore1 == 700
expect state.Whiskit.currentLevel == 1
tick 20
expect not exists **.@Step1_Whiskit
)");
}

TEST_F(WhiskitLevel1, TapsThatAnswerNoOpenDemandDoNothing) {
  // Tovi dropped beside the floor stays on the pointer, without penalty.
  play(R"(
tap **.@Step5_Whiskit.tovi1.tovihit
expect **.@Step5_Whiskit.Dbaby.frame == 2
tapAt 600 200
tick 30
expect **.@Step5_Whiskit.Dbaby.x > 0
expect **.@Step5_Whiskit.scoreText.text == "0"
expect **.@Step5_Whiskit.gameBar.frame == 1
move **.@Step5_Whiskit.droptovi2
tick 1
tap **.@Step5_Whiskit.droptovi2
tick 1
expect **.@Step5_Whiskit.scoreText.text == "100"
expect **.@Step5_Whiskit.Dbaby.x == -700
)");
  // With the bag demand open, Tovi's hit area answers nothing.
  level->m.resetHint();
  level->m.showHint("h_bag");
  play(R"(
tick 4
expect **.@Step5_Whiskit.hint.label == "end"
tap **.@Step5_Whiskit.tovi2.tovihit
tick 1
expect **.@Step5_Whiskit.scoreText.text == "100"
expect **.@Step5_Whiskit.hint.visible == true
)");
}

// After the time-out the level's cues play nothing.
TEST_F(WhiskitLevel1, NoCueAfterTheTimeOut) {
  level->m.levelTime = 0;
  level->m.playEffects("clap");
  play("expect sound.Whiskit.SOUND_CLAP.playing == false");
  level->m.levelTime = 10;
  level->m.playEffects("clap");
  play("expect sound.Whiskit.SOUND_CLAP.playing == true");
}

// Every success whose bar window runs out fills 3 frames; the car's clip ends
// the level on the ninth tick of the last window, after that tick's bar step,
// so the seventh window has given 2 frames. Level 2 goes on from that frame.
TEST_F(WhiskitLevel1, LevelTwoStartsFromTheBarLevelOneReached) {
  play(R"(
until **.@Step5_Whiskit.hint.label == "end" within 10
tap **.@Step5_Whiskit.tovi1.tovihit
move **.@Step5_Whiskit.droptovi2
tick 1
tap **.@Step5_Whiskit.droptovi2
tick 30
expect **.@Step5_Whiskit.gameBar.frame == 4
until **.@Step5_Whiskit.hint.label == "end" within 10
tap **.@Step5_Whiskit.toys
move **.@Step5_Whiskit.droptoys
tick 1
tap **.@Step5_Whiskit.droptoys
tick 30
expect **.@Step5_Whiskit.gameBar.frame == 7
until **.@Step5_Whiskit.hint.hint.label == "h_asktofly" within 3000
until **.@Step5_Whiskit.hint.label == "end" within 10
tap **.@Step5_Whiskit.tovi2.tovihit
until **.@Step5_Whiskit.hint.hint.label == "h_bag" within 3000
until **.@Step5_Whiskit.hint.label == "end" within 10
expect **.@Step5_Whiskit.gameBar.frame == 10
tap **.@Step5_Whiskit.bag
move **.@Step5_Whiskit.tovi2.tovihit
tick 1
tap **.@Step5_Whiskit.tovi2.tovihit
until **.@Step5_Whiskit.hintArrow.frame == 12 within 3000
expect **.@Step5_Whiskit.gameBar.frame == 13
tap **.@Step5_Whiskit.hintArrow
until **.@Step5_Whiskit.hint.hint.label == "h_opendoor" within 300
until **.@Step5_Whiskit.hint.label == "end" within 10
tick 30
expect **.@Step5_Whiskit.gameBar.frame == 16
tap **.@Step5_Whiskit.hitdoor
until **.@Step5_Whiskit.hint.label == "end" within 10
tick 30
expect **.@Step5_Whiskit.gameBar.frame == 19
tap **.@Step5_Whiskit.outtovi.tovihit
move **.@Step5_Whiskit.hitdoor
tick 1
tap **.@Step5_Whiskit.hitdoor
tick 8
expect exists **.@Step5_Whiskit
expect **.@Step5_Whiskit.gameBar.frame == 20
tick 1
expect exists **.@Container_Whiskit.@Step1_Whiskit
expect state.Whiskit.currentBarFrame == 21
expect state.Whiskit.levelScore1 == 700
expect **.@Step1_Whiskit.gameBar.frame == 21
)");
}

// The clock runs out on the 10500th unpaused tick; the lose screen shows the
// points level 1 made.
TEST_F(WhiskitLevel1, TheClockRunsOutAfter10500UnpausedTicks) {
  // Four ticks in SetUp and one here make five before the pause.
  play(R"(
tap **.@Step5_Whiskit.tovi1.tovihit
move **.@Step5_Whiskit.droptovi2
tick 1
tap **.@Step5_Whiskit.droptovi2
tap **.@Step5_Whiskit.btnPause
expect state.Whiskit.Paused == true
tick 300
tap **.@PauseScreen_Whiskit.btnPlay
expect state.Whiskit.Paused == false
tick 10494
expect **.@Step5_Whiskit.txtTime.text == "00:01"
tick 1
expect exists **.@YouLose_Whiskit
expect not exists **.@Container_Whiskit
expect state.Whiskit.levelScore1 == 100
expect state.Whiskit.totalScore1 == 100
expect state.Whiskit.finalScore == 100
expect **.@YouLose_Whiskit.finalScore.text == "100"
)");
}

}  // namespace
