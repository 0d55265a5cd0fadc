// Level 3, baking, started directly and played by taps through the real hit
// tests: its opening, the whole run to its level-up panel with the keypad and
// the passes, the wrong drops, the time-outs and the panel's Replay.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/library/SymbolLibrary.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/clips/Rigs.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/Step2_Whiskit.h"
#include "whiskit_fixture.h"

namespace {

using whiskit::Whiskit;

const std::string L = "**.@Step2_Whiskit.";

// Script lines: wait for the demand `key` to open.
std::string demand(const std::string& key, int within = 600) {
  return "until " + L + "hint.hint.label == \"" + key + "\" within " + std::to_string(within) +
         "\nuntil " + L + "hint.visible == true within 10\nuntil " + L +
         "hint.label == \"end\" within 10\n";
}
// Pick up what a tap on `from` gives and drop it on `to` (paths below the level).
std::string carry(const std::string& from, const std::string& to) {
  return "tap " + L + from + "\nmove " + L + to + "\ntick 1\ntap " + L + to + "\ntick 1\n";
}
// The same with a drop at a point (for drop places that are hidden).
std::string carryTo(const std::string& from, int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "tap " + L + from + "\nmove " + at + "\ntick 1\ntapAt " + at + "\ntick 1\n";
}
std::string tapAtPoint(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\ntick 1\ntapAt " + at + "\n";
}
// The score as shown on the next tick.
std::string score(int points) {
  return "tick 1\nexpect " + L + "scoreText.text == \"" + std::to_string(points) + "\"\n";
}
// The centre of bread slice `n` (1 to 4) on the stage.
int sliceX(int n) {
  return 51 + 36 * (n - 1);
}
constexpr int kSliceY = 285;

class WhiskitLevel3 : public WhiskitGame {
 protected:
  void SetUp() override {
    WhiskitGame::SetUp();
    Whiskit::currentLevel = 3;
    root->startGame();
    level = dynamic_cast<whiskit::Step2_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(level);
  }
  whiskit::Step2_Whiskit* level = nullptr;
};

TEST_F(WhiskitLevel3, OpensWithTheClockTheFirstDemandAndTheLadder) {
  play(R"(
expect **.@Step2_Whiskit.txtTime.text == "05:00"
expect **.@Step2_Whiskit.scoreText.text == "0"
tick 2
expect **.@Step2_Whiskit.hint.frame == 1
tick 1
expect **.@Step2_Whiskit.hint.frame == 2
expect **.@Step2_Whiskit.hint.visible == true
tick 1
expect **.@Step2_Whiskit.hint.label == "end"
expect **.@Step2_Whiskit.hint.hint.label == "h_clicktovi"
expect **.@Step2_Whiskit.hint.x == 240
expect **.@Step2_Whiskit.hint.y == 150
tick 20
expect **.@Step2_Whiskit.txtTime.text == "05:00"
tick 1
expect **.@Step2_Whiskit.txtTime.text == "04:59"
tick 38
expect **.@Step2_Whiskit.tovi1.label == "normal"
tick 1
expect **.@Step2_Whiskit.tovi1.label == "watch"
expect sound.Whiskit.SOUND_WATCH.playing == true
tick 60
expect **.@Step2_Whiskit.tovi1.label == "tense"
)");
}

// The whole level by taps, with the checks a player would see on the way.
TEST_F(WhiskitLevel3, PlaysThroughToItsPanelAndTheNextIntro) {
  std::string s;
  // A. Toast slices.
  s += demand("h_clicktovi", 10);
  s += "tap " + L + "tovi1.tovihit\n" + score(100);
  s += "expect " + L + "tovi1.label == \"cooktalk\"\n";
  // The panel in, its demand not yet open: a wrong drop flies home at no cost.
  s += "until " + L + "panel.frame == 5 within 200\nexpect " + L + "gameBar.frame == 3\ntap " + L +
       "panel.inpanel.panelObj2\nexpect " + L + "Dobject.label == \"drag_bread\"\n" +
       tapAtPoint(700, 120) + "expect sound.Whiskit.SOUND_DROP.playing == true\nexpect " + L +
       "tovi1.label == \"normal\"\nexpect " + L + "gameBar.frame == 3\nuntil " + L +
       "Dobject.x == -700 within 40\nexpect " + L + "panel.inpanel.panelObj2.frame == 3\ntick 1\n";
  s += demand("h_sheet");
  s += "expect " + L + "panel.inpanel.panelObj1.label == \"sheet\"\n";
  // A wrong drop with the demand pending: Tovi tenses, the sheet flies to its slot.
  s += "tap " + L + "panel.inpanel.panelObj1\nexpect " + L + "Dobject.label == \"drag_sheet\"\n";
  s += "expect " + L + "panel.inpanel.panelObj1.frame == 2\n";
  s += tapAtPoint(700, 120);
  s += "expect sound.Whiskit.SOUND_DROP.playing == true\nexpect " + L +
       "tovi1.label == \"tense\"\nexpect " + L + "gameBar.frame == 1\n";
  s += "until " + L + "Dobject.x == -700 within 40\nexpect " + L +
       "panel.inpanel.panelObj1.frame == 1\n" + score(100);
  s += carryTo("panel.inpanel.panelObj1", 105, 275) + score(200);
  s += "expect " + L + "sheet.visible == true\n";
  s += demand("h_bread") + carry("panel.inpanel.panelObj2", "sheet") + score(300);
  // While Tovi says "nice" nothing is pending: the gloves dropped wrong fly
  // home without a cost.
  s += "expect " + L + "tovi1.label == \"nice\"\ntick 1\ntap " + L + "drag_gloves\nexpect " + L +
       "drag_gloves.frame == 2\n" + tapAtPoint(700, 120) + "expect " + L +
       "tovi1.label == \"nice\"\nexpect sound.Whiskit.SOUND_DROP.playing == true\n";
  s += "until " + L + "drag_gloves.frame == 1 within 40\n" + score(300);
  s += demand("h_butter") + carryTo("panel.inpanel.panelObj3", 75, 195) + score(400);
  s += demand("h_brush") + carryTo("panel.inpanel.panelObj4", 75, 195) + score(500);
  s += "until " + L + "Dbrush.frame == 2 within 30\n";
  for (int n = 1; n <= 4; ++n) {
    if (n == 3) {
      // The dry brush goes back to the butter, asked at once.
      s += "until " + L + "Dobject.label == \"drag_brush\" within 30\nexpect " + L +
           "hint.hint.label == \"h_brush1\"\nexpect " + L + "hint.label == \"end\"\n";
      s += tapAtPoint(75, 195) + score(100 * (n + 5));
      s += "until " + L + "butter.frame == 3 within 30\n";
    }
    if (n == 2) {
      // Over a buttered slice the brush does nothing.
      s += tapAtPoint(sliceX(1), kSliceY) + score(600);
    }
    s += tapAtPoint(sliceX(n), kSliceY);
    s += "expect " + L + "sheet.brdslice" + std::to_string(n) + ".frame == 2\n";
    s += "until " + L + "sheet.brdslice" + std::to_string(n) +
         ".label == \"withbutter\" within 30\n";
  }
  s += score(1000);
  s += demand("h_slicesheet") + carry("sheet", "tovi1.tovihit") + score(1100);
  // B. First bake.
  s += demand("h_askoven");
  s += "tap " + L + "tovi1.tovihit\nexpect " + L + "Dbaby.label == \"withtray\"\n";
  // Dropped beside the oven she stays on the pointer, without a cost.
  s += tapAtPoint(300, 120) + "expect " + L + "Dbaby.x > 0\nexpect " + L +
       "tovi1.label == \"blank\"\n" + score(1100);
  s += "move " + L + "droptovi2\ntick 1\ntap " + L + "droptovi2\ntick 1\n" + score(1200);
  s += demand("h_openoven");
  s += "expect " + L + "hint.x == 420\nexpect " + L + "hint.y == 120\n";
  s += "tap " + L + "ovenhit\n" + score(1300);
  s += "until " + L + "timer.label == \"end\" within 40\n";
  // Keys out of order do nothing.
  const std::string pad = L + "timer.intimer.";
  for (const char* key : {"six", "btnOn", "btnOff", "zero"})
    s += "tap " + pad + key + "\nexpect " + pad + "tempTxt.text == \"000\"\n";
  s += score(1300) + "expect sound.Whiskit.SOUND_KEYPRESS.playing == false\n";
  s += "tap " + pad + "one\nexpect " + pad + "tempTxt.text == \"1\"\n";
  s += "tap " + pad + "btnOn\ntap " + pad + "six\nexpect " + pad + "tempTxt.text == \"16\"\n";
  s += "tap " + pad + "btnOn\ntap " + pad + "zero\nexpect " + pad + "tempTxt.text == \"160\"\n";
  s += score(1600) + "tap " + pad + "btnOn\n" + score(1700);
  s += "expect " + L + "ovendoor.label == \"bake\"\nexpect " + L + "tovi2.label == \"laugh\"\n";
  s += "until " + L + "timer.frame == 7 within 20\nexpect " + L +
       "ovenbutton.tempTxt.text == \"160\"\nexpect " + L + "ovenbutton.btnOn.frame == 2\n";
  s += demand("h_asktable") + "tap " + L + "tovi2.tovihit\n" + "move " + L +
       "droptovi1\ntick 1\ntap " + L + "droptovi1\ntick 1\n" + score(1800);
  // C. Filling.
  s += demand("h_bowl") + carry("bowl", "bowl1") + score(1900);
  for (const char* item : {"corn", "cheese", "onion", "ham"}) {
    const int slot = std::string(item) == "corn"     ? 1
                     : std::string(item) == "cheese" ? 2
                     : std::string(item) == "onion"  ? 3
                                                     : 4;
    s += demand(std::string("h_") + item) +
         carry("panel.inpanel.panelObj" + std::to_string(slot), "tovi1.tovihit");
  }
  s += score(2300);
  for (int egg = 1; egg <= 3; ++egg) {
    // Each egg is asked for again once Tovi has broken the one before.
    if (egg > 1) s += "until " + L + "tovi1.label == \"normal\" within 40\n";
    s += demand("h_egg") + carry("panel.inpanel.panelObj1", "tovi1.tovihit");
    s += "expect " + L + "panel.inpanel.panelObj1.frame == " + std::to_string(9 + egg) + "\n";
  }
  s += score(2600);
  s += demand("h_whisk") + carry("panel.inpanel.panelObj2", "bowl1") + score(2700);
  s += "tap " + L + "hitbowl\ntap " + L + "hitbowl\n";
  s += "until " + L + "tovi1.label == \"nice\" within 40\n" + score(2800);
  s += demand("h_placebowl") + carry("bowl1", "bowl") + score(2900);
  // D. The first bake out; spooning.
  s += demand("h_gloves") + carry("drag_gloves", "tovi1.tovihit") + score(3000);
  s += demand("h_askoven1") + "tap " + L + "tovi1.tovihit\nmove " + L + "droptovi2\ntick 1\ntap " +
       L + "droptovi2\ntick 1\n";
  s += demand("h_openbakeoven") + "tap " + L + "ovenhit\n" + score(3200);
  s += demand("h_asktable1") + "tap " + L + "tovi2.tovihit\nmove " + L + "droptovi1\ntick 1\ntap " +
       L + "droptovi1\ntick 1\n" + score(3300);
  s += demand("h_bakesheet") + carry("pickgloves", "dropshit") + score(3400);
  s += "expect " + L + "sheet.brdslice1.label == \"bake\"\n";
  s += demand("h_spoon") + carry("drag_spoon", "bowl") + score(3500);
  for (int n = 1; n <= 4; ++n) {
    // The dip in the filling hands the full spoon over at its last frame.
    s += "until " + L + "bowl.inspoon.frame == 8 within 30\nexpect " + L + "Dspoon.frame == 1\n" +
         tapAtPoint(sliceX(n), kSliceY);
    s += "until " + L + "sheet.brdslice" + std::to_string(n) + ".label == \"withmix\" within 30\n";
    if (n < 4) s += "move " + L + "bowl\ntick 1\ntap " + L + "bowl\n";
  }
  s += score(4200);
  s += demand("h_foodsheet", 200) + carry("sheet", "tovi1.tovihit") + score(4300);
  // E. Second bake and serving.
  s += demand("h_askovenwithbakesheet") + "tap " + L + "tovi1.tovihit\nmove " + L +
       "droptovi2\ntick 1\ntap " + L + "droptovi2\ntick 1\n";
  s += demand("h_openoven1") + "tap " + L + "ovenhit\n" + score(4500);
  s += "until " + L + "timer.label == \"end\" within 120\n";
  s += "tap " + pad + "btnOff\n" + score(4600) + "expect " + pad + "tempTxt.text == \"000\"\n";
  s += "expect " + L + "ovenbutton.tempTxt.text == \"000\"\n";
  s += demand("h_openbakeoven1") + "tap " + L + "ovenhit\n" + score(4700);
  s += demand("h_asktable1") + "tap " + L + "tovi2.tovihit\nexpect " + L +
       "Dbaby.intray.label == \"finalfood\"\nmove " + L + "droptovi1\ntick 1\ntap " + L +
       "droptovi1\ntick 1\n";
  s += demand("h_bakefoodsheet") + carry("pickgloves", "dropshit") + score(4900);
  s += demand("h_removegloves") + carryTo("pickgloves", 435, 288) + score(5000);
  s += demand("h_mini") + carry("sheet", "plate") + score(5100);
  s += "until " + L + "tovi1.label == \"happy\" within 40\n";
  play(s);
  // The panel starts 15 ticks after "happy".
  play("tick 14\nexpect " + L + "levelUp.frame == 1\ntick 1\nexpect " + L + "levelUp.frame == 2");
  const int left = level->m.levelTime;
  ASSERT_GT(left, 30);
  play("tap " + L + "levelUp.btnNext\nexpect exists " + L + "levelUp\nuntil " + L +
       "levelUp.label == \"end\" within 20\nuntil state.Whiskit.clickLevelup == true within 30");
  play("expect " + L + "levelUp.scoreBox.levelScore.text == \"5100\"\nexpect " + L +
       "levelUp.scoreBox.bonusScore.text == \"" + std::to_string(8 * left) +
       "\"\nexpect state.Whiskit.star == 1\nexpect not console contains \"Frame label\"\n" +
       "tap " + L + "levelUp.btnNext\ntick 1\nexpect **.@Tutorial_Whiskit.frame == 4\n" +
       "expect state.Whiskit.currentLevel == 4\nexpect state.Whiskit.totalScore3 == " +
       std::to_string(5100 + 8 * left) + "\nexpect not exists **.@Container_Whiskit");
}

// The clock runs out after 7500 unpaused ticks without "happy": the lose
// screen, with the level's points so far in its total.
TEST_F(WhiskitLevel3, TheClockRunningOutLosesWithThePointsSoFar) {
  Whiskit::totalScore1 = 700;
  Whiskit::levelScore2 = 300;
  play(demand("h_clicktovi", 10) + "tap " + L + "tovi1.tovihit\ntick 1\ntap " + L +
       "btnPause\nexpect state.Whiskit.Paused == true\ntick 200\ntap "
       "**.@PauseScreen_Whiskit.btnPlay\nexpect state.Whiskit.Paused == false");
  // Five ticks before the pause and 7495 after it make 7500.
  play("tick 7494\nexpect exists " + L + "txtTime\nexpect " + L +
       "txtTime.text == \"00:01\"\ntick 1\nexpect exists **.@YouLose_Whiskit\n"
       "expect state.Whiskit.totalScore3 == 100\nexpect state.Whiskit.finalScore == 1100\n"
       "expect sound.Whiskit.MUSIC_GAMEOVER.playing == true");
}

// At 0 with "happy" on screen the level-up shows once, with no bonus and the
// worst rating, also when its end delay runs out in the same tick.
TEST_F(WhiskitLevel3, TheClockRunningOutWithHappyShowsOnePanel) {
  play("tick 5");
  level->m.clip("tovi1")->gotoAndStop("happy");
  level->m.levelTime = 1;
  level->m.tempTime = 23;
  level->m.timeCounter1 = 13;
  play("tick 2\nexpect " + L + "levelUp.frame == 2\nexpect " + L +
       "levelUp.scoreBox.bonusScore.text == \"0\"\nexpect state.Whiskit.star == 3\n"
       "expect state.Whiskit.starCount == 3\ntick 40\nexpect state.Whiskit.starCount == 3\n"
       "expect " +
       L + "levelUp.label == \"end\"\nexpect not exists **.@YouLose_Whiskit");
}

// Bonus and rating by the seconds left when "happy" ends the level.
TEST_F(WhiskitLevel3, BonusAndRatingBySecondsLeft) {
  const struct {
    int seconds;
    int bonus;
    int star;
  } cases[] = {{31, 248, 1}, {30, 240, 2}, {16, 128, 2}, {15, 120, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    Whiskit::currentLevel = 3;
    root->startLevel();
    play("tick 1");
    auto* l = dynamic_cast<whiskit::Step2_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(l);
    l->m.levelTime = c.seconds;
    l->m.tempTime = 0;
    l->m.clip("tovi1")->gotoAndStop("happy");
    play("tick 15\nexpect " + L + "levelUp.frame == 2\nexpect " + L +
         "levelUp.scoreBox.bonusScore.text == \"" + std::to_string(c.bonus) +
         "\"\nexpect state.Whiskit.star == " + std::to_string(c.star));
  }
}

// Replay restarts level 3 with its music, and each level-up adds its rating.
TEST_F(WhiskitLevel3, ReplayRestartsTheLevelAndAddsItsRatingAgain) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    auto* l = dynamic_cast<whiskit::Step2_Whiskit*>(root->container->step.get());
    ASSERT_TRUE(l);
    play("tick 1");
    l->m.clip("tovi1")->gotoAndStop("happy");
    play("until " + L + "levelUp.label == \"end\" within 40\ntap " + L +
         "levelUp.btnReplay\nexpect exists " + L + "levelUp\n" +
         "until state.Whiskit.clickLevelup == true within 30\nexpect state.Whiskit.starCount == " +
         std::to_string(round) + "\ntap " + L + "levelUp.btnReplay\ntick 1\nexpect " + L +
         "txtTime.text == \"05:00\"\nexpect sound.Whiskit.MUSIC_INGAME2.playing == true\n" +
         "expect state.Whiskit.currentLevel == 3\nexpect state.Whiskit.isReplayCalled == false");
  }
}

// The pointing hand for a demand: its frame, and the places the demand
// opens or hides.
TEST_F(WhiskitLevel3, TheHandPointsWhereEachDemandWants) {
  const struct {
    const char* demand;
    int hand;
    const char* check;  // a further line to hold ("" for none)
  } cases[] = {
      {"h_askoven", 4, ""},
      {"h_askovenwithbakesheet", 4, ""},
      {"h_openoven", 6, "ovenhit.visible == true"},
      {"h_openbakeoven1", 6, ""},
      {"h_asktable1", 7, ""},
      {"h_bowl", 1, "bowl1.frame == 2"},
      {"h_placebowl", 1, "bowl.frame == 2"},
      {"h_bakesheet", 1, "sheet.visible == false"},
      {"h_removegloves", 1, "drag_gloves.visible == false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.demand);
    level->m.resetHint();
    level->m.showHint(c.demand);
    std::string lines = "tick 4\nexpect " + L + "hint.label == \"end\"\nexpect " + L +
                        "hand.frame == " + std::to_string(c.hand) + "\n";
    if (*c.check) lines += "expect " + L + c.check + "\n";
    play(lines);
  }
  // The oven takes taps again with its demand; the gloves' place takes the
  // hand's tap.
  auto* oven = dynamic_cast<engine::Sprite*>(level->m.find("ovenhit"));
  auto* gloves = dynamic_cast<engine::Sprite*>(level->m.find("pickgloves"));
  ASSERT_TRUE(oven && gloves);
  EXPECT_TRUE(oven->mouseEnabled());
  EXPECT_TRUE(gloves->mouseEnabled());
  // Tovi carried to the oven and back: the hand at the drop places.
  level->m.resetHint();
  level->m.showHint("h_askoven");
  play("tick 4\ntap " + L + "tovi1.tovihit\nexpect " + L + "hand.frame == 5\nexpect " + L +
       "tovi1.label == \"blank\"");
}

// The sheet with its slices flown home after a wrong drop shows the slices as
// they were, and Tovi pays for the drop while the demand is pending.
TEST_F(WhiskitLevel3, TheSheetFlownHomeKeepsItsSlices) {
  level->m.find("sheet")->setVisible(true);
  level->m.clip("sheet")->gotoAndStop(2);
  for (int n = 1; n <= 4; ++n)
    level->m.clip("sheet.brdslice" + std::to_string(n))->gotoAndStop("withbutter");
  level->m.showHint("h_slicesheet");
  play("tick 4\ntap " + L + "sheet\nexpect " + L + "Dobject.label == \"drag_slicesheet\"\n" +
       "expect " + L + "sheet.frame == 3\n" + tapAtPoint(700, 120) + "expect " + L +
       "tovi1.label == \"tense\"\nuntil " + L + "Dobject.x == -700 within 40\nexpect " + L +
       "sheet.frame == 2\nexpect " + L + "sheet.brdslice1.label == \"withbutter\"\nexpect " + L +
       "sheet.brdslice4.label == \"withbutter\"");
}

// Tovi's laugh at the oven asks for the table after three passes; a count
// left at 2 by a laugh cut short calls back on the first pass.
TEST_F(WhiskitLevel3, TheOvenLaughCountsThreePassesFromWhereItStood) {
  const struct {
    int startCount;
    int passes;
  } cases[] = {{0, 3}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startCount);
    level->m.resetHint();
    level->m.clip("hint.hint")->gotoAndStop("h_clicktovi");
    level->laughCount = c.startCount;
    level->m.clip("tovi2")->gotoAndStop("laugh");
    // A pass of the 13-frame clip is 12 ticks: its test frame sends it back
    // to frame 1 within the tick.
    const int ticks = 12 * c.passes;
    play("tick " + std::to_string(ticks - 1) + "\nexpect " + L +
         "tovi2.label == \"laugh\"\ntick 1\n" + "expect " + L +
         "tovi2.label == \"normal\"\nexpect " + L + "hint.hint.label == \"h_asktable\"");
    EXPECT_EQ(level->laughCount, 0);
  }
}

// Each voice label of the level's two Tovi rigs stands on a frame that keeps
// that voice (the laugh on "laugh" and "happy", the tensed voice on the tense
// frames, and so on).
TEST(WhiskitLevel3Scene, RigLabelsStandOnFramesOfTheirKind) {
  const auto load = engine::SymbolLibrary::fromFile(std::string(TOVI_SOURCE_DIR) +
                                                    "/src/games/whiskit/library/level3.json");
  ASSERT_TRUE(load.ok());
  const auto kindOf = [](const std::string& label) -> char {
    if (label == "laugh" || label == "happy") return 'L';
    if (label == "clap") return 'C';
    if (label == "watch") return 'W';
    if (label == "tense" || label.rfind("Exptense", 0) == 0) return 'T';
    if (label == "sobbing" || label.rfind("Expsobbing", 0) == 0) return 'S';
    return 0;
  };
  for (const char* rig : {"Mc_QXstanding6_725", "Mc_Babystndstep6_775"}) {
    const auto symbol = load.library->find(rig);
    ASSERT_TRUE(symbol) << rig;
    const std::string_view kinds = whiskit::clips::rigKinds(rig);
    ASSERT_EQ(static_cast<int>(kinds.size()), symbol->frames) << rig;
    int voices = 0;
    for (const auto& label : symbol->labels) {
      const char kind = kindOf(label.name);
      if (!kind) continue;
      ++voices;
      EXPECT_EQ(kinds[static_cast<std::size_t>(label.frame - 1)], kind) << rig << " " << label.name;
      // An expression triple: its normal frame, then tense, then sobbing.
      if (label.name.rfind("Exptense", 0) == 0) {
        EXPECT_EQ(symbol->labelFrame("Expnormal" + label.name.substr(8)), label.frame - 1)
            << label.name;
      }
    }
    EXPECT_GE(voices, 9) << rig;
  }
}

// A symbol with two scripts would keep only one of them: every story clip is
// scripted once, whichever levels it serves.
TEST(WhiskitScripts, EveryClipIsScriptedOnce) {
  std::set<std::string> seen;
  for (const auto* scripts : {&whiskit::clips::level1Scripts(), &whiskit::clips::level2Scripts(),
                              &whiskit::clips::sharedScripts(), &whiskit::clips::level3Scripts()})
    for (const auto& script : *scripts)
      EXPECT_TRUE(seen.insert(std::string(script.symbol)).second) << script.symbol;
}

}  // namespace
