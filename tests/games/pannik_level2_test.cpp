// The cooking level of Pannik played headless: the pick stage, the whole
// recipe through the cooking clip, wrong drops and their fly-back, the
// holds, pause, the level-up and the lose path.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step2_Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "pannik_level_fixture.h"

namespace {

using pannik::Pannik;
using pannik::Step2_Pannik;
using SC = pannik::SoundController_Pannik;

// The cooking clip's last stop, where it calls levelDone.
constexpr int kLastStop = 415;

class PannikLevel2 : public pannik_levels_test::PannikLevelFixture<Step2_Pannik> {
 protected:
  PannikLevel2() : PannikLevelFixture(support::quietOptions(7)) {}

  // Starts level 2 the way the flow does: its tutorial, then the start.
  void SetUp() override { startLevel(2); }

  pannik::machinery::LevelMachinery& m() const { return level()->machinery(); }
  engine::MovieClip* cook() const { return level()->cookMc(); }
  engine::MovieClip* clip(const std::string& path) const { return m().clip(path); }
  std::string faceLabel() const { return level()->baby()->currentLabel(); }
  std::string cookLabel() const { return cook()->currentLabel(); }
  bool bubbleOpen() const { return m().canAct(); }

  // Taps an object of the level by its path below the level.
  void tap(const std::string& path) { play("tap **.@Step2_Pannik." + path + "\n"); }
  void tickUntil(const std::function<bool()>& done, int within) {
    for (int i = 0; i < within && !done(); ++i) rt_.tick();
    ASSERT_TRUE(done()) << "not reached within " << within << " ticks";
  }
  void waitForOpenBubble() {
    tickUntil([&] { return bubbleOpen(); }, 200);
  }

  // Serves the open request the right way; false when nothing can be done.
  bool serveRequest() {
    engine::MovieClip* c = cook();
    const std::string frameLabel = c->currentFrameLabel();
    if (!c->isPlaying() && (frameLabel == "hitBlender1" || frameLabel == "hitBlender2" ||
                            frameLabel == "hitSpatula")) {
      tap("cookMc.hitBowl");
      return true;
    }
    if (!bubbleOpen()) return false;
    const std::string key = m().nextAction;
    const std::string thing = key.substr(3);
    if (c->currentLabel() == "pick") {
      std::string hit = "hit" + thing;
      hit[3] = static_cast<char>(std::toupper(hit[3]));
      tap(thing);
      tap(hit);
      return true;
    }
    if (c->currentLabel() != key) return false;
    if (key == "fr_on" || key == "fr_off") {
      tap("cookMc.hitBowl");
    } else if (key == "fr_puree1") {
      tap("cookMc.Rpuree1");
      tap("bowl1");
    } else if (key == "fr_puree2") {
      tap("cookMc.Rpuree2");
      tap("bowl2");
    } else {
      const bool counterpart = thing == "apple" || thing == "juice" || thing == "blender";
      tap("cookMc." + (counterpart ? "R" + thing : thing));
      tap("cookMc.hitBowl");
    }
    return true;
  }

  // Plays the level from its start until the cooking clip's last stop.
  void playToTheLastStop(std::set<std::string>* requests = nullptr, int budget = 6000) {
    for (int i = 0; i < budget && cook()->currentFrame() != kLastStop; ++i) {
      if (requests && !m().nextAction.empty()) requests->insert(m().nextAction);
      if (!serveRequest()) rt_.tick();
    }
    ASSERT_EQ(cook()->currentFrame(), kLastStop)
        << "stuck on " << cookLabel() << " asking for " << m().nextAction;
  }
};

}  // namespace

TEST_F(PannikLevel2, StartsAtThreeMinutesAndAsksForAPickStageThingOnTick30) {
  EXPECT_EQ(m().text("txtTime")->text(), "03:00");
  EXPECT_EQ(clip("steps")->currentFrame(), 2);
  EXPECT_EQ(cookLabel(), "pick");
  for (const char* hidden :
       {"cookMc.Rblender", "cookMc.Rapple", "cookMc.Rjuice", "cookMc.Rbowl1", "bowl2"})
    EXPECT_FALSE(m().find(hidden)->visible()) << hidden;
  int ticks = 0;
  while (m().nextAction.empty() && ticks < 100) {
    rt_.tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 30);
  const std::set<std::string> firsts = {"fr_blender", "fr_bowl1", "fr_apple", "fr_juice"};
  EXPECT_TRUE(firsts.count(m().nextAction)) << m().nextAction;
  auto* bubble = m().find("bubble");
  if (m().nextAction == "fr_bowl1") {
    EXPECT_EQ(bubble->scaleX(), 1);
    EXPECT_DOUBLE_EQ(bubble->x(), 210.55);
  } else {
    EXPECT_EQ(bubble->scaleX(), -1);
    EXPECT_DOUBLE_EQ(bubble->x(), 590.05);
  }
  // The bubble starts to open 19 ticks later and rests open on frame 4.
  rt_.ticks(18);
  EXPECT_EQ(clip("bubble")->currentFrame(), 1);
  rt_.tick();
  EXPECT_GT(clip("bubble")->currentFrame(), 1);
  waitForOpenBubble();
  EXPECT_EQ(clip("bubble")->currentFrame(), 4);
  EXPECT_EQ(clip("bubble.hint")->currentLabel(), m().nextAction);
}

// The four things come once each in a random order; the requested one shows
// its ghost while carried; a drop before the bubble has opened is a wrong
// drop; the fourth placement starts the clap hold, after which the recipe
// asks for the apple from the left.
TEST_F(PannikLevel2, PickStagePlacesFourThingsThenClapsAndAsksForTheApple) {
  tickUntil([&] { return !m().nextAction.empty(); }, 40);
  const std::string first = m().nextAction.substr(3);
  // Dropped on its area before the bubble has opened: a wrong drop.
  clip("gameBar")->gotoAndStop(10);
  tap(first);
  EXPECT_EQ(m().dragObject->name(), "D" + first);
  EXPECT_DOUBLE_EQ(m().find("cookMc.R" + first)->alpha(), 0.4);
  EXPECT_TRUE(m().find("cookMc.R" + first)->visible());
  std::string hit = "hit" + first;
  hit[3] = static_cast<char>(std::toupper(hit[3]));
  tap(hit);
  EXPECT_EQ(clip("gameBar")->currentFrame(), 7);
  EXPECT_EQ(faceLabel(), "tense");
  EXPECT_EQ(m().gameScore, 0);
  rt_.ticks(30);  // the fly-back is over
  EXPECT_FALSE(m().dragObject);
  EXPECT_TRUE(m().find(first)->visible());
  EXPECT_FALSE(m().find("cookMc.R" + first)->visible());

  std::set<std::string> asked;
  for (int placed = 0; placed < 4; ++placed) {
    waitForOpenBubble();
    asked.insert(m().nextAction);
    ASSERT_TRUE(serveRequest());
    EXPECT_EQ(m().gameScore, 100 * (placed + 1));
  }
  EXPECT_EQ(asked, (std::set<std::string>{"fr_blender", "fr_bowl1", "fr_apple", "fr_juice"}));
  for (const char* thing : {"blender", "bowl1", "apple", "juice"}) {
    EXPECT_DOUBLE_EQ(m().find(std::string("cookMc.R") + thing)->alpha(), 1) << thing;
    std::string area = std::string("hit") + thing;
    area[3] = static_cast<char>(std::toupper(area[3]));
    EXPECT_EQ(m().find(area)->x(), -700) << area;
  }
  EXPECT_EQ(faceLabel(), "clap");
  EXPECT_EQ(cookLabel(), "fr_apple");
  EXPECT_FALSE(level()->canDrag);
  rt_.ticks(49);
  EXPECT_EQ(faceLabel(), "clap");
  rt_.tick();
  EXPECT_EQ(faceLabel(), "normal");
  EXPECT_TRUE(level()->canDrag);
  EXPECT_EQ(m().nextAction, "fr_apple");
  EXPECT_EQ(clip("steps")->currentFrame(), 3);
  EXPECT_EQ(m().find("bubble")->scaleX(), 1);
  EXPECT_DOUBLE_EQ(m().find("bubble")->x(), 210.55);
}

// The whole request table: 22 successes of 100, the cooking minutes, the
// final hold, the level-up with its figures and the way on to level 3.
TEST_F(PannikLevel2, TheWholeRecipeScores2200AndLeadsToLevel3) {
  std::set<std::string> requests;
  playToTheLastStop(&requests);
  EXPECT_EQ(requests, (std::set<std::string>{"fr_blender", "fr_bowl1", "fr_apple", "fr_juice",
                                             "fr_puree1", "fr_on", "fr_potato", "fr_carrot",
                                             "fr_pumpkin", "fr_off", "fr_milk", "fr_butter",
                                             "fr_pepper", "fr_salt", "fr_spatula", "fr_puree2"}));
  EXPECT_EQ(m().gameScore, 2200);
  EXPECT_EQ(m().text("cookMc.timerText")->text(), "Cook for 16 minutes");
  EXPECT_EQ(level()->waitCnt, 16);
  EXPECT_EQ(clip("gameBar")->currentFrame(), 100);
  EXPECT_EQ(faceLabel(), "finalClap");
  EXPECT_TRUE(m().rejectTool);
  EXPECT_FALSE(dynamic_cast<engine::InteractiveObject*>(m().find("btnPause"))->mouseEnabled());
  EXPECT_DOUBLE_EQ(m().find("bowl1")->alpha(), 1);
  EXPECT_DOUBLE_EQ(m().find("bowl2")->alpha(), 1);

  const int secondsLeft = m().levelTime;
  rt_.ticks(79);
  EXPECT_FALSE(m().levelPop);
  rt_.tick();
  ASSERT_TRUE(m().levelPop);
  EXPECT_TRUE(m().endGame);
  EXPECT_TRUE(Pannik::isLevelUp);
  // No clock tick falls on the last hold tick here: the bonus is the seconds
  // left when the panel opened.
  const int bonus = m().levelTime * 10;
  EXPECT_LE(secondsLeft - m().levelTime, 3);
  EXPECT_EQ(Pannik::levelScore2, 2200);
  EXPECT_EQ(Pannik::bonusScore2, bonus);
  EXPECT_EQ(Pannik::totalScore2, 2200 + bonus);
  EXPECT_EQ(m().text("levelUp.scoreBox.levelScore")->text(), "2200");
  EXPECT_EQ(m().text("levelUp.scoreBox.happyScore")->text(), std::to_string(bonus));
  EXPECT_EQ(Pannik::star, m().levelTime > 30 ? 1 : m().levelTime >= 16 ? 2 : 3);

  tickUntil([&] { return clip("levelUp")->currentFrame() == 15; }, 40);
  play(
      "tap **.@Step2_Pannik.levelUp.btnNext\n"
      "expect state.Pannik.currentLevel == 3\n"
      "expect **.@Tutorial_Pannik.frame == 3\n"
      "expect not exists **.@Container_Pannik\n");
  EXPECT_FALSE(Pannik::isLevelUp);
}

// Picking the requested ingredient steps the clip to its drop frame; a wrong
// drop flies the copy back to the ingredient's point, shows it again and
// steps the clip back to the request frame, whose action changes nothing.
TEST_F(PannikLevel2, AWrongRecipeDropFliesBackAndReturnsToTheRequest) {
  // To the potato's request.
  for (int i = 0; i < 3000 && !(cookLabel() == "fr_potato" && bubbleOpen()); ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_potato");
  const int score = m().gameScore;
  const int bar = clip("gameBar")->currentFrame();
  tap("cookMc.potato");
  EXPECT_EQ(cookLabel(), "drop5");
  EXPECT_TRUE(level()->flag);
  EXPECT_TRUE(m().find("cookMc.potato")->visible());
  // A tap on the pause button with a copy in hand does not pause: it is a
  // wrong drop, while no animation runs.
  play(
      "tap **.@Step2_Pannik.btnPause\n"
      "expect state.Pannik.Paused == false\n");
  EXPECT_EQ(clip("gameBar")->currentFrame(), std::max(1, bar - 3));
  EXPECT_EQ(faceLabel(), "tense");
  auto copy = m().dragObject;
  ASSERT_TRUE(copy);
  rt_.ticks(24);  // 0.4 s at 60 ticks per second
  EXPECT_FALSE(m().dragObject);
  EXPECT_EQ(copy->x(), -300);
  EXPECT_EQ(cookLabel(), "fr_potato");
  EXPECT_EQ(cook()->currentFrame(), 101);
  EXPECT_FALSE(level()->flag);
  EXPECT_EQ(m().nextAction, "fr_potato");
  EXPECT_EQ(m().gameScore, score);
  // The next try is accepted.
  ASSERT_TRUE(serveRequest());
  EXPECT_EQ(m().gameScore, score + 100);
  EXPECT_TRUE(cook()->isPlaying());
  EXPECT_TRUE(m().isWaiting);
}

TEST_F(PannikLevel2, FlyBackPointsOfTheRecipeObjects) {
  struct Case {
    const char* request;
    const char* object;
    double x, y;
  };
  // Each is picked on its request and dropped on the wrong place; the copy
  // is caught at the end of its flight.
  const Case cases[] = {{"fr_apple", "Rapple", 258, 430},     {"fr_juice", "Rjuice", 544, 430},
                        {"fr_blender", "Rblender", 230, 353}, {"fr_puree1", "Rpuree1", 402, 366},
                        {"fr_potato", "potato", 570, 436},    {"fr_carrot", "carrot", 536, 355},
                        {"fr_pumpkin", "pumpkin", 230, 438}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    for (int i = 0; i < 3000 && !(cookLabel() == c.request && bubbleOpen()); ++i)
      if (!serveRequest()) rt_.tick();
    ASSERT_EQ(cookLabel(), c.request);
    tap(std::string("cookMc.") + c.object);
    auto copy = m().dragObject;
    ASSERT_TRUE(copy);
    play("tapAt 760 250\n");
    ASSERT_TRUE(m().t1->isPlaying());
    for (int i = 0; i < 40 && m().t1->isPlaying(); ++i) rt_.tick();
    // The tween showed its finish value before the copy was parked.
    EXPECT_DOUBLE_EQ(m().t1->position(), c.x);
    EXPECT_DOUBLE_EQ(m().t2->position(), c.y);
    EXPECT_EQ(cookLabel(), c.request);
  }
}

// A pause stops the clock, holds and counters; the cooking clip plays on
// under the pause screen and its frame actions run.
TEST_F(PannikLevel2, PauseStopsTheClockWhileTheCookingClipPlaysOn) {
  for (int i = 0; i < 3000 && !(cookLabel() == "hitBlender1"); ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "hitBlender1");
  tap("cookMc.hitBowl");
  ASSERT_TRUE(cook()->isPlaying());
  EXPECT_FALSE(level()->baby()->visible());
  play(
      "tap **.@Step2_Pannik.btnPause\n"
      "expect state.Pannik.Paused == true\n"
      "expect exists **.@PauseScreen_Pannik\n");
  const int seconds = m().levelTime;
  const int tempTime = m().tempTime;
  rt_.ticks(100);
  EXPECT_EQ(m().levelTime, seconds);
  EXPECT_EQ(m().tempTime, tempTime);
  // Past frame 77, where the clip shows the baby again and allows picks,
  // and on to the fruit puree's request.
  EXPECT_EQ(cookLabel(), "fr_puree1");
  EXPECT_TRUE(level()->baby()->visible());
  EXPECT_EQ(m().nextAction, "fr_puree1");
  // The bubble delay only counts unpaused ticks.
  EXPECT_EQ(clip("bubble")->currentFrame(), 1);
  play(
      "tap **.@PauseScreen_Pannik.btnPlay\n"
      "expect state.Pannik.Paused == false\n");
  rt_.ticks(40);
  EXPECT_LT(m().levelTime * 31 + (30 - m().tempTime), seconds * 31 + (30 - tempTime));
  EXPECT_TRUE(bubbleOpen());
  EXPECT_EQ(clip("btnPause")->currentFrame(), 1);
}

// The kitchen sounds: the boiling loops from the pop-up to the stove-off,
// the grinding and mixing are stopped by the clip; a stove tap needs the
// open bubble; the cooking minutes count one per 10 ticks.
TEST_F(PannikLevel2, StoveTapsCookingMinutesAndKitchenSounds) {
  for (int i = 0; i < 3000 && cookLabel() != "fr_on"; ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_on");
  // Before the bubble has opened the stove tap does nothing and costs nothing.
  ASSERT_FALSE(bubbleOpen());
  const int score = m().gameScore;
  tap("cookMc.hitBowl");
  EXPECT_EQ(cookLabel(), "fr_on");
  EXPECT_EQ(m().gameScore, score);
  waitForOpenBubble();
  tap("cookMc.hitBowl");
  EXPECT_EQ(m().gameScore, score + 100);
  EXPECT_EQ(cookLabel(), "fr_popUp");
  EXPECT_EQ(clip("cookMc.onBn")->currentFrame(), 2);
  EXPECT_EQ(clip("cookMc.offBn")->currentFrame(), 1);
  play("expect sound.Pannik.SOUND_BOIL.playing == true\n");
  rt_.ticks(79);
  EXPECT_EQ(cookLabel(), "fr_popUp");
  rt_.tick();
  EXPECT_EQ(cookLabel(), "fr_potato");

  for (int i = 0; i < 3000 && cookLabel() != "fr_wait"; ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_wait");
  EXPECT_EQ(faceLabel(), "watch");
  EXPECT_TRUE(m().isWaiting);
  play("expect sound.Pannik.SOUND_BOIL.playing == true\n");
  tickUntil([&] { return level()->waitCnt == 1; }, 20);
  EXPECT_EQ(m().text("cookMc.timerText")->text(), "Cook for 01 minutes");
  tickUntil([&] { return level()->waitCnt == 10; }, 100);
  EXPECT_EQ(m().text("cookMc.timerText")->text(), "Cook for 10 minutes");
  rt_.ticks(59);
  EXPECT_EQ(cookLabel(), "fr_wait");
  rt_.tick();
  EXPECT_EQ(cookLabel(), "fr_off");
  EXPECT_EQ(m().nextAction, "fr_off");
  EXPECT_FALSE(m().isWaiting);
  waitForOpenBubble();
  tap("cookMc.hitBowl");
  EXPECT_EQ(clip("cookMc.onBn")->currentFrame(), 1);
  EXPECT_EQ(clip("cookMc.offBn")->currentFrame(), 2);
  EXPECT_FALSE(level()->canDrag);
  rt_.tick();
  play("expect sound.Pannik.SOUND_BOIL.playing == false\n");
}

// The clock runs out: the lose screen shows the level's score without a
// bonus; the clock shows 00:00.
TEST_F(PannikLevel2, ATimeOutLosesTheLevelWithItsScoreAsTheTotal) {
  Pannik::totalScore1 = 1234;
  for (int placed = 0; placed < 2; ++placed) {
    waitForOpenBubble();
    ASSERT_TRUE(serveRequest());
  }
  // The level is held here: the time-out takes it out of its container.
  std::shared_ptr<pannik::Step_Pannik> kept = game->container->step;
  m().levelTime = 1;
  m().tempTime = 0;
  rt_.ticks(31);
  EXPECT_EQ(static_cast<Step2_Pannik&>(*kept).machinery().levelTime, 0);
  EXPECT_EQ(game->container, nullptr);
  EXPECT_EQ(Pannik::totalScore2, 200);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(game->youLose->scores, 1434);
  play(
      "expect exists **.@YouLose_Pannik\n"
      "expect not exists **.@Container_Pannik\n"
      "expect sound.Pannik.MUSIC_GAMEOVER.playing == true\n");
}

// The clock keeps running during the final hold: a time-out there loses the
// level although the recipe is complete.
TEST_F(PannikLevel2, ATimeOutDuringTheFinalHoldLosesTheLevel) {
  playToTheLastStop();
  ASSERT_EQ(faceLabel(), "finalClap");
  std::shared_ptr<pannik::Step_Pannik> kept = game->container->step;
  m().levelTime = 1;
  m().tempTime = 0;
  rt_.ticks(31);
  EXPECT_EQ(Pannik::totalScore2, 2200);
  EXPECT_EQ(Pannik::bonusScore2, 0);
  EXPECT_EQ(Pannik::isLevelUp, false);
  ASSERT_TRUE(game->youLose);
  EXPECT_EQ(game->youLose->scores, 2200);
  play("expect exists **.@YouLose_Pannik\n");
}

// Things picked out of turn: an ingredient carried before its request is
// accepted when the request's bubble opens; the butter picked when it is not
// asked for steps to its second frame until its copy is back; a wrong drop
// while an animation plays costs nothing but the fly-back; the served first
// bowl can be picked again but goes back to its place.
TEST_F(PannikLevel2, ThingsPickedOutOfTurn) {
  // The blender, picked while the juice goes in, waits in hand for its request.
  for (int i = 0; i < 3000 && !(cookLabel() == "fr_juice" && bubbleOpen()); ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_TRUE(serveRequest());
  ASSERT_TRUE(cook()->isPlaying());
  const int bar = clip("gameBar")->currentFrame();
  tap("cookMc.Rblender");
  EXPECT_FALSE(m().find("cookMc.Rblender")->visible());
  // A wrong drop while the juice's animation plays: no cost, no face jump.
  m().faceTo("watch");
  play("tapAt 760 250\n");
  EXPECT_EQ(clip("gameBar")->currentFrame(), bar);
  EXPECT_EQ(faceLabel(), "watch");
  rt_.ticks(25);
  EXPECT_TRUE(m().find("cookMc.Rblender")->visible());
  tap("cookMc.Rblender");
  tickUntil([&] { return bubbleOpen(); }, 100);
  EXPECT_EQ(cookLabel(), "drop3");
  EXPECT_TRUE(level()->flag);
  tap("cookMc.hitBowl");
  EXPECT_FALSE(m().dragObject);
  EXPECT_EQ(m().gameScore, 700);

  // The served bowl, picked again, flies back to its own place.
  for (int i = 0; i < 3000 && cookLabel() != "fr_on"; ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_on");
  ASSERT_TRUE(level()->canDrag);
  tap("bowl1");
  EXPECT_EQ(m().dragObject->name(), "DRpuree1");
  play("tapAt 700 300\n");
  ASSERT_TRUE(m().t1->isPlaying());
  rt_.ticks(25);
  EXPECT_DOUBLE_EQ(m().t1->position(), 700);
  EXPECT_DOUBLE_EQ(m().t2->position(), 300);
  EXPECT_TRUE(m().find("bowl1")->visible());

  // The butter, tapped while the milk is asked for.
  for (int i = 0; i < 3000 && !(cookLabel() == "fr_milk" && bubbleOpen()); ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_milk");
  tap("cookMc.butter");
  EXPECT_TRUE(m().find("cookMc.butter")->visible());
  EXPECT_EQ(clip("cookMc.butter")->currentFrame(), 2);
  play("tapAt 760 250\n");
  rt_.ticks(25);
  EXPECT_EQ(clip("cookMc.butter")->currentFrame(), 1);
  EXPECT_EQ(cookLabel(), "fr_milk");

  // The blender of the second blending is there, though the first one was
  // taken before its request and never shown again.
  ASSERT_TRUE(serveRequest());
  for (int i = 0; i < 3000 && !(cookLabel() == "fr_blender" && bubbleOpen()); ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cook()->currentFrame(), 191);
  EXPECT_TRUE(m().find("cookMc.Rblender")->visible());
  ASSERT_TRUE(serveRequest());
  tickUntil([&] { return cookLabel() == "hitBlender2"; }, 3);
}

// Hover tips: an ingredient's only while its request is waiting; the apple's
// and the juice's always; none while a copy is carried.
TEST_F(PannikLevel2, HoverTipsFollowTheRequests) {
  rt_.tick();  // the level-up panel has gone to rest
  play(
      "move **.@Step2_Pannik.apple\n"
      "expect **.@Step2_Pannik.tool.label == \"chopApple\"\n"
      "expect **.@Step2_Pannik.tool.x == 300\n"
      "expect **.@Step2_Pannik.tool.y == 150\n"
      "move **.@Step2_Pannik.juice\n"
      "expect **.@Step2_Pannik.tool.label == \"juice\"\n"
      "expect **.@Step2_Pannik.tool.x == 220\n"
      "move 760 250\n"
      "expect **.@Step2_Pannik.tool.x == -700\n");
  for (int i = 0; i < 3000 && cookLabel() != "fr_popUp"; ++i)
    if (!serveRequest()) rt_.tick();
  ASSERT_EQ(cookLabel(), "fr_popUp");
  // The potato waits for its own request.
  play(
      "move **.@Step2_Pannik.cookMc.potato\n"
      "expect **.@Step2_Pannik.tool.x == -700\n");
  tickUntil([&] { return cookLabel() == "fr_potato"; }, 100);
  play(
      "move 760 250\n"
      "move **.@Step2_Pannik.cookMc.potato\n"
      "expect **.@Step2_Pannik.tool.label == \"chopPotato\"\n"
      "expect **.@Step2_Pannik.tool.x == 560\n"
      "expect **.@Step2_Pannik.tool.y == 380\n"
      "tap **.@Step2_Pannik.cookMc.potato\n"
      "expect **.@Step2_Pannik.tool.x == -500\n"
      "move **.@Step2_Pannik.cookMc.carrot\n"
      "expect **.@Step2_Pannik.tool.x == -500\n");
}

// Cues asked for after the level-up are silent.
TEST_F(PannikLevel2, CuesAreSilentOnceTheLevelUpHasStarted) {
  playToTheLastStop();
  rt_.ticks(80);
  ASSERT_TRUE(m().levelPop);
  level()->playEffects("clap");
  level()->playEffects("boil");
  play(
      "expect sound.Pannik.SOUND_CLAP.playing == false\n"
      "expect sound.Pannik.SOUND_BOIL.playing == false\n");
}

// The labels that the level reads, where the clip rests while it reads
// them, repeated labels included.
TEST(PannikCookingClip, LabelsAndStopsOfTheRecipeTimeline) {
  engine::Runtime rt(support::quietOptions(7));
  engine::ModuleRegistrar registrar;
  pannik::registerModule(registrar);
  auto install = engine::installModule(registrar, engine::LoaderContext::childOf(rt.rootDomain()));
  ASSERT_TRUE(install.error.empty()) << install.error;
  auto domain = std::dynamic_pointer_cast<engine::DisplayObject>(install.content)->domain();
  // A holder that is not the level: the clip only stops.
  auto holder = engine::make<engine::MovieClip>();
  rt.stage().addChild(holder);
  auto clip = domain->template create<engine::MovieClip>("cookinganimation_347", holder.get());
  ASSERT_TRUE(clip);
  holder->addChild(clip);
  rt.tick();
  EXPECT_EQ(clip->totalFrames(), 415);
  struct Stop {
    int frame;
    const char* label;
  };
  const Stop stops[] = {
      {1, "pick"},         {2, "fr_apple"},      {3, "drop1"},       {19, "fr_juice"},
      {20, "drop2"},       {35, "fr_blender"},   {36, "drop3"},      {37, "hitBlender1"},
      {78, "fr_puree1"},   {79, "drop4"},        {99, "fr_on"},      {100, "fr_popUp"},
      {101, "fr_potato"},  {102, "drop5"},       {117, "fr_carrot"}, {118, "drop6"},
      {133, "fr_pumpkin"}, {134, "drop7"},       {148, "vegDrop"},   {149, "fr_wait"},
      {150, "fr_off"},     {168, "fr_milk"},     {169, "drop8"},     {191, "fr_blender"},
      {192, "drop9"},      {193, "hitBlender2"}, {234, "fr_on"},     {235, "fr_butter"},
      {236, "drop10"},     {247, "fr_pepper"},   {248, "drop11"},    {271, "fr_salt"},
      {272, "drop12"},     {295, "fr_spatula"},  {296, "drop13"},    {297, "hitSpatula"},
      {353, "fr_spatula"}, {354, "drop14"},      {407, "fr_puree2"}, {408, "drop15"},
      {415, "drop15"}};
  // A go-to runs the frame's action at once: every stop stops the clip.
  clip->gotoAndStop(10);
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.frame);
    clip->gotoAndPlay(s.frame);
    EXPECT_EQ(clip->currentFrame(), s.frame);
    EXPECT_EQ(clip->currentLabel(), s.label);
    EXPECT_FALSE(clip->isPlaying());
  }
  // An animation plays on to the next stop: the juice's drop, 21 to 35.
  clip->gotoAndPlay(21);
  rt.ticks(20);
  EXPECT_EQ(clip->currentFrame(), 35);
  EXPECT_FALSE(clip->isPlaying());
  // Between two stops the label of the last stop stays current.
  clip->gotoAndStop(10);
  EXPECT_EQ(clip->currentLabel(), "drop1");
  clip->gotoAndStop(200);
  EXPECT_EQ(clip->currentLabel(), "hitBlender2");
}
