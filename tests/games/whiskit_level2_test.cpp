// Level 2 at the mall, started as level 1 leaves it: the carried clock, bar
// and score, the car's arrival, whole runs by taps in two drawn orders of the
// sections, the level-up panel's timing, bonus, rating and buttons, the ways
// the clock runs out, and the close-ups' wrong drops, doors and fly-backs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/levels/Step1_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Step1_Whiskit;
using whiskit::Whiskit;

const std::string L = "**.@Step1_Whiskit";
const std::string Z = L + ".zoomScreen.inZoom";

class WhiskitLevel2 : public WhiskitGame {
 protected:
  void SetUp() override {
    WhiskitGame::SetUp();
    // As level 1 leaves them: its clock and bar, and its seven successes.
    Whiskit::currentTime = 300;
    Whiskit::currentBarFrame = 21;
    Whiskit::totalScore1 = Whiskit::levelScore1 = 700;
    Whiskit::currentLevel = 2;
    root->startGame();
    level = dynamic_cast<Step1_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
  }

  // Carries the shelf item `item` of the open close-up to the trolley.
  static std::string intoTrolley(const std::string& item) {
    return "tap " + Z + ".inpanel." + item + "\nmove " + L + ".zoomtrollyhit2\ntick 1\ntap " + L +
           ".zoomtrollyhit2\n";
  }

  // The close-up of the open bubble's section, shopped by taps.
  void shopSection() {
    const std::string key = level->m.hintLabel();
    const std::string zoom = key.substr(2);
    const std::vector<std::pair<std::string, std::vector<std::string>>> goods = {
        {"dairysec", {"cheddar1", "ham1", "butter1"}},
        {"utensilsec", {"pan", "whisk1"}},
        {"foodsec", {"corn1", "bread1", "egg1"}},
        {"fruitsec", {"apple1", "watermelon1", "rockmelon1", "kiwi1", "carrot", "chilli"}}};
    std::string script = "until " + L + ".hint.label == \"end\" within 10\ntap " + L + ".hit" +
                         zoom.substr(0, zoom.size() - 3) + "\nuntil " + L +
                         ".chklist.label == \"end\" within 20\n";
    if (zoom == "dairysec")
      script += "tap " + Z + ".inpanel.door1\nuntil " + Z +
                ".inpanel.door1.label == \"opendoor\" within 10\n";
    for (const auto& [section, items] : goods) {
      if (section != zoom) continue;
      for (const std::string& item : items)
        script += intoTrolley(item) + "until " + Z + ".zoomtovi.label == \"normal\" within 100\n";
    }
    script += "until " + Z + ".frame == " + (zoom == "foodsec" ? "12" : "10") + " within 400\n";
    play(script);
  }

  // The level from the car's arrival to the panel's Next, by taps; returns
  // the order in which the three sections were drawn.
  std::vector<std::string> playThrough() {
    play("until " + L + ".hand.frame == 2 within 40\ntap " + L + ".hitdoor\nuntil " + L +
         ".hint.label == \"end\" within 10\ntap " + L + ".car.tovihit\nmove " + L +
         ".droptovi1\ntick 1\ntap " + L + ".droptovi1\nuntil " + L +
         ".btnIcon.visible == true within 200\ntap " + L + ".btnIcon\nuntil " + L +
         ".hand.label == \"grannyout\" within 300\ntap " + L + ".granny2.ghit\nuntil " + L +
         ".hint.label == \"end\" within 20\ntap " + L + ".drag_book\nmove " + L +
         ".tovi2.tovihit\ntick 1\ntap " + L + ".tovi2.tovihit\nuntil " + L +
         ".hint.hint.label == \"h_think\" within 200\nexpect " + L + ".hint.label == \"end\"");
    // Her thinking over the recipe shows at its end at once and asks for nothing.
    EXPECT_FALSE(level->m.toviHintCalled);
    play("until " + L + ".hint.hint.label == \"h_askfront\" within 600\nuntil " + L +
         ".hint.visible == true within 10\nuntil " + L + ".hint.label == \"end\" within 10\ntap " +
         L + ".tovi2.tovihit\nmove " + L + ".dropfronttovi\ntick 1\ntap " + L +
         ".dropfronttovi\ntick 2\n");
    std::vector<std::string> order;
    for (int section = 0; section < 3; ++section) {
      order.push_back(level->m.hintLabel());
      shopSection();
      play("tick 2");
    }
    // The thinking bubble opens already at its end and asks for nothing.
    EXPECT_EQ(level->m.hintLabel(), "h_fruitthink");
    EXPECT_FALSE(level->m.toviHintCalled);
    // Nor does it open the last section's area again.
    const std::string last = "hit" + order.back().substr(2, order.back().size() - 5);
    auto* area = dynamic_cast<engine::Sprite*>(level->m.find(last));
    EXPECT_TRUE(area && !area->mouseEnabled()) << last;
    play("until " + L + ".hint.hint.label == \"h_fruitsec\" within 100\nuntil " + L +
         ".hint.visible == true within 10");
    shopSection();
    play("until " + L + ".btnCounter.visible == true within 400\ntap " + L + ".btnCounter\nuntil " +
         L + ".frame == 9 within 10\ntap " + L + ".countertovi.tovihit\nmove " + L +
         ".lady.ladyhit\ntick 1\ntap " + L + ".lady.ladyhit\nuntil " + L +
         ".btnOut.visible == true within 200\ntap " + L + ".btnOut\nuntil " + L +
         ".hint.hint.label == \"h_opendoor\" within 60\nuntil " + L +
         ".hint.label == \"end\" within 10\ntap " + L + ".hitdoor\nuntil " + L +
         ".hint.hint.label == \"h_askcar\" within 5\nuntil " + L +
         ".hint.label == \"end\" within 10\ntap " + L + ".outtovi.tovihit\nmove " + L +
         ".hitdoor\ntick 1\ntap " + L + ".hitdoor\nuntil " + L +
         ".levelUp.label == \"end\" within 40\nexpect " + L + ".scoreText.text == \"3600\"\n");
    return order;
  }

  // The level at its car park with the car gone home: the level-up starts
  // with `secondsLeft` on the clock.
  void levelUpWith(int secondsLeft, int points = 2900) {
    level->gotoAndStop("end");
    level->m.gameScore = points;
    level->m.levelTime = secondsLeft;
    level->m.countDown();
  }

  Step1_Whiskit* level = nullptr;
};

TEST_F(WhiskitLevel2, StartsFromTheCarriedClockAndBarAndTheCarComesOnTheThirdTick) {
  play(R"(
expect **.@Step1_Whiskit.txtTime.text == "05:00"
expect **.@Step1_Whiskit.gameBar.frame == 21
expect **.@Step1_Whiskit.scoreText.text == "700"
expect **.@Step1_Whiskit.hint.visible == false
tick 2
expect **.@Step1_Whiskit.car.label == "blank"
tick 1
expect **.@Step1_Whiskit.car.label == "comein"
expect sound.Whiskit.SOUND_CARARRIVE.playing == true
tick 24
expect **.@Step1_Whiskit.hand.frame == 1
expect **.@Step1_Whiskit.txtTime.text == "04:59"
tick 1
expect **.@Step1_Whiskit.hand.frame == 2
)");
  // The door is the only thing the hand asks for: Tovi in the car is not yet
  // there to be taken.
  EXPECT_EQ(level->m.gameScore, 0);
}

// Each seed draws its own order of the three sections; either way the level
// plays through its 29 successes to 3,600 and the panel, with no missing label.
TEST_F(WhiskitLevel2, TwoSeedsDrawDifferentOrdersAndEachPlaysThrough) {
  rt().random().seed(5);
  const std::vector<std::string> first = playThrough();
  EXPECT_EQ(level->m.gameScore, 2900);
  play("until state.Whiskit.clickLevelup == true within 20\ntap " + L +
       ".levelUp.btnNext\nexpect exists **.@Tutorial_Whiskit\n"
       "expect not console contains \"Frame label\"");

  Whiskit::currentLevel = 2;
  Whiskit::currentTime = 300;
  Whiskit::clickLevelup = false;
  root->startGame();
  level = dynamic_cast<Step1_Whiskit*>(root->container->step.get());
  ASSERT_TRUE(level);
  rt().random().seed(2);
  const std::vector<std::string> second = playThrough();
  EXPECT_EQ(level->m.gameScore, 2900);
  EXPECT_NE(first, second);
  for (const auto& order : {first, second}) {
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"h_dairysec", "h_foodsec", "h_utensilsec"}));
  }
  play("expect not console contains \"Frame label\"");
}

// The panel comes in 13 ticks after it starts; its buttons work once the
// stars have shown, 18, 23 or 29 ticks after the start by the rating.
TEST_F(WhiskitLevel2, PanelTimingBonusAndRatingBySecondsLeft) {
  struct Case {
    int secondsLeft;
    int bonus;
    double star;
    int buttonsAfter;
  };
  for (const Case& c : {Case{31, 155, 1, 29}, Case{30, 150, 2, 23}, Case{16, 80, 2, 23},
                        Case{15, 75, 3, 18}, Case{0, 0, 3, 18}}) {
    SCOPED_TRACE(c.secondsLeft);
    Whiskit::clickLevelup = false;
    const int starsBefore = Whiskit::starCount;
    levelUpWith(c.secondsLeft);
    EXPECT_EQ(level->m.bonusScore, c.bonus);
    EXPECT_EQ(Whiskit::star, c.star);
    EXPECT_EQ(Whiskit::starCount, starsBefore + static_cast<int>(c.star));
    play("expect " + L + ".levelUp.scoreBox.levelScore.text == \"3600\"\nexpect " + L +
         ".levelUp.scoreBox.bonusScore.text == \"" + std::to_string(c.bonus) +
         "\"\nexpect sound.Whiskit.SOUND_LEVELUP.playing == true\ntick 12\nexpect " + L +
         ".levelUp.label != \"end\"\ntick 1\nexpect " + L + ".levelUp.label == \"end\"\ntick " +
         std::to_string(c.buttonsAfter - 14) +
         "\nexpect state.Whiskit.clickLevelup == false\ntap " + L +
         ".levelUp.btnNext\nexpect exists " + L +
         "\ntick 1\nexpect state.Whiskit.clickLevelup == true");
    // A fresh level for the next case.
    Whiskit::currentLevel = 2;
    root->startGame();
    level = dynamic_cast<Step1_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
  }
}

TEST_F(WhiskitLevel2, NextStoresTheScoresAndOpensLevelThreesIntro) {
  levelUpWith(31);
  play(R"(
until state.Whiskit.clickLevelup == true within 30
tap **.@Step1_Whiskit.levelUp.btnNext
expect state.Whiskit.levelScore2 == 3055
expect state.Whiskit.totalScore2 == 3755
expect state.Whiskit.currentLevel == 3
expect **.@Tutorial_Whiskit.frame == 3
expect sound.Whiskit.MUSIC_INGAME2.playing == true
expect not exists **.@Container_Whiskit
)");
}

TEST_F(WhiskitLevel2, ReplayStartsLevelOneAgainKeepingTheStars) {
  levelUpWith(31);
  play(R"(
until state.Whiskit.clickLevelup == true within 30
tap **.@Step1_Whiskit.levelUp.btnReplay
tick 1
expect exists **.@Step5_Whiskit
expect **.@Step5_Whiskit.txtTime.text == "07:00"
expect sound.Whiskit.MUSIC_INGAME4.playing == true
expect state.Whiskit.starCount == 1
expect state.Whiskit.clickLevelup == false
expect state.Whiskit.levelScore2 == 0
)");
}

TEST_F(WhiskitLevel2, HomeShowsTheTitleWithScoresAndStarsAtZero) {
  levelUpWith(20);
  play(R"(
until state.Whiskit.clickLevelup == true within 30
tap **.@Step1_Whiskit.levelUp.btnHome
expect exists **.@Welcome_Whiskit
expect not exists **.@Container_Whiskit
expect state.Whiskit.currentLevel == 1
expect state.Whiskit.starCount == 0
expect state.Whiskit.totalScore1 == 0
expect state.Whiskit.clickLevelup == false
)");
}

// The clock at 0 before the car has left loses the level: the lose screen
// counts level 1's total and level 2's own points.
TEST_F(WhiskitLevel2, TheClockRunningOutLosesWithLevelOnesTotalAndItsOwnPoints) {
  level->gotoAndStop(5);
  level->m.gameScore = 500;
  level->m.levelTime = 1;
  level->m.tempTime = 24;
  play(R"(
tick 1
expect exists **.@YouLose_Whiskit
expect not exists **.@Container_Whiskit
expect state.Whiskit.levelScore2 == 500
expect state.Whiskit.totalScore2 == 1200
expect state.Whiskit.finalScore == 1200
expect not console contains "Missing "
)");
}

// The clock at 0 while the car drives home wins: one panel, no bonus, the
// weakest rating added once, though the car's clip asks for the level-up too.
TEST_F(WhiskitLevel2, TheClockRunningOutWithTheCarLeavingOpensThePanelOnce) {
  level->gotoAndStop("end");
  level->m.gameScore = 2900;
  level->m.clip("car")->gotoAndStop("gohome");
  level->m.levelTime = 1;
  level->m.tempTime = 24;
  play(R"(
tick 1
expect exists **.@Step1_Whiskit.levelUp
expect **.@Step1_Whiskit.levelUp.frame == 2
expect state.Whiskit.star == 3
expect state.Whiskit.starCount == 3
expect **.@Step1_Whiskit.levelUp.scoreBox.bonusScore.text == "0"
tick 12
expect **.@Step1_Whiskit.levelUp.label != "end"
tick 1
expect **.@Step1_Whiskit.levelUp.label == "end"
expect state.Whiskit.starCount == 3
expect not exists **.@YouLose_Whiskit
)");
  EXPECT_EQ(level->m.bonusScore, 0);
}

TEST_F(WhiskitLevel2, PauseIsRefusedOnceTheCarHasLeftAndWhileACopyIsCarried) {
  Whiskit::startPause = true;
  level->gotoAndStop(5);
  // The book carried: the pause button takes no taps, the tap reaches what
  // lies below, and the book flies home.
  const int bar = level->m.clip("gameBar")->currentFrame();
  play(
      "tick 1\ntap " + L + ".drag_book\ntick 1\ntap " + L +
      ".btnPause\nexpect state.Whiskit.Paused == false\nexpect sound.Whiskit.SOUND_DROP.playing == "
      "true\nuntil " +
      L + ".drag_book.frame == 1 within 40");
  // No demand was pending: the wrong drop cost nothing.
  EXPECT_EQ(level->m.clip("gameBar")->currentFrame(), bar);
  EXPECT_EQ(level->m.clip("tovi2")->currentLabel(), "lookleft");
  level->m.levelup = true;
  play("tick 1\ntap " + L + ".btnPause\nexpect state.Whiskit.Paused == false\nexpect " + L +
       ".btnPause.frame == 1");
}

// A wrong drop on the shopping floor, with Tovi's request out, asks nothing
// of the close-up's Tovi, who stands only in an open close-up.
TEST_F(WhiskitLevel2, AWrongDropOnTheFloorAsksNothingOfTheCloseUpsTovi) {
  play("tick 3");  // the car has come, as it does before Tovi reaches the mall
  level->gotoAndStop(5);
  level->m.toviHintCalled = true;
  play("tick 1\ntap " + L + ".drag_book\ntick 1\ntap " + L + ".btnPause\nuntil " + L +
       ".drag_book.frame == 1 within 40\nexpect not console contains \"Missing \"");
}

// The shopping floor with the close-up `zoom` open and its list at "end".
class WhiskitCloseUps : public WhiskitLevel2 {
 protected:
  void open(const std::string& zoom) {
    level->gotoAndStop(5);
    level->m.clip("zoomScreen")->gotoAndStop(zoom);
    play("until " + Z + ".label == \"end\" within 20\ntick 1\nuntil " + L +
         ".chklist.label == \"end\" within 20");
  }
};

// Wrong drops in a close-up: Tovi answers "sayno", "wrong", "focus" and
// "sayno" again; the bar does not move.
TEST_F(WhiskitCloseUps, WrongDropsGetTheThreeAnswersInTurnAndCostNothing) {
  open("utensilsec");
  const int bar = level->m.clip("gameBar")->currentFrame();
  for (const char* answer : {"sayno", "wrong", "focus", "sayno"}) {
    SCOPED_TRACE(answer);
    play("tap " + Z + ".inpanel.spoon1\nmove 700 100\ntick 1\ntapAt 700 100\nexpect " + Z +
         ".zoomtovi.label == \"" + answer +
         "\"\nexpect sound.Whiskit.SOUND_DROP.playing == true\n"
         "until " +
         Z + ".zoomtovi.label == \"normal\" within 30\nuntil " + Z +
         ".inpanel.spoon1.frame == 1 within 30\ntick 1");
  }
  EXPECT_EQ(level->m.clip("gameBar")->currentFrame(), bar);
  EXPECT_EQ(level->m.gameScore, 0);
}

// The milk on the dairy shelf is never on the list: carried to the trolley
// it flies back, and nothing looks for it in the trolley.
TEST_F(WhiskitCloseUps, TheMilkIsNoItemOfTheTrolley) {
  play("tick 3");  // the car has come, as it does before Tovi reaches the mall
  open("dairysec");
  const std::string D = Z + ".inpanel.";
  play("tap " + D + "door1\nuntil " + D + "door1.label == \"opendoor\" within 10\n" +
       intoTrolley("milk1") + "until " + D +
       "milk1.frame == 1 within 40\nexpect not console contains \"Missing \"");
}

// A second cheddar flies back and counts nothing; the doors open one at a
// time, and the third dairy item shuts both.
TEST_F(WhiskitCloseUps, DairyDoorsAndASecondCheddar) {
  open("dairysec");
  const std::string D = Z + ".inpanel.";
  play("tap " + D + "door1\nuntil " + D + "door1.label == \"opendoor\" within 10\ntap " + D +
       "door2\ntick 5\nexpect " + D + "door2.frame == 1\n" + intoTrolley("cheddar1") + "expect " +
       Z + ".zoomtrolly.tr_cheddar.visible == true\nexpect " + L +
       ".chklist.inchk.chk_cheddar.frame == 2\nuntil " + Z +
       ".zoomtovi.label == \"normal\" within 100\n" + intoTrolley("cheddar2") + "tick 30\nexpect " +
       D + "cheddar2.frame == 1\n");
  EXPECT_EQ(level->m.gameScore, 100);
  // The open door, tapped, slides shut without a sound; then the other opens.
  play("tap " + D + "door1\nuntil " + D + "door1.frame == 1 within 10\ntap " + D + "door2\nuntil " +
       D + "door2.label == \"opendoor\" within 10\ntap " + D + "door2\nuntil " + D +
       "door2.frame == 1 within 10\ntap " + D + "door1\nuntil " + D +
       "door1.label == \"opendoor\" within 10\n" + intoTrolley("ham1") + "until " + Z +
       ".zoomtovi.label == \"normal\" within 100\n" + intoTrolley("butter1") + "expect " + D +
       "door1.frame == 1\nexpect " + D +
       "door2.frame == 1\nexpect sound.Whiskit.SOUND_SLIDE.playing == true");
  EXPECT_FALSE(level->openDoor);
  EXPECT_EQ(level->m.gameScore, 300);
}

// Shelf items fly back to their fixed places: a strawberry to (380, 340),
// bread 4 to (425, 225).
TEST_F(WhiskitCloseUps, ShelfItemsFlyBackToTheirPlaces) {
  const std::vector<std::tuple<std::string, std::string, double, double>> cases = {
      {"fruitsec", "strawberry1", 380, 340}, {"foodsec", "bread4", 425, 225}};
  for (const auto& [zoom, item, x, y] : cases) {
    SCOPED_TRACE(item);
    open(zoom);
    play("tap " + Z + ".inpanel." + item + "\nmove 700 100\ntick 1\ntapAt 700 100");
    ASSERT_TRUE(level->m.t1);
    EXPECT_EQ(level->m.t1->finish(), x);
    EXPECT_EQ(level->m.t2->finish(), y);
    play("until " + Z + ".inpanel." + item + ".frame == 1 within 40\ntick 1\nexpect " + L +
         ".Dobject.x == -700");
  }
}

}  // namespace
