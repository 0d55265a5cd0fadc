// Level 4, fruit kebabs, started directly and played by taps through the
// real hit tests: its opening, the fridge trips, the four drawn fruits with
// their cuts, the kebab and the tray, the level-up panel and its buttons, the
// wrong drops and the time-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/Step3_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Whiskit;

const std::string L = "**.@Step3_Whiskit.";

class WhiskitLevel4 : public WhiskitLevelTest<whiskit::Step3_Whiskit, 4> {
 protected:
  WhiskitLevel4() : WhiskitLevelTest(L) {}
  int score() const { return level->m.gameScore; }

  // Plays the level from its start to the chilli on the tray; the fruits in
  // the order drawn, with whether each cut was followed by the laugh with
  // the cutter.
  void playToTheChilli() {
    await("h_openfridge");
    play("tap " + L + "hitfridgedoor");
    await("h_askfridge");
    carry("tovi1.tovihit", "droptovi2");
    await("h_asktable");
    carry("tovi2.tovihit", "droptovi1");
    await("h_openshelfdoor");
    play("tap " + L + "shelf1");
    await("h_cuttingboard");
    carry("drag_cuttingboard", "cuttingboard");
    await("h_cutter");
    carry("drag_cutter", "tovi1.tovihit");
    for (int i = 0; i < 4; ++i) {
      play("until " + L + "hint.label == \"end\" within 10");
      const std::string fruit = level->m.hintLabel().substr(2);
      fruits.push_back(fruit);
      // The fruit goes on the board, where its piece will lie.
      carryNotingHand("fruitplate." + fruit, "cuttingboard");
      await("h_cut" + fruit);
      play("tap " + L + "tovi1.tovihit");
      // The laugh with the cutter, if any, counts its passes in laughCount.
      int passes = 0;
      for (int t = 0; t < 200 && level->m.hintLabel() != "h_pick" + fruit; ++t) {
        rt().tick();
        passes = std::max(passes, level->laughCount);
      }
      laughs.push_back(passes);
      await("h_pick" + fruit);
      carry("fruitpiece", "fruitplate");
    }
    await("h_openshelfdoor1");
    play("tap " + L + "shelf2");
    await("h_tray");
    carry("drag_tray", "tray");
    await("h_mini");
    carryNotingHand("plate", "tray");
    await("h_stick");
    carry("drag_stick", "tovi1.tovihit");
    await("h_fruitbunch");
    carry("fruitplate", "tovi1.tovihit");
    await("h_water");
    play("tap " + L + "water");
    await("h_glass");
    carryNotingHand("hitglass", "tray");
    await("h_openfridge");
    EXPECT_EQ(level->m.find("hint")->scaleX(), 1);
    play("expect " + L + "hint.x == 225\nexpect " + L + "hint.y == 140\ntap " + L +
         "hitfridgedoor");
    await("h_chilli");
    // The plate of fruit taken on the first visit stays gone; the chilli is there.
    play("expect " + L + "fridge.fruitplate.visible == false\nexpect " + L +
         "fridge.chilli.frame == 1");
    carryNotingHand("fridge.chilli", "tray");
  }

  // Carries as `carry` does, noting the pointing hand's frame while the copy
  // is over `to`.
  void carryNotingHand(const std::string& from, const std::string& to) {
    play("tap " + L + from + "\nmove " + L + to + "\ntick 1");
    handWhileCarried.push_back(level->m.clip("hand")->currentFrame());
    play("tap " + L + to);
  }

  std::vector<std::string> fruits;
  std::vector<int> laughs;
  std::vector<int> handWhileCarried;
};

TEST_F(WhiskitLevel4, OpensWithTheThinkingAndTheFridgeDemand) {
  play(R"(
expect **.@Step3_Whiskit.txtTime.text == "05:00"
expect **.@Step3_Whiskit.hint.visible == false
tick 2
expect **.@Step3_Whiskit.tovi1.label == "normal"
tick 1
expect **.@Step3_Whiskit.tovi1.label == "think"
tick 22
expect **.@Step3_Whiskit.txtTime.text == "04:59"
tick 41
expect **.@Step3_Whiskit.hint.visible == false
tick 1
expect **.@Step3_Whiskit.hint.visible == true
expect **.@Step3_Whiskit.hint.frame == 2
expect **.@Step3_Whiskit.hint.x == 222
expect **.@Step3_Whiskit.hint.y == 160
expect **.@Step3_Whiskit.hint.hint.label == "h_openfridge"
tick 1
expect **.@Step3_Whiskit.hint.label == "end"
)");
}

// A pause before the third tick holds the start back.
TEST_F(WhiskitLevel4, APauseDelaysTheStart) {
  play("tick 1\ntap **.@Step3_Whiskit.btnPause\ntick 10\nexpect " + L +
       "tovi1.label == \"normal\"\ntap **.@PauseScreen_Whiskit.btnPlay\ntick 1\nexpect " + L +
       "tovi1.label == \"normal\"\ntick 1\nexpect " + L + "tovi1.label == \"think\"");
}

TEST_F(WhiskitLevel4, PlayedThroughToThePanelAndOnToLevelFive) {
  playToTheChilli();
  EXPECT_EQ(score(), 2700);
  // Each fruit once; a three-pass laugh with the cutter after the second and
  // fourth cut only.
  std::vector<std::string> sorted = fruits;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"apple", "kiwi", "rockmelon", "watermelon"}));
  EXPECT_EQ(laughs, (std::vector<int>{0, 3, 0, 3}));
  EXPECT_EQ(level->laughCount, 0);
  // The chilli's window is still open when "happy" shows: the panel comes on
  // the next tick.
  play("until " + L + "tovi1.label == \"happy\" within 40");
  EXPECT_FALSE(level->m.levelUpStarted);
  EXPECT_TRUE(level->m.barFilling);
  const int seconds = level->m.levelTime;
  play("tick 1\nexpect " + L + "levelUp.frame == 2\nexpect " + L +
       "gameBar.frame == 100\nexpect sound.Whiskit.SOUND_LEVELUP.playing == true");
  EXPECT_EQ(level->m.bonusScore, seconds * 8);
  EXPECT_EQ(Whiskit::star, 1);
  play("expect " + L + "levelUp.scoreBox.levelScore.text == \"2700\"\nexpect " + L +
       "levelUp.scoreBox.bonusScore.text == \"" + std::to_string(seconds * 8) + "\"");
  // Every label the level and its clips sent exists.
  play("expect not console contains \"Frame label\"");
  // Next waits for the stars, then shows level 5's intro.
  play("tap " + L + "levelUp.btnNext\nexpect exists " + L + "levelUp");
  play(R"(
until **.@Step3_Whiskit.levelUp.label == "end" within 20
until state.Whiskit.clickLevelup == true within 30
tap **.@Step3_Whiskit.levelUp.btnNext
tick 1
expect **.@Tutorial_Whiskit.frame == 5
expect sound.Whiskit.MUSIC_INGAME4.playing == true
expect not exists **.@Container_Whiskit
expect state.Whiskit.currentLevel == 5
)");
  EXPECT_EQ(Whiskit::totalScore4, 2700 + seconds * 8);
}

// Each fruit is carried to its piece on the board (the hand's frame 7); the
// plate, the glass and the chilli to the tray (frame 11).
TEST_F(WhiskitLevel4, TheHandPointsAtWhereTheCarriedThingGoes) {
  playToTheChilli();
  EXPECT_EQ(handWhileCarried, (std::vector<int>{7, 7, 7, 7, 11, 11, 11}));
}

TEST_F(WhiskitLevel4, TheFruitOrderFollowsTheSeed) {
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    rt().random().seed(seed);
    std::vector<std::string> order;
    while (level->m.totalToyCount < 4 && !level->orderArray.empty()) {
      level->getOrder();
      order.push_back(level->currentDemand);
    }
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<std::string>{"h_apple", "h_kiwi", "h_rockmelon", "h_watermelon"}));
    orders.insert(order);
    level->orderArray = {"h_apple", "h_kiwi", "h_watermelon", "h_rockmelon"};
  }
  EXPECT_GE(orders.size(), 2u);
}

TEST_F(WhiskitLevel4, WrongDropsFlyHomeToTheirReturnPoints) {
  await("h_openfridge");
  play("tap " + L + "hitfridgedoor");
  await("h_askfridge");
  // Tovi dropped beside the fridge stays on the pointer, with no cost.
  play("tap " + L + "tovi1.tovihit\ntapAt 100 420\ntick 30\nexpect " + L + "Dbaby.x > 0\nexpect " +
       L + "scoreText.text == \"100\"\nexpect sound.Whiskit.SOUND_DROP.playing == false");
  play("move " + L + "droptovi2\ntick 1\ntap " + L + "droptovi2");
  EXPECT_EQ(score(), 200);
  // A cupboard thing picked out of turn while Tovi's demand is pending: it
  // flies home, she tenses and the bar loses two frames.
  await("h_asktable");
  play("tick 30");
  level->m.clip("gameBar")->gotoAndStop(10);
  play("tap " + L + "drag_tray\nexpect " + L + "drag_tray.frame == 2\ntapAt 100 420");
  play("expect sound.Whiskit.SOUND_DROP.playing == true\nexpect " + L +
       "tovi2.label == \"Exptensefruit\"\nexpect " + L + "gameBar.frame == 8");
  play("until " + L + "drag_tray.frame == 1 within 40\nexpect " + L + "Dobject.x == -700");
  EXPECT_EQ(level->m.clip("drag_tray")->x(), 40);
  // The cursor shows again on the tick after the flight.
  play("tick 1");
  carry("tovi2.tovihit", "droptovi1");
  // With no demand open a wrong drop costs nothing.
  const int bar = level->m.clip("gameBar")->currentFrame();
  play("tap " + L +
       "drag_stick\ntapAt 100 420\nexpect sound.Whiskit.SOUND_DROP.playing == true\nexpect " + L +
       "tovi1.label == \"dropfruit\"");
  EXPECT_EQ(level->m.clip("gameBar")->currentFrame(), bar);
  play("until " + L + "drag_stick.frame == 1 within 40\ntick 1");
  // A fruit dropped off the board flies to the plate of fruit's place.
  await("h_openshelfdoor");
  level->m.resetHint();
  level->m.showHint("h_kiwi");
  await("h_kiwi");
  play("tap " + L + "fruitplate.kiwi\nexpect " + L + "fruitplate.kiwi.frame == 2\ntapAt 700 440");
  EXPECT_EQ(level->m.t1->finish(), 160);
  EXPECT_EQ(level->m.t2->finish(), 305);
  play("until " + L + "fruitplate.kiwi.frame == 1 within 40\ntick 1");
  // The chilli flies back to its fixed point.
  level->m.resetHint();
  level->m.clip("fridge")->gotoAndStop(2);
  level->m.showHint("h_chilli");
  await("h_chilli");
  play("tap " + L + "fridge.chilli\nexpect " + L + "fridge.chilli.frame == 2\ntapAt 100 440");
  EXPECT_EQ(level->m.t1->finish(), 650);
  EXPECT_EQ(level->m.t2->finish(), 230);
  play("until " + L + "fridge.chilli.frame == 1 within 40");
}

TEST_F(WhiskitLevel4, TheClockRunningOutLoses) {
  level->m.gameScore = 900;
  Whiskit::totalScore1 = 700;
  Whiskit::levelScore2 = 50;
  Whiskit::totalScore3 = 3000;
  play("tick 7499\nexpect exists " + L + "tovi1\nexpect " + L +
       "txtTime.text == \"00:01\"\ntick 1\nexpect exists **.@YouLose_Whiskit\nexpect not exists "
       "**.@Container_Whiskit\nexpect sound.Whiskit.MUSIC_GAMEOVER.playing == true");
  EXPECT_EQ(Whiskit::totalScore4, 900);
  play("expect **.@YouLose_Whiskit.finalScore.text == \"4650\"");
}

// With "happy" on screen when the clock runs out the panel comes once, with
// no bonus and the weakest rating, even when the end delay ends in that tick.
TEST_F(WhiskitLevel4, TheClockRunningOutWithTovitHappyShowsThePanelOnce) {
  for (int delay : {0, 14}) {
    start();
    const int before = Whiskit::starCount;
    level->m.levelTime = 1;
    level->m.tempTime = 24;
    level->m.clip("tovi1")->gotoAndStop("happy");
    level->m.timeCounter1 = delay;
    play("tick 1\nexpect " + L + "levelUp.frame == 2\nexpect not exists **.@YouLose_Whiskit");
    EXPECT_EQ(level->m.bonusScore, 0) << delay;
    EXPECT_EQ(Whiskit::star, 3) << delay;
    EXPECT_EQ(Whiskit::starCount, before + 3) << delay;
    play("tick 30");
    EXPECT_EQ(Whiskit::starCount, before + 3) << delay;
  }
}

TEST_F(WhiskitLevel4, ReplayStartsTheLevelAgainWithItsMusicAndItsRating) {
  play("tick 3");
  level->m.levelTime = 20;
  level->m.clip("tovi1")->gotoAndStop("happy");
  play("until " + L + "levelUp.label == \"end\" within 40");
  // The stars have not shown yet: the buttons do nothing.
  play("tap " + L + "levelUp.btnReplay\nexpect exists " + L + "levelUp");
  play("until state.Whiskit.clickLevelup == true within 30");
  EXPECT_EQ(Whiskit::starCount, 2);
  play("tap " + L + "levelUp.btnReplay\ntick 1\nexpect exists " + L +
       "tovi1\nexpect sound.Whiskit.MUSIC_INGAME3.playing == true\nexpect "
       "state.Whiskit.currentLevel == 4");
  level = dynamic_cast<whiskit::Step3_Whiskit*>(root->container->step.get());
  ASSERT_TRUE(level);
  EXPECT_EQ(level->m.gameScore, 0);
  play("tick 3");
  level->m.levelTime = 20;
  level->m.clip("tovi1")->gotoAndStop("happy");
  play("until state.Whiskit.clickLevelup == true within 80");
  EXPECT_EQ(Whiskit::starCount, 4);
  play("tap " + L +
       "levelUp.btnHome\ntick 1\nexpect exists **.@Welcome_Whiskit\nexpect "
       "state.Whiskit.currentLevel == 1");
}

// The board shows as a half-transparent preview only while it is carried in
// its own demand; after a flight home the preview is gone again.
TEST_F(WhiskitLevel4, TheBoardsPreviewShowsOnlyWhileItIsCarriedInItsDemand) {
  play("tick 3");
  level->m.resetHint();
  level->m.showHint("h_cuttingboard");
  await("h_cuttingboard");
  play("expect " + L + "cuttingboard.visible == false\ntap " + L + "drag_cuttingboard\nexpect " +
       L + "cuttingboard.visible == true\nexpect " + L +
       "cuttingboard.alpha == 0.5\ntapAt 600 20\nuntil " + L +
       "drag_cuttingboard.frame == 1 within 40\nexpect " + L + "cuttingboard.visible == false");
  // Carried out of its demand it shows no preview.
  level->m.resetHint();
  level->m.showHint("h_cutter");
  await("h_cutter");
  play("tick 1\ntap " + L + "drag_cuttingboard\nexpect " + L + "cuttingboard.visible == false");
}

}  // namespace
