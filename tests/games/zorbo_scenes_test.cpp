// Zorbo's scenes played by taps from their own start: the rocket-part hunt
// (praise, hand hint, score and bar), the rocket site (bubble, countdown,
// landing), the planet and its countdown, and the parcel's shake loop.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Step1_Zorbo.h"
#include "games/zorbo/levels/Step2_Zorbo.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step6_Zorbo.h"
#include "games/zorbo/levels/Step7_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

class ZorboScene : public ZorboGame {
 protected:
  template <class Scene>
  Scene* start(int level, int* subLevel, int sub) {
    Zorbo::currentLevel = level;
    if (subLevel) *subLevel = sub;
    Zorbo::commonGameScore = 0;
    Zorbo::commonBar = 1;
    Zorbo::commonTime = 0;
    root->startGame();
    return dynamic_cast<Scene*>(root->container->step.get());
  }
};

TEST_F(ZorboScene, TheHuntPraisesThreeTimesAndHintsTwentyTicksAfterAPlacement) {
  auto* hunt = start<zorbo::Step7_Zorbo>(7, &Zorbo::currentStep7Level, 2);
  ASSERT_TRUE(hunt);
  play("until **.@Step7_Zorbo.hand1.label == \"findObj\" within 100");
  // Only the tail takes taps first.
  play("tap **.@Step7_Zorbo.circle");
  EXPECT_EQ(hunt->m.gameScore, 0);
  std::vector<std::string> praises;
  int placed = 0;
  for (const char* part : zorbo::Step7_Zorbo::kParts) {
    play(std::string("tap **.@Step7_Zorbo.") + part);
    // The hold, the flight and the placement.
    for (int t = 0; t < 30 && !hunt->canPick; ++t) rt().ticks(1);
    ASSERT_TRUE(hunt->canPick) << part;
    ++placed;
    // A praise comes with the second, fourth and seventh placement.
    if (placed == 2 || placed == 4 || placed == 7)
      praises.push_back(hunt->m.clip("tovi")->currentLabel());
    EXPECT_EQ(hunt->searchCnt, placed == 7 ? 10 : placed);
    if (placed == 3) {
      // The hand hint: 20 ticks after the placement, one arrow of a part left.
      rt().ticks(19);
      EXPECT_NE(hunt->m.clip("hand1")->currentLabel(), "findObj");
      rt().ticks(1);
      EXPECT_EQ(hunt->m.clip("hand1")->currentLabel(), "findObj");
      int shown = 0;
      for (const char* arrow : {"toTail", "tocircle", "tored", "tobackTail", "tofeather1",
                                "tofeather2", "torocketBody"})
        shown += hunt->m.find(std::string("hand1.") + arrow)->visible() ? 1 : 0;
      EXPECT_EQ(shown, 1);
    }
  }
  EXPECT_EQ(std::set<std::string>(praises.begin(), praises.end()),
            (std::set<std::string>{"nice", "keepit", "good"}));
  EXPECT_EQ(praises.size(), 3u);
  EXPECT_EQ(hunt->expArray.size(), 3u) << "refilled once all three were said";
  play(R"(
until **.@Step7_Zorbo.hand1.label == "pickRocket_SS" within 10
tap **.@Step7_Zorbo.hitRocket
tapAt 100 100
expect **.@Step7_Zorbo.Drocket.x > 0
tap **.@Step7_Zorbo.hitRocket2
)");
  EXPECT_EQ(hunt->m.gameScore, 800);
  EXPECT_EQ(hunt->m.clip("gameBar")->currentFrame(), 17);
  play(R"(
until exists **.@Step6_Zorbo within 20
expect state.Zorbo.currentStep6Level == 2
expect state.Zorbo.commonGameScore == 800
)");
}

TEST_F(ZorboScene, TheRocketSiteAsksForTheAlienCountsTwoAndOneAndLands) {
  auto* site = start<zorbo::Step6_Zorbo>(6, &Zorbo::currentStep6Level, 2);
  ASSERT_TRUE(site);
  play(R"(
until **.@Step6_Zorbo.hint.label == "end" within 200
expect **.@Step6_Zorbo.hint.x == 396
expect **.@Step6_Zorbo.hint.y == 88
expect **.@Step6_Zorbo.hint.hint.label == "alienWithBlindFold"
tap **.@Step6_Zorbo.hitAlien
until exists **.@Step5_Zorbo within 300
expect state.Zorbo.commonGameScore == 100
)");
  // The launch counts 2 and 1 only, then lifts off.
  site = start<zorbo::Step6_Zorbo>(6, &Zorbo::currentStep6Level, 3);
  ASSERT_TRUE(site);
  std::vector<std::string> digits;
  std::string last;
  for (int t = 0; t < 200 && root->container && root->container->step.get() == site; ++t) {
    auto* count = site->m.clip("count");
    const std::string label = count && count->visible() ? count->currentLabel() : "";
    if (label != last && (label == "end3" || label == "end2" || label == "end1"))
      digits.push_back(label);
    last = label;
    rt().ticks(1);
  }
  EXPECT_EQ(digits, (std::vector<std::string>{"end2", "end1"}));
  play("expect exists **.@Step5_Zorbo\nexpect state.Zorbo.currentStep5Level == 3");
  // The landing: the rocket takes the tap only once the hand points at it.
  site = start<zorbo::Step6_Zorbo>(6, &Zorbo::currentStep6Level, 5);
  play(R"(
tap **.@Step6_Zorbo.hitRocket
expect exists **.@Step6_Zorbo
until **.@Step6_Zorbo.hand1.label == "clickRocket_s6" within 100
tap **.@Step6_Zorbo.hitRocket
tick 1
expect exists **.@BedRoom_Zorbo
expect state.Zorbo.currentBedroomLevel == 4
expect state.Zorbo.commonGameScore == 100
)");
}

// The parcel's shake starts again from its first frame, with its sound, on
// passes 1, 11, 21 and 31 only.
TEST_F(ZorboScene, TheParcelShakesWithItsSoundEveryTenthPass) {
  auto* door = start<zorbo::Step2_Zorbo>(2, nullptr, 0);
  ASSERT_TRUE(door);
  play("until **.@Step2_Zorbo.box.frame == 2 within 300");
  auto* shake = door->m.clip("box.box");
  ASSERT_TRUE(shake);
  std::vector<int> soundPasses;
  int pass = 1, before = shake->currentFrame();
  soundPasses.push_back(1);
  for (int t = 0; t < 260; ++t) {
    rt().ticks(1);
    const int frame = shake->currentFrame();
    if (frame < before) {
      ++pass;
      if (frame == 2) soundPasses.push_back(pass);
    }
    before = frame;
  }
  EXPECT_GE(pass, 22);
  EXPECT_EQ(soundPasses, (std::vector<int>{1, 11, 21, 31}));
}

}  // namespace

namespace {

// A carried clock of one second runs out on the 25th tick, in every scene
// built so far, and writes the total of the scene's chapter.
TEST_F(ZorboScene, ACarriedSecondRunsOutAndWritesTheChapterTotal) {
  const struct {
    int level;
    int* subLevel;
    int sub;
    int chapter;
  } cases[] = {{1, &Zorbo::currentStep1Level, 1, 1}, {2, nullptr, 0, 1},
               {6, &Zorbo::currentStep6Level, 1, 1}, {6, &Zorbo::currentStep6Level, 2, 4},
               {7, &Zorbo::currentStep7Level, 1, 1}, {7, &Zorbo::currentStep7Level, 2, 4}};
  for (const auto& c : cases) {
    Zorbo::totalScore1 = Zorbo::totalScore4 = 0;
    Zorbo::currentLevel = c.level;
    if (c.subLevel) *c.subLevel = c.sub;
    Zorbo::commonGameScore = 900;
    Zorbo::commonBar = 28;
    Zorbo::commonTime = 1;
    root->startGame();
    rt().ticks(24);
    ASSERT_TRUE(root->container) << c.level << "/" << c.sub;
    rt().ticks(1);
    EXPECT_FALSE(root->container) << c.level << "/" << c.sub;
    play("expect exists **.@YouLose_Zorbo");
    EXPECT_EQ(c.chapter == 1 ? Zorbo::totalScore1 : Zorbo::totalScore4, 900)
        << c.level << "/" << c.sub;
  }
}

// The clock reaching 0 while a hand-over animation runs (the TV zoom, the
// circle icon's return, the door) leads to the lose screen, never to the next scene.
TEST_F(ZorboScene, NoHandOverOnceTheClockHasRunOut) {
  auto* room = start<zorbo::Step1_Zorbo>(1, &Zorbo::currentStep1Level, 1);
  ASSERT_TRUE(room);
  play(zorbo_play::kLivingRoomToTheTV);
  room->m.levelTime = 1;
  room->m.tempTime = 23;  // the last second ends on the zoom's last frame
  play("tap **.@Step1_Zorbo.TVHit\ntick 5");
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Step6_Zorbo");
  EXPECT_EQ(Zorbo::totalScore1, 400);

  room = start<zorbo::Step1_Zorbo>(1, &Zorbo::currentStep1Level, 3);
  ASSERT_TRUE(room);
  play("until **.@Step1_Zorbo.btnCircle.label == \"end\" within 200");
  room->m.levelTime = 1;
  room->m.tempTime = 20;
  play("tap **.@Step1_Zorbo.circleHit\ntick 12");
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Step3_Zorbo");

  // The heroine carried to the door: the door opens as the clock runs out.
  room = start<zorbo::Step1_Zorbo>(1, &Zorbo::currentStep1Level, 2);
  ASSERT_TRUE(room);
  const std::string visit2 = zorbo_play::kLivingRoomVisit2;
  play(visit2.substr(0, visit2.rfind("tap **.@Step1_Zorbo.doorHit")));
  room->m.levelTime = 1;
  room->m.tempTime = 20;  // the last second ends on the door's last frame
  play("tap **.@Step1_Zorbo.doorHit\ntick 5");
  play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Step2_Zorbo");
  EXPECT_EQ(Zorbo::totalScore1, 500) << "the door's success counted before the clock ran out";
}

}  // namespace

namespace {

// A pause while "appearAlien" waits lets the heroine's call, which counts its
// passes on the same count, push the count past the wait; the alien still
// comes back once the game resumes instead of the scene waiting for the clock.
TEST_F(ZorboScene, APauseDuringTheAlienRunDoesNotStallTheScene) {
  auto* planet = start<zorbo::Step4_Zorbo>(4, &Zorbo::currentStep4Level, 1);
  ASSERT_TRUE(planet);
  for (int t = 0; t < 1000 && !(planet->m.nextAct && planet->m.currentDemand == "appearAlien"); ++t)
    rt().ticks(1);
  ASSERT_EQ(planet->m.currentDemand, "appearAlien");
  rt().ticks(3);
  ASSERT_EQ(planet->m.loopCnt, 3);
  play("tap **.@Step4_Zorbo.btnPause\nexpect state.Zorbo.Paused == true");
  rt().ticks(60);
  EXPECT_GE(planet->m.loopCnt, planet->m.waitTime) << "the call counted on during the pause";
  play(R"(
tap **.@PauseScreen_Zorbo.btnPlay
expect state.Zorbo.Paused == false
tick 1
expect **.@Step4_Zorbo.alien5.label == "appearInScreen"
)");
}

}  // namespace

namespace {

// On the planet the alien and the heroine carried into the rocket score 100
// each; at the goodbye each digit of the countdown waits 6 ticks at its end
// before the next one (or the rocket) starts.
TEST_F(ZorboScene, ThePlanetScoresTwiceAndTheCountdownWaitsSixTicksADigit) {
  auto* planet = start<zorbo::Step4_Zorbo>(4, &Zorbo::currentStep4Level, 1);
  ASSERT_TRUE(planet);
  play(zorbo_play::kPlanet);
  EXPECT_EQ(Zorbo::commonGameScore, 200);
  EXPECT_EQ(Zorbo::commonBar, 7);
  EXPECT_EQ(Zorbo::currentStep5Level, 4);

  auto* goodbye = start<zorbo::Step4_Zorbo>(4, &Zorbo::currentStep4Level, 2);
  ASSERT_TRUE(goodbye);
  // The tick on which each label of the count first shows, and the rocket's.
  std::vector<std::pair<std::string, int>> seen;
  std::string last;
  int rocketAt = 0;
  for (int t = 1;
       t <= 900 && root->container && root->container->step.get() == goodbye && !rocketAt; ++t) {
    rt().ticks(1);
    auto* count = goodbye->m.clip("count");
    const std::string label = count && count->visible() ? count->currentLabel() : "";
    if (label != last && !label.empty()) seen.emplace_back(label, t);
    last = label;
    if (auto* rocket = goodbye->m.clip("rocket.rocket"); rocket && rocket->currentFrame() > 1)
      rocketAt = t;
  }
  std::vector<std::string> labels;
  for (auto& [label, tick] : seen) labels.push_back(label);
  ASSERT_EQ(labels, (std::vector<std::string>{"end3", "start2", "end2", "start1", "end1"}));
  EXPECT_EQ(seen[1].second - seen[0].second, 6);
  EXPECT_EQ(seen[3].second - seen[2].second, 6);
  EXPECT_EQ(rocketAt - seen[4].second, 6);
  EXPECT_EQ(Zorbo::commonGameScore, 0) << "the goodbye is watched";
}

}  // namespace
