// The heroine's room played by taps from each of its two sub-levels: the
// successes and the hand-over to the crash memory, the cutter's strokes, the
// level-up panel (bonus, stars, buttons that wait for the stars), the win
// screen's rating from real level-ups, and the clock running out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Step3_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

class ZorboRoomScene : public ZorboGame {
 protected:
  zorbo::Step3_Zorbo* start(int sub, int score = 0, int bar = 1, int seconds = 0) {
    Zorbo::currentLevel = 3;
    Zorbo::currentStep3Level = sub;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = seconds;
    root->startGame();
    return room();
  }
  zorbo::Step3_Zorbo* room() const {
    return root->container ? dynamic_cast<zorbo::Step3_Zorbo*>(root->container->step.get())
                           : nullptr;
  }
  // Level 2 up to the heroine's laugh with hearts; then `seconds` left on
  // the clock at the start of a displayed second.
  zorbo::Step3_Zorbo* toTheLaugh(int seconds) {
    auto* r = start(2, 2300, 70);
    if (!r) return nullptr;
    play(std::string(zorbo_play::kFirstAid)
             .substr(0, std::string(zorbo_play::kFirstAid).find("until **.@Step3_Zorbo.levelUp")));
    play("until **.@Step3_Zorbo.tovi6.label == \"laughHeart\" within 600");
    r->m.levelTime = seconds;
    r->m.tempTime = 0;
    return r;
  }
  std::string text(const char* path) const {
    auto* field = room()->m.text(path);
    return field ? field->text() : "";
  }
};

TEST_F(ZorboRoomScene, TheBoxAndTheAlienScoreElevenTimesAndHandOverToTheCrashMemory) {
  auto* r = start(1, 1200, 37, 300);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->m.levelTime, 300) << "the carried clock";
  play(zorbo_play::kBoxToTheCutter);
  play(zorbo_play::kCutterStrokes);
  play(zorbo_play::kAlienToTheRug);
  // The bubble asking for the heroine is the one shown mirrored.
  EXPECT_EQ(r->m.find("hint")->scaleX(), -1);
  EXPECT_EQ(r->m.gameScore, 2100);
  play(zorbo_play::kToviToTheTV);
  play(R"(
expect state.Zorbo.commonGameScore == 2300
expect state.Zorbo.commonBar == 70
expect state.Zorbo.currentLevel == 7
expect state.Zorbo.currentStep7Level == 1
expect exists **.@Step7_Zorbo
)");
  EXPECT_LT(Zorbo::commonTime, 300);
  EXPECT_GT(Zorbo::commonTime, 200);
}

// A clip's frame that moves several of the scene's clips moves them all: the
// alien's fall tips the shelf and empties the stand on one frame, and the
// magic on the toy turns the duck on the frame its rays stop.
TEST_F(ZorboRoomScene, AClipsFrameMovesEveryClipItNames) {
  auto* r = start(1);
  ASSERT_TRUE(r);
  const auto seen = [&](const char* at, const auto& holds) {
    r->m.to("alien3", at);
    for (int tick = 0; tick < 40; ++tick) {
      rt().ticks(1);
      if (holds()) return true;
    }
    return false;
  };
  const auto label = [&](const char* path) {
    auto* clip = r->m.clip(path);
    return clip ? clip->currentLabel() : "(none)";
  };
  EXPECT_TRUE(
      seen("getCollied", [&] { return label("shelf") == "anim" && label("stand") == "blank"; }));
  EXPECT_TRUE(seen("magicAtToy", [&] {
    auto* duck = r->m.clip("duck");
    return duck && duck->currentFrame() == 4;
  }));
}

TEST_F(ZorboRoomScene, ACutterStrokeCountsOnlyItsPointsInOrderWithTheButtonDown) {
  const struct {
    const char* what;
    const char* moves;
    bool cuts;
  } strokes[] = {
      {"first then second", "down hitt1\nmove hitt1\nmove hitt2\nup hitt2", true},
      {"second point first", "down hitt2\nmove hitt2\nmove hitt1\nup hitt1", false},
      {"second, first, second again", "down hitt2\nmove hitt2\nmove hitt1\nmove hitt2\nup hitt2",
       true},
      {"in two pieces",
       "down hitt1\nmove hitt1\nup hitt1\ntick 5\ndown hitt2\nmove hitt2\nup hitt2", true},
      {"button up", "move hitt1\nmove hitt2", false},
      {"button up over the second", "down hitt1\nmove hitt1\nup hitt1\nmove hitt2", false},
      {"the second stroke's points", "down hitt3\nmove hitt3\nmove hitt4\nup hitt4", false},
  };
  for (const auto& s : strokes) {
    auto* r = start(1);
    ASSERT_TRUE(r) << s.what;
    play(zorbo_play::kBoxToTheCutter);
    const int before = r->m.gameScore;
    std::string script;
    for (std::string rest = s.moves; !rest.empty();) {
      const auto end = rest.find('\n');
      std::string line = rest.substr(0, end);
      if (line.rfind("tick", 0) != 0) line.insert(line.find(' ') + 1, "**.@Step3_Zorbo.");
      script += line + "\n";
      rest = end == std::string::npos ? "" : rest.substr(end + 1);
    }
    play(script + "tick 1");
    EXPECT_EQ(r->m.gameScore - before, s.cuts ? 100 : 0) << s.what;
    EXPECT_EQ(r->cutterAct, !s.cuts) << s.what;
    EXPECT_EQ(r->m.find("arrow")->visible(), !s.cuts) << s.what;
  }
}

// One move inside both points crosses them in order: the stroke completes at
// the next tick. The second stroke completes the same way from its points.
TEST_F(ZorboRoomScene, OneMoveInsideBothPointsCompletesTheStroke) {
  auto* r = start(1);
  ASSERT_TRUE(r);
  play(zorbo_play::kBoxToTheCutter);
  auto* first = r->m.find("hitt1");
  auto* second = r->m.find("hitt2");
  second->setX(first->x() + 10);
  second->setY(first->y() + 10);
  play("down **.@Step3_Zorbo.hitt1\nmove **.@Step3_Zorbo.hitt2");
  EXPECT_TRUE(r->hit_1 && r->hit_2);
  EXPECT_TRUE(r->cutterAct) << "not before the tick";
  play("up **.@Step3_Zorbo.hitt2\ntick 1");
  EXPECT_FALSE(r->cutterAct);
  // The cutter comes back for the second stroke; the parcel opens after it.
  play(R"(
until **.@Step3_Zorbo.arrow2.visible == true within 20
expect **.@Step3_Zorbo.Dcutter2.x > 0
down **.@Step3_Zorbo.hitt3
move **.@Step3_Zorbo.hitt3
move **.@Step3_Zorbo.hitt4
up **.@Step3_Zorbo.hitt4
tick 1
expect **.@Step3_Zorbo.Dcutter2.x == -700
until **.@Step3_Zorbo.box.label == "open" within 40
expect **.@Step3_Zorbo.stand.frame == 1
expect **.@Step3_Zorbo.boxZoom.label == "blank"
)");
  EXPECT_EQ(r->m.gameScore, 500);
}

// The panel shows the score and the bonus (15 a second, at most the score
// less 100) and the stars by the seconds left; its buttons act only once the
// stars have stopped, 8, 18 or 28 ticks after they started.
TEST_F(ZorboRoomScene, ThePanelsBonusStarsAndButtonsWaitForTheStars) {
  const struct {
    int seconds;  // left when the laugh starts; one goes before the panel
    int stars;
    const char* bonus;
  } cases[] = {{300, 3, "2500"}, {32, 3, "465"}, {31, 2, "450"}, {17, 2, "240"}, {16, 1, "225"}};
  for (const auto& c : cases) {
    Zorbo::starCount = 0;
    auto* r = toTheLaugh(c.seconds);
    ASSERT_TRUE(r) << c.seconds;
    for (int t = 0; t < 100 && !Zorbo::levelup; ++t) rt().ticks(1);
    EXPECT_EQ(r->laughCnt2, 3) << "the third pass of the laugh";
    EXPECT_EQ(r->m.levelTime, c.seconds - 1);
    play("until **.@Step3_Zorbo.levelUp.label == \"end\" within 20");
    EXPECT_TRUE(rt().pointer().cursorVisible()) << "the pointer shows for the buttons";
    EXPECT_EQ(text("levelUp.scoreBox.levelScore"), "2600") << c.seconds;
    EXPECT_EQ(text("levelUp.scoreBox.bonusScore"), c.bonus) << c.seconds;
    EXPECT_EQ(Zorbo::star, c.stars) << c.seconds;
    EXPECT_EQ(Zorbo::starCount, c.stars) << c.seconds;
    // Dead until the stars stop: 8, 18 or 28 ticks after they started.
    const int wait = 8 + 10 * (c.stars - 1);
    for (int t = 0; t < wait; ++t) {
      ASSERT_FALSE(Zorbo::clickLevelup) << c.seconds << " tick " << t;
      play("tap **.@Step3_Zorbo.levelUp.btnNext\ntick 1");
      ASSERT_EQ(room(), r) << c.seconds << " tick " << t;
    }
    EXPECT_TRUE(Zorbo::clickLevelup) << c.seconds;
    // The clock stands behind the panel.
    play("tick 60");
    EXPECT_EQ(r->m.levelTime, c.seconds - 1);
    play("tap **.@Step3_Zorbo.levelUp.btnNext\ntick 1\nexpect exists **.@Tutorial_Zorbo");
    EXPECT_EQ(Zorbo::totalScore1, 2600 + std::stoi(c.bonus)) << c.seconds;
  }
}

// The win screen's rating is the average of the chapters' stars, shown as
// the nearest number of stars, halves up: level-ups of this panel give sums
// of 5, 6, 9, 10 and 11 stars over four.
TEST_F(ZorboRoomScene, TheWinScreenRoundsTheAverageOfRealLevelUps) {
  const struct {
    std::vector<int> seconds;  // one panel each
    double star;
    int shown;
  } cases[] = {{{300, 31}, 1.25, 1},
               {{300, 300}, 1.5, 2},
               {{300, 300, 300}, 2.25, 2},
               {{300, 300, 300, 16}, 2.5, 3},
               {{300, 300, 300, 31}, 2.75, 3}};
  for (const auto& c : cases) {
    Zorbo::starCount = 0;
    for (int s : c.seconds) {
      ASSERT_TRUE(toTheLaugh(s));
      play("until **.@Step3_Zorbo.levelUp.label == \"end\" within 100");
      play(zorbo_play::kPanelNext);
    }
    root->createYouWin();
    EXPECT_DOUBLE_EQ(Zorbo::star, c.star);
    play("tick 30");
    const int stop = c.shown * 10;
    play("expect **.@YouWin_Zorbo.mySmiley.frame == " + std::to_string(stop));
  }
}

TEST_F(ZorboRoomScene, ReplayStartsTheStoryAgainAndHomeShowsTheWelcome) {
  ASSERT_TRUE(toTheLaugh(300));
  Zorbo::totalScore1 = 777;
  Zorbo::currentStep7Level = 2;
  play(R"(
until state.Zorbo.clickLevelup == true within 100
tap **.@Step3_Zorbo.levelUp.btnReplay
tick 1
expect exists **.@Step1_Zorbo
expect not exists **.@Tutorial_Zorbo
expect state.Zorbo.currentStep1Level == 1
expect state.Zorbo.currentStep3Level == 1
expect state.Zorbo.currentStep7Level == 1
expect state.Zorbo.currentBedroomLevel == 2
expect state.Zorbo.commonGameScore == 0
expect state.Zorbo.isReplayCalled == false
expect state.Zorbo.clickLevelup == false
expect **.@Step1_Zorbo.scoreText.text == "0"
expect **.@Step1_Zorbo.txtTime.text == "06:00"
expect sound.Zorbo.MUSIC_LEVEL1.playing == true
)");
  EXPECT_EQ(Zorbo::totalScore1, 777) << "a replay keeps the totals";
  EXPECT_EQ(Zorbo::starCount, 3);

  ASSERT_TRUE(toTheLaugh(300));
  play(R"(
until state.Zorbo.clickLevelup == true within 100
tap **.@Step3_Zorbo.levelUp.BtnHome
tick 1
expect exists **.@Welcome_Zorbo
expect not exists **.@Container_Zorbo
expect state.Zorbo.currentLevel == 1
expect state.Zorbo.currentBedroomLevel == 2
expect sound.Zorbo.MUSIC_WELCOME.playing == true
)");
}

// Each open bubble arms one ladder, 50 ticks a rung from its opening: the
// heroine's behind her bed while the alien is wanted (she climbs on while it
// is carried, and its drop calms her), hers on the rug while the first-aid
// box is wanted, and the alien's single rung while the pair is wanted, whose
// pick silences it.
TEST_F(ZorboRoomScene, TheBubblesArmTheirLaddersFiftyTicksARung) {
  auto* r = start(1);
  ASSERT_TRUE(r);
  play(zorbo_play::kBoxToTheCutter);
  play(zorbo_play::kCutterStrokes);
  const std::string toTheAlienBubble =
      std::string(zorbo_play::kAlienToTheRug)
          .substr(
              0, std::string(zorbo_play::kAlienToTheRug).find("tap **.@Step3_Zorbo.alienHit\ntap"));
  play(toTheAlienBubble);
  play(R"(
tick 49
expect **.@Step3_Zorbo.tovi5.label == "normalWithBed"
tick 1
expect **.@Step3_Zorbo.tovi5.label == "watchWithBed"
expect sound.Zorbo.SOUND_WATCH.playing == true
tick 50
expect **.@Step3_Zorbo.tovi5.label == "tenseWithBed"
expect sound.Zorbo.SOUND_WATCH.playing == false
tap **.@Step3_Zorbo.alienHit
tick 50
expect **.@Step3_Zorbo.tovi5.label == "sobbingWithBed"
tick 50
expect **.@Step3_Zorbo.tovi5.label == "tenseWithBed"
tap **.@Step3_Zorbo.putAlienHit
expect **.@Step3_Zorbo.tovi5.label == "normalWithBed"
)");

  r = start(2);
  ASSERT_TRUE(r);
  play(R"(
until **.@Step3_Zorbo.hand1.label == "toAidBox_s3" within 600
tick 49
expect **.@Step3_Zorbo.tovi4.label == "normal"
tick 1
expect **.@Step3_Zorbo.tovi4.label == "watch"
tick 50
expect **.@Step3_Zorbo.tovi4.label == "tense"
tick 50
expect **.@Step3_Zorbo.tovi4.label == "sobbing"
tap **.@Step3_Zorbo.Aidbox
tap **.@Step3_Zorbo.toviboxHit2
until **.@Step3_Zorbo.hint.hint.label == "pickBoth" within 600
until **.@Step3_Zorbo.hint.label == "end" within 5
tick 49
expect **.@Step3_Zorbo.alien1.label == "normal"
tick 1
expect **.@Step3_Zorbo.alien1.label == "tense"
expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == true
tick 100
expect **.@Step3_Zorbo.alien1.label == "tense"
expect **.@Step3_Zorbo.tovi4.label == "normalLookingAtAlien"
tap **.@Step3_Zorbo.toviboxHit2
expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == false
expect **.@Step3_Zorbo.alien1.label == "blank"
expect **.@Step3_Zorbo.DBoth.x > 0
)");
}

// The clock running out: a carried second lasts 25 ticks in both sub-levels
// and writes chapter 1's total; during the TV transition it wins over the
// hand-over; behind the panel it no longer runs.
TEST_F(ZorboRoomScene, TheClockRunsOutToTheLoseScreenButNotBehindThePanel) {
  for (int sub : {1, 2}) {
    Zorbo::totalScore1 = 0;
    ASSERT_TRUE(start(sub, 1500, 40, 1));
    play("tick 24\nexpect exists **.@Step3_Zorbo\ntick 1");
    play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Container_Zorbo");
    EXPECT_EQ(Zorbo::totalScore1, 1500) << sub;
  }

  auto* r = start(1);
  ASSERT_TRUE(r);
  play(zorbo_play::kBoxToTheCutter);
  // Carried, the cutter is parked when the clock runs out.
  const std::shared_ptr<engine::Sprite> cutter = r->m.dragObject;
  ASSERT_TRUE(cutter);
  r->m.levelTime = 1;
  r->m.tempTime = 24;
  play("tick 1\nexpect exists **.@YouLose_Zorbo");
  EXPECT_EQ(cutter->x(), -700);

  r = start(1);
  ASSERT_TRUE(r);
  play(zorbo_play::kBoxAndAlien.substr(0, zorbo_play::kBoxAndAlien.rfind("until exists")));
  play("until **.@Step3_Zorbo.TVtransition.frame == 2 within 40");
  r->m.levelTime = 1;
  r->m.tempTime = 24;
  play(R"(
tick 5
expect exists **.@YouLose_Zorbo
expect not exists **.@Step7_Zorbo
)");
  EXPECT_EQ(Zorbo::currentLevel, 1);

  r = toTheLaugh(300);
  ASSERT_TRUE(r);
  play("until **.@Step3_Zorbo.levelUp.label == \"end\" within 100");
  r->m.levelTime = 1;
  play("tick 100\nexpect exists **.@Step3_Zorbo\nexpect not exists **.@YouLose_Zorbo");
}

}  // namespace
