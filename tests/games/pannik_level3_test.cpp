// The table-setting level played headless through the document class: taps
// go through the real hit test, requests come from the seeded random source.

#include <gtest/gtest.h>

#include <string>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step3_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"
#include "pannik_level_fixture.h"

namespace {

using pannik::Pannik;
using pannik::Step3_Pannik;
using SC = pannik::SoundController_Pannik;

// Builds on the level fixture and, having no SetUp of its own, leaves each test to call
// startLevel3 first. untilRequest waits for a request key, untilBubbleOpen for the bubble that
// shows it, and answer serves it. Loops test level() as well, because it turns null once a
// time-out has taken the level away.
class PannikLevel3 : public pannik_levels_test::PannikLevelFixture<Step3_Pannik> {
 protected:
  void startLevel3() { startLevel(3); }

  engine::MovieClip& clip(const std::string& name) const {
    auto c = level()->child<engine::MovieClip>(name);
    EXPECT_TRUE(c) << name;
    return *c;
  }
  void tap(const engine::DisplayObject& o) { tapCentre(o); }
  void tap(const std::string& name) { tap(clip(name)); }
  // Treats and the bib are dropped on the baby's "hit" child, so the tap goes to that area's
  // centre rather than to the centre of the whole clip.
  void tapBaby() { tap(*clip("baby").getChildByName("hit")); }
  // Ticks until the baby's bubble has opened on a request.
  void untilBubbleOpen() {
    // The limit of 400 ticks turns a bubble that stays shut into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 400 && level() && clip("bubble").currentLabel() != "canAct"; ++i)
      rt_.tick();
    ASSERT_EQ(clip("bubble").currentLabel(), "canAct");
  }
  // Returns at once if a request is already set. It does not wait for the bubble, which opens
  // later.
  void untilRequest() {
    for (int i = 0; i < 400 && level() && level()->nextAction.empty(); ++i) rt_.tick();
  }
  // Answers the open request with the right object at the right place.
  void answer() {
    const std::string key = level()->nextAction;
    // Drops the three characters of "fr_", so "fr_bottle" gives "bottle": the clip to pick up,
    // whose place on the table is "Rbottle".
    const std::string kind = key.substr(3);
    // These go on the baby, which accepts them only while the bubble is open. Table items need no
    // such wait.
    if (kind == "lolly" || kind == "teddy" || kind == "bib") {
      untilBubbleOpen();
      tap(kind);
      tapBaby();
    } else if (kind == "spoon1" || kind == "spoon2") {
      tap(kind);
      // A spoon has its bowl's place as its target: "fr_spoon1" is picked up as "spoon1" and
      // dropped on "Rpuree1".
      tap(kind == "spoon1" ? "Rpuree1" : "Rpuree2");
    } else {
      tap(kind);
      tap("R" + kind);
    }
  }
  // Plays requests until the level has reached its level-up panel.
  std::vector<std::string> playToTheBib() {
    // Keeps the requests in the order asked, so that a test can check both their number and their
    // positions.
    std::vector<std::string> asked;
    while (level() && !level()->levelPop) {
      untilRequest();
      // Copied before answering, because the wait below compares the level's current request with
      // this one to see when it has moved on.
      const std::string key = level()->nextAction;
      asked.push_back(key);
      answer();
      // Treat reactions and holds: wait until the next request is asked.
      for (int i = 0; i < 400 && level() && level()->nextAction == key && !level()->levelPop; ++i)
        rt_.tick();
      // Stops after the thirteenth request. A full play asks nine, so a level that keeps asking
      // still ends and fails on the count.
      if (asked.size() > 12) break;
    }
    return asked;
  }
};

TEST_F(PannikLevel3, StartsWithItsClockAndATableItemRequest) {
  startLevel3();
  EXPECT_EQ(level()->child<engine::TextField>("txtTime")->text(), "02:30");
  EXPECT_EQ(clip("steps").currentFrame(), 5);
  for (const char* place : {"Rpuree1", "Rpuree2", "RwipeBox", "Rbottle"})
    EXPECT_FALSE(clip(place).visible()) << place;
  // 29 quiet ticks and then one more pin the first request to tick 30 exactly.
  rt_.ticks(29);
  EXPECT_EQ(level()->nextAction, "");
  rt_.tick();
  const std::string first = level()->nextAction;
  EXPECT_TRUE(first == "fr_puree1" || first == "fr_puree2" || first == "fr_wipeBox" ||
              first == "fr_bottle")
      << first;
  rt_.ticks(20);
  EXPECT_EQ(clip("bubble").child<engine::MovieClip>("hint")->currentLabel(), first);
}

TEST_F(PannikLevel3, FullPlayScoresEightHundredPlusFivePerSecondAndLeadsToLevel4) {
  startLevel3();
  const auto asked = playToTheBib();
  // Nine requests: two table items, a treat, three table items, the other treat, one table item
  // and the bib.
  ASSERT_EQ(asked.size(), 9u);
  EXPECT_TRUE(asked[2] == "fr_lolly" || asked[2] == "fr_teddy") << asked[2];
  EXPECT_TRUE(asked[6] == "fr_lolly" || asked[6] == "fr_teddy") << asked[6];
  EXPECT_NE(asked[2], asked[6]);
  EXPECT_EQ(asked[8], "fr_bib");
  ASSERT_TRUE(level()->levelPop);
  EXPECT_TRUE(level()->endGame);
  EXPECT_TRUE(Pannik::isLevelUp);
  // 800 is eight requests at 100 points, so the bib itself adds nothing.
  EXPECT_EQ(Pannik::levelScore3, 800);
  // Five points per second left: with 100 seconds on the clock the bonus would be 500 and the
  // total 1300.
  EXPECT_EQ(Pannik::bonusScore3, level()->levelTime * 5);
  EXPECT_EQ(Pannik::totalScore3, 800 + level()->levelTime * 5);
  EXPECT_EQ(Pannik::starCount, 1);
  EXPECT_EQ(clip("gameBar").currentFrame(), 100);
  // Next counts once the panel has stopped on its last frame.
  auto next = [&] { return clip("levelUp").getChildByName("btnNext"); };
  rt_.ticks(20);
  ASSERT_TRUE(next());
  tap(*next());
  EXPECT_EQ(Pannik::currentLevel, 4);
  EXPECT_FALSE(Pannik::isLevelUp);
  // The parent is checked too, since a tutorial object that merely exists need not be on display.
  EXPECT_TRUE(game->tutorial && game->tutorial->parent() == game.get());
}

TEST_F(PannikLevel3, CarryingTheRequestedItemShowsItsGhostAndAFlyBackHidesIt) {
  startLevel3();
  untilRequest();
  const std::string kind = level()->nextAction.substr(3);
  engine::MovieClip& place = clip("R" + kind);
  // Some other item shows no ghost.
  const std::string other = kind == "bottle" ? "wipeBox" : "bottle";
  tap(other);
  EXPECT_FALSE(clip("R" + other).visible());
  tapAt(400, 200);  // a wrong drop
  rt_.ticks(30);
  // The copy must be gone before the next pick, because taps during a fly-back are ignored.
  EXPECT_EQ(level()->dragObject, nullptr);
  tap(kind);
  EXPECT_TRUE(place.visible());
  EXPECT_DOUBLE_EQ(place.alpha(), 0.4);
  tapAt(400, 200);
  rt_.ticks(30);
  EXPECT_FALSE(place.visible());
  EXPECT_TRUE(clip(kind).visible());
  // Dropped on its place, even before the bubble has opened, it is set.
  tap(kind);
  tap(place);
  // Full opacity tells a set item from the 0.4 ghost shown while it is carried.
  EXPECT_DOUBLE_EQ(place.alpha(), 1);
  EXPECT_EQ(level()->gameScore, 100);
  EXPECT_EQ(level()->orderCount, 1);
}

TEST_F(PannikLevel3, WrongDropCostsBarAndLadderOnlyWhileNotWaiting) {
  startLevel3();
  untilRequest();
  // Starts the bar high enough to show the whole cost of a wrong drop: 10 - 3 = 7.
  clip("gameBar").gotoAndStop(10);
  tap("pan");
  tapAt(400, 200);
  EXPECT_EQ(clip("gameBar").currentFrame(), 7);
  EXPECT_EQ(clip("baby").currentLabel(), "tense");
  // Taps during the fly-back are ignored.
  tap("bottle");
  EXPECT_EQ(level()->dragObject->name(), "Dpan");
  rt_.ticks(30);
  // While a reaction holds the level, a wrong drop only flies back.
  level()->isWaiting = true;
  tap("pan");
  tapAt(400, 200);
  EXPECT_EQ(clip("gameBar").currentFrame(), 7);
  EXPECT_EQ(clip("baby").currentLabel(), "tense");
  rt_.ticks(30);
  // The bar never goes below frame 1.
  level()->isWaiting = false;
  // From frame 2 a cost of 3 would give -1, so the bar stops at 1.
  clip("gameBar").gotoAndStop(2);
  tap("pan");
  tapAt(400, 200);
  EXPECT_EQ(clip("gameBar").currentFrame(), 1);
  // The second drop that counts moves the face on from "tense" to "sobbing"; the one made while
  // waiting left it alone.
  EXPECT_EQ(clip("baby").currentLabel(), "sobbing");
}

TEST_F(PannikLevel3, TreatOnTheBabyWaitsForTheOpenBubbleAndTeddyLoopsUntilItsThirdPass) {
  startLevel3();
  untilRequest();
  // Sets the request by hand, so the test does not depend on which one the random source picks.
  level()->nextAction = "fr_teddy";
  level()->showBubble = true;
  tap("teddy");
  tapBaby();  // the bubble has not opened: a wrong drop
  EXPECT_EQ(clip("baby").currentLabel(), "tense");
  rt_.ticks(30);
  untilBubbleOpen();
  // Clears the "tense" face left by the wrong drop, so the labels checked next come from the
  // treat.
  clip("baby").gotoAndStop("normal");
  tap("teddy");
  tapBaby();
  EXPECT_EQ(clip("baby").currentLabel(), "teddyAnim");
  EXPECT_TRUE(level()->isWaiting);
  // The points come only when the third pass ends, not when the teddy is dropped.
  EXPECT_EQ(level()->gameScore, 0);
  EXPECT_TRUE(Pannik::soundController->sounds[SC::SOUND_TEDDY]->_channel != nullptr);
  for (int i = 0; i < 200 && clip("baby").currentLabel() == "teddyAnim"; ++i) rt_.tick();
  EXPECT_EQ(level()->teddyCnt, 3);
  EXPECT_EQ(clip("baby").currentLabel(), "laugh");
  EXPECT_EQ(level()->gameScore, 100);
  EXPECT_TRUE(clip("teddy").visible());
  EXPECT_TRUE(Pannik::soundController->sounds[SC::SOUND_TEDDY]->_channel == nullptr);
  rt_.ticks(80);
  EXPECT_EQ(clip("baby").currentLabel(), "normal");
  EXPECT_FALSE(level()->isWaiting);
  EXPECT_NE(level()->nextAction, "fr_teddy");
}

TEST_F(PannikLevel3, TimeOutDuringTheFinalLaughLosesTheLevel) {
  startLevel3();
  // orderCount counts table items, not treats, so six means that only the bib is left.
  while (level() && level()->orderCount < 6) {
    untilRequest();
    const std::string key = level()->nextAction;
    answer();
    for (int i = 0; i < 400 && level() && level()->nextAction == key; ++i) rt_.tick();
  }
  ASSERT_EQ(level()->nextAction, "fr_bib");
  // Waits before the clock is cut to its last second; afterwards the wait itself would use that
  // second up.
  untilBubbleOpen();
  level()->levelTime = 1;
  level()->tempTime = 0;
  tap("bib");
  tapBaby();
  ASSERT_EQ(clip("baby").currentLabel(), "endLaugh");
  // Once the bib is on, the pause button takes no taps.
  tap("btnPause");
  EXPECT_FALSE(Pannik::Paused);
  // Read now because the level is gone after the ticks below. The total must equal this score,
  // with no bonus.
  const int score = level()->gameScore;
  rt_.ticks(40);
  EXPECT_EQ(level(), nullptr);
  EXPECT_TRUE(game->youLose && game->youLose->parent() == game.get());
  EXPECT_EQ(Pannik::totalScore3, score);
  EXPECT_EQ(Pannik::starCount, 0);
}

TEST_F(PannikLevel3, PauseStopsTheClockAndLadderButNotTheFirstRequest) {
  startLevel3();
  tap("btnPause");
  ASSERT_TRUE(Pannik::Paused);
  rt_.ticks(200);
  // 150 seconds is the full 02:30, so the clock has not moved in 200 paused ticks.
  EXPECT_EQ(level()->levelTime, 150);
  EXPECT_NE(level()->nextAction, "");
  EXPECT_EQ(clip("baby").currentLabel(), "normal");
  // The request was set during the pause, yet its bubble stays shut on frame 1.
  EXPECT_EQ(clip("bubble").currentFrame(), 1);
}

TEST_F(PannikLevel3, HoverTipsOfTheBowlsAreCrossed) {
  startLevel3();
  // Bounds are taken in stage coordinates, as the pointer uses them; 5 pixels in from the corner
  // lands on the bowl.
  const engine::Rectangle b = clip("puree1").getBounds(&rt_.stage());
  rt_.pointer().move(b.x + 5, b.y + 5);
  EXPECT_EQ(clip("tool").currentLabel(), "puree2");
  EXPECT_EQ(clip("tool").x(), 260);
  EXPECT_EQ(clip("tool").y(), 136);
  rt_.pointer().move(400, 200);
  EXPECT_EQ(clip("tool").x(), -500);
}

}  // namespace
