// Zorbo's bedroom played by taps and pointer moves from the start of each of
// its three scenes: the night to its level-up panel, the morning to the bath,
// the dream to the win screen, and the clock running out in each.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::BedRoom_Zorbo;
using zorbo::Zorbo;

namespace {

// The tests drive the game by scripts and ticks and then read the bedroom's fields directly. The
// bedroom belongs to the container, so a pointer from start() must not be used once the game has
// moved on to another screen.
class ZorboBedroom : public ZorboGame {
 protected:
  // The bedroom's `scene` started with the carried score, bar and clock.
  BedRoom_Zorbo* start(int scene, int score = 0, int bar = 1, int time = 0) {
    // The game's shared state is set before startGame(), which builds the room from it. Level 9
    // gives the bedroom, and scenes 2, 3 and 4 are the night, the morning and the dream.
    Zorbo::currentLevel = 9;
    Zorbo::currentBedroomLevel = scene;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    // The cast gives null when the container holds some other step, which is why the tests assert
    // the result before they use it.
    return dynamic_cast<BedRoom_Zorbo*>(root->container->step.get());
  }
  std::string label(BedRoom_Zorbo* room, const char* path) {
    // The path may go through nested clips, as in bed.alien1. The clip is used without a check, so
    // a wrong path breaks the test at this point.
    return room->m.clip(path)->currentLabel();
  }
  // The bar's frame is its fill: it starts at 1 and is full at 100.
  int bar(BedRoom_Zorbo* room) { return room->m.clip("gameBar")->currentFrame(); }
};

TEST_F(ZorboBedroom, TheNightStartsFromTheLivingRoomsScoreBarAndClock) {
  auto* room = start(2, 600, 19, 123);
  ASSERT_TRUE(room);
  // 123 seconds are 2 x 60 + 3, shown as 02:03.
  play("expect **.@BedRoom_Zorbo.txtTime.text == \"02:03\"");
  EXPECT_EQ(room->m.gameScore, 600);
  EXPECT_EQ(bar(room), 19);
  // The clock stands for 30 ticks and loses its second on the 31st, so the two checks pin the
  // exact tick.
  rt().ticks(30);
  EXPECT_EQ(room->m.levelTime, 123);
  rt().ticks(1);
  EXPECT_EQ(room->m.levelTime, 122) << "31 ticks a second";
  play("expect sound.Zorbo.MUSIC_NIGHT.playing == true");
}

// The eight successes 20 ticks apart or more: each opens a 20-tick window of
// the bar stepping every third tick, its phase kept from the window before.
TEST_F(ZorboBedroom, TheNightScoresEightTimesAndFillsTheBarInWindows) {
  auto* room = start(2, 600, 19, 300);
  ASSERT_TRUE(room);
  // Seven successes as scripts, with the frames that the bar gains in the 20 ticks after each. 20
  // is 6 x 3 + 2, so a window holds six or seven steps, depending on where the three-tick count
  // stood when it opened. The eighth success, the strokes, follows the loop.
  const struct {
    const char* step;
    std::string script;
    int frames;  // the window's frames
  } successes[] = {
      {"photo", R"(
until **.@BedRoom_Zorbo.hand1.label == "toPhoto_BD" within 800
tap **.@BedRoom_Zorbo.photoMC
tap **.@BedRoom_Zorbo.hitBaby
)",
       7},
      {"ball", R"(
until **.@BedRoom_Zorbo.hand1.label == "toBall_BD" within 300
tap **.@BedRoom_Zorbo.ball
)",
       6},
      {"toy", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "toy1" within 400
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitToy1
tap **.@BedRoom_Zorbo.hitBaby
)",
       6},
      {"first kiss", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "kiss" within 300
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitKiss
tap **.@BedRoom_Zorbo.lip1
)",
       7},
      {"doll", R"(
tap **.@BedRoom_Zorbo.lip2
tap **.@BedRoom_Zorbo.lip3
tap **.@BedRoom_Zorbo.lip4
tap **.@BedRoom_Zorbo.lip5
until **.@BedRoom_Zorbo.hint.hint.label == "toy2" within 20
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitToy2
tap **.@BedRoom_Zorbo.hitBed
)",
       6},
      {"music box", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "musicBox" within 100
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.musicBox
)",
       6},
      {"lamp", R"(
until **.@BedRoom_Zorbo.hand1.label == "lampOff" within 30
tap **.@BedRoom_Zorbo.hitLamp
)",
       7},
  };
  // Has to match the score and bar given to start() above, as the loop adds to these.
  int score = 600, frame = 19;
  for (const auto& s : successes) {
    play(s.script);
    score += 100;
    EXPECT_EQ(room->m.gameScore, score) << s.step;
    // Lets the bar's window run out before the frame is read; the next script then begins with the
    // bar at rest.
    rt().ticks(20);
    frame += s.frames;
    EXPECT_EQ(bar(room), frame) << s.step;
  }
  play(R"(
until **.@BedRoom_Zorbo.hint.hint.label == "movingHand" within 30
until **.@BedRoom_Zorbo.hint.label == "end" within 5
)");
  // The strokes score only as a whole. After 29 the score is still 600 + 7 x 100 = 1300, and the
  // thirtieth brings the last hundred and the sleep.
  play(zorbo_play::strokes(29));
  EXPECT_EQ(room->m.gameScore, 1300) << "29 strokes";
  EXPECT_EQ(label(room, "bed.alien1"), "feelingSleepy");
  play(zorbo_play::strokes(1));
  EXPECT_EQ(room->m.gameScore, 1400);
  EXPECT_EQ(label(room, "bed.alien1"), "sleeping");
  // The windows had added 45 frames to the first 19, which makes 64. The end of the night puts the
  // bar straight to 100 instead of stepping there.
  EXPECT_EQ(bar(room), 100);
  play("expect sound.Zorbo.SOUND_TOVI_SLEEP.playing == true");
}

// A toy the bubble does not ask for, a drop away from the alien, a spot still
// marked and the kiss bubble's wait take nothing; a bubble for a toy makes
// the alien tense 130 ticks after it opened, once.
TEST_F(ZorboBedroom, TheNightRefusesWhatItDoesNotAskFor) {
  auto* room = start(2, 0, 1, 300);
  ASSERT_TRUE(room);
  play(zorbo_play::kNightToTheToy);
  // Two successes at 100 each from a score of 0, with the bubble for the first toy up next.
  ASSERT_EQ(room->m.gameScore, 200);
  play("tap **.@BedRoom_Zorbo.hitToy2\ntap **.@BedRoom_Zorbo.hitDuck");
  EXPECT_FALSE(room->m.dragObject) << "the bubble asks for the first toy";
  // 128 ticks without a change and then one more place the fright on an exact tick; a single
  // longer wait would also pass if it came early.
  rt().ticks(128);
  EXPECT_EQ(label(room, "bed.alien1"), "normal");
  rt().ticks(1);
  EXPECT_EQ(label(room, "bed.alien1"), "tense");
  play("expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == true");
  rt().ticks(300);
  EXPECT_EQ(label(room, "bed.alien1"), "tense") << "one step only";
  // Picks up the right toy and drops it twice beside the alien. Neither drop lets go of it or
  // scores, so the player can simply try again.
  play("tap **.@BedRoom_Zorbo.hitToy1\ntapAt 120 440\ntapAt 700 440");
  EXPECT_EQ(room->carriedName(), "Dtoy1.toy1") << "a drop away from the alien";
  EXPECT_EQ(room->m.gameScore, 200);
  // The extra tick lets the alien's new clip show before its label is read.
  play("tap **.@BedRoom_Zorbo.hitBaby\ntick 1");
  EXPECT_EQ(label(room, "bed.alien1"), "playingWithToy1");
  play(R"(
expect sound.Zorbo.SOUND_ALIEN_TENSE.playing == false
expect sound.Zorbo.SOUND_TOY.playing == true
until **.@BedRoom_Zorbo.hint.hint.label == "kiss" within 300
expect sound.Zorbo.SOUND_TOY.playing == false
until **.@BedRoom_Zorbo.hint.label == "end" within 5
)");
  // More than three times the 130 ticks that made the alien tense over the toy.
  rt().ticks(400);
  EXPECT_EQ(label(room, "bed.alien1"), "normal") << "the kisses make nobody impatient";
  // The first tap takes up the kiss, the second places it and the third falls on the mark it has
  // just left.
  play("tap **.@BedRoom_Zorbo.hitKiss\ntap **.@BedRoom_Zorbo.lip1\ntap **.@BedRoom_Zorbo.lip1");
  EXPECT_EQ(room->kissCnt, 1) << "a spot still marked takes no kiss";
  // The toy and the first kiss have each added 100 to the 200 from before.
  EXPECT_EQ(room->m.gameScore, 400);
  // After these 20 ticks the mark has gone and the same spot takes a kiss again.
  rt().ticks(20);
  play(R"(
tap **.@BedRoom_Zorbo.lip1
tap **.@BedRoom_Zorbo.lip2
tap **.@BedRoom_Zorbo.lip3
)");
  // One kiss from before and three now. The kiss stays on the pointer until the fifth has been
  // placed.
  EXPECT_EQ(room->kissCnt, 4);
  EXPECT_EQ(room->carriedName(), "Dkiss2");
  rt().ticks(20);
  play("tap **.@BedRoom_Zorbo.lip1");
  EXPECT_EQ(room->kissCnt, 5) << "the fifth on a spot kissed twice before";
  EXPECT_FALSE(room->m.dragObject);
  EXPECT_EQ(room->m.gameScore, 400) << "only the first kiss scores";
  // The doll counts by its bounds on the bed, not by the pointer.
  play(R"(
until **.@BedRoom_Zorbo.hint.hint.label == "toy2" within 20
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitToy2
tapAt 120 440
)");
  EXPECT_EQ(room->carriedName(), "Dtoy1.toy2");
  // The pointer is at the bed's edge region, but what decides is the carried doll's own outline
  // touching the bed, so a drop can count with the pointer itself off target.
  play("tapAt 320 262");
  EXPECT_FALSE(room->m.dragObject) << "the doll's corner on the bed";
  EXPECT_EQ(room->m.gameScore, 500);
  EXPECT_EQ(room->m.clip("doll")->currentFrame(), 1);
}

// Strokes count over the alien once the bubble rests and the alien is
// sleepy, in any rhythm.
TEST_F(ZorboBedroom, StrokesCountOnlyOverTheSleepyAlienOnceAsked) {
  auto* room = start(2, 0, 1, 300);
  ASSERT_TRUE(room);
  const std::string script = zorbo_play::kNightToTheStrokes;
  const std::string lamp = "tap **.@BedRoom_Zorbo.hitLamp\n";
  play(zorbo_play::kNightToTheToy);
  // Plays the shared script up to its lamp step and leaves that step out, so strokes can be tried
  // before the lamp is off. If the searched text were not found, substr() would return the whole
  // script and the lamp would be put out too early, so the text has to stay the same as in the
  // script.
  play(script.substr(0, script.find("until **.@BedRoom_Zorbo.hand1.label == \"lampOff\"")));
  play(zorbo_play::strokes(10));
  EXPECT_EQ(room->waterTimer, 0) << "the alien is not sleepy yet";
  // Putting out the lamp is what makes the alien sleepy. Strokes still do not count after it,
  // because the bubble has yet to open.
  play("until **.@BedRoom_Zorbo.hand1.label == \"lampOff\" within 30\n" + lamp);
  play(zorbo_play::strokes(10));
  EXPECT_EQ(room->waterTimer, 0) << "the bubble has not opened";
  play(R"(
until **.@BedRoom_Zorbo.hint.hint.label == "movingHand" within 30
until **.@BedRoom_Zorbo.hint.label == "end" within 5
move 60 440
move 700 440
)");
  EXPECT_EQ(room->waterTimer, 0) << "moves beside the alien";
  play(zorbo_play::strokes(14));
  // Ten strokes make one of dropCount and the rest stay in waterTimer, so 14 strokes read as 1 and
  // 4.
  EXPECT_EQ(room->dropCount, 1);
  EXPECT_EQ(room->waterTimer, 4);
  // A pause does not lose the count: 14 strokes before it and 16 after it make the 30 that are
  // needed.
  rt().ticks(50);
  play(zorbo_play::strokes(16));
  EXPECT_EQ(label(room, "bed.alien1"), "sleeping");
  // The night's eight successes at 100 each, from a score of 0.
  EXPECT_EQ(room->m.gameScore, 800);
}

// After the sleep: the heroine laughs 40 ticks later, the panel opens on her
// fifth pass with the capped bonus, and Next ends the chapter.
TEST_F(ZorboBedroom, TheNightsPanelComesOnTheFifthLaughAndNextOpensTheMorning) {
  auto* room = start(2, 600, 19, 100);
  ASSERT_TRUE(room);
  play(zorbo_play::kNightToTheToy);
  play(zorbo_play::kNightToTheStrokes);
  play(zorbo_play::strokes(30));
  ASSERT_EQ(room->m.gameScore, 1400);
  // Ticks one by one until the panel opens and notes the first tick on which the heroine laughs. A
  // laugh of 0 means not seen yet, so later passes do not overwrite it. The limit of 200 ends the
  // loop if no panel comes.
  int laugh = 0, ticks = 0;
  while (!Zorbo::levelup && ticks < 200) {
    rt().ticks(1);
    ++ticks;
    if (!laugh && label(room, "circle.circle") == "laughHeart") laugh = ticks;
  }
  EXPECT_EQ(laugh, 40);
  ASSERT_TRUE(Zorbo::levelup);
  EXPECT_EQ(room->laughCnt2, 5);
  const int left = room->m.levelTime;
  // The cap is the score less one success, 1400 - 100 = 1300, so the bonus stays below the score
  // however much time is left.
  EXPECT_EQ(room->m.bonusScore, std::min(left * 15, 1300));
  play(R"(
expect **.@BedRoom_Zorbo.levelUp.visible == true
expect **.@BedRoom_Zorbo.levelUp.scoreBox.levelScore.text == "1400"
expect sound.Zorbo.SOUND_LEVELUP.playing == true
expect sound.Zorbo.SOUND_TOVI_SLEEP.playing == false
tap **.@BedRoom_Zorbo.levelUp.btnNext
until **.@BedRoom_Zorbo.levelUp.label == "end" within 20
tap **.@BedRoom_Zorbo.levelUp.btnNext
expect exists **.@BedRoom_Zorbo
)");
  // The panel stands still: no clock, no cursor.
  rt().ticks(40);
  // 40 ticks would be enough for the running clock to lose a second, so an equal value shows that
  // it has stopped.
  EXPECT_EQ(room->m.levelTime, left);
  EXPECT_EQ(room->m.find("bighand")->x(), -300);
  // The buttons answer from here on. The two taps on Next in the script above came too early and
  // left the bedroom standing.
  EXPECT_TRUE(Zorbo::clickLevelup);
  // Copied now, because the tap on Next replaces the room and its fields can no longer be read.
  const int bonus = room->m.bonusScore;
  play("tap **.@BedRoom_Zorbo.levelUp.btnNext\ntick 1");
  play(R"(
expect exists **.@Tutorial_Zorbo
expect **.@Tutorial_Zorbo.frame == 3
expect state.Zorbo.commonGameScore == 0
expect state.Zorbo.commonBar == 1
expect state.Zorbo.commonTime == 0
expect state.Zorbo.currentBedroomLevel == 3
expect state.Zorbo.currentLevel == 9
)");
  // The chapter's total is kept with the bonus, while the carried score, bar and clock go back to
  // their starting values for the next chapter.
  EXPECT_EQ(Zorbo::totalScore2, 1400 + bonus);
}

// The bonus is 15 a second, never reaching the score; the stars by the
// seconds left.
TEST_F(ZorboBedroom, BonusAndStarsBySecondsLeft) {
  // The rows stand on both sides of the limits: 31 seconds give three stars and 30 give two, 16
  // give two and 15 one, and an empty clock still gives one. 31 x 15 = 465 is paid in full, but
  // 100 x 15 = 1500 is cut to 1400, one hundred below the score.
  const struct {
    int secondsLeft, score, bonus, stars;
  } cases[] = {{100, 1500, 1400, 3}, {31, 1400, 465, 3}, {30, 1400, 450, 2},
               {16, 1400, 240, 2},   {15, 1400, 225, 1}, {0, 1400, 0, 1}};
  for (const auto& c : cases) {
    // Begins from 4 rather than 0, so the check shows that the new stars are added to those
    // already collected and do not replace them.
    Zorbo::starCount = 4;
    auto* room = start(2);
    ASSERT_TRUE(room);
    // Time and score are set directly and the panel is opened by hand, so no scene has to be
    // played to reach an exact second.
    room->m.levelTime = c.secondsLeft;
    room->m.gameScore = c.score;
    room->ShowLevelUp();
    EXPECT_EQ(room->m.bonusScore, c.bonus) << c.secondsLeft;
    EXPECT_EQ(Zorbo::star, c.stars) << c.secondsLeft;
    EXPECT_EQ(Zorbo::starCount, 4 + c.stars) << c.secondsLeft;
    EXPECT_EQ(room->m.text("levelUp.scoreBox.bonusScore")->text(), std::to_string(c.bonus));
  }
}

// Replay and Home from the two panels, once the stars have shown.
TEST_F(ZorboBedroom, ReplayAndHomeFromTheNightAndTheDream) {
  // An empty next means that the button leads to the welcome screen. Replay of the dream goes back
  // to Step7_Zorbo at its level 2; in the other rows that level ends at 1.
  const struct {
    int scene;
    const char* button;
    const char* next;
    int step7;
  } cases[] = {{2, "btnReplay", "LeavingRoom_Zorbo", 1},
               {4, "btnReplay", "Step7_Zorbo", 2},
               {2, "BtnHome", "", 1},
               {4, "BtnHome", "", 1}};
  for (const auto& c : cases) {
    Zorbo::totalScore2 = 777;
    auto* room = start(c.scene, 500, 30, 200);
    ASSERT_TRUE(room);
    room->ShowLevelUp();
    // Read after ShowLevelUp(), so the stars of this panel are included, and Replay has to leave
    // them in place.
    const int stars = Zorbo::starCount;
    // The panel ignores its buttons until this flag is set, so a tap sent earlier would be lost.
    play("until state.Zorbo.clickLevelup == true within 60");
    play(std::string("tap **.@BedRoom_Zorbo.levelUp.") + c.button + "\ntick 1");
    if (*c.next) {
      play(std::string("expect exists **.@") + c.next);
      EXPECT_EQ(Zorbo::commonGameScore, 0) << c.scene;
      EXPECT_EQ(Zorbo::commonTime, 0) << c.scene;
      EXPECT_EQ(Zorbo::starCount, stars) << "stars kept";
      EXPECT_EQ(Zorbo::totalScore2, 777) << "totals kept";
      EXPECT_FALSE(Zorbo::isReplayCalled);
    } else {
      play("expect exists **.@Welcome_Zorbo\nexpect not exists **.@Container_Zorbo");
    }
    EXPECT_EQ(Zorbo::currentStep7Level, c.step7) << c.scene << c.button;
    EXPECT_FALSE(Zorbo::clickLevelup);
  }
}

// The morning: the heroine wakes the alien and sends it to the bath; the bath
// icon's tap is its one success.
TEST_F(ZorboBedroom, TheMorningHandsOneSuccessAndItsClockToTheBath) {
  // No time is carried in here, and the clock then starts at 06:00, which is 360 seconds, instead
  // of running out at once.
  auto* room = start(3);
  ASSERT_TRUE(room);
  play(R"(
expect **.@BedRoom_Zorbo.txtTime.text == "06:00"
expect **.@BedRoom_Zorbo.bed.alien1.label == "sleeping"
expect **.@BedRoom_Zorbo.lamp.frame == 2
expect sound.Zorbo.SOUND_ALIEN_BREATHING.playing == true
expect sound.Zorbo.MUSIC_BATHROOM.playing == true
tick 4
expect **.@BedRoom_Zorbo.circle.frame == 1
tick 1
expect **.@BedRoom_Zorbo.circle.frame == 2
until **.@BedRoom_Zorbo.bed.alien1.label == "wakeUp" within 200
until sound.Zorbo.SOUND_ALIEN_BREATHING.playing == false within 5
until **.@BedRoom_Zorbo.circle.circle.label == "letsGoBath" within 200
until **.@BedRoom_Zorbo.btnCircle.frame == 2 within 200
tap **.@BedRoom_Zorbo.hitCircle
expect exists **.@BedRoom_Zorbo
)");
  // The first tap came while the icon was still opening. It neither scored nor left the room, so
  // the tap that counts is the one after the label end.
  EXPECT_EQ(room->m.gameScore, 0) << "the icon has not reached its end";
  play(R"(
until **.@BedRoom_Zorbo.btnCircle.label == "end" within 20
expect **.@BedRoom_Zorbo.btnCircle.circle.circle.label == "bathroom"
)");
  // Read before the tap, since the bathroom takes the bedroom's place a few ticks after it.
  const int left = room->m.levelTime;
  play("tap **.@BedRoom_Zorbo.hitCircle\nuntil exists **.@BathRoom_Zorbo within 10");
  EXPECT_EQ(Zorbo::commonGameScore, 100);
  // The success adds its 100 to the score, but the bar is handed on as it was at the start.
  EXPECT_EQ(Zorbo::commonBar, 1);
  EXPECT_EQ(Zorbo::commonTime, left);
  EXPECT_EQ(Zorbo::currentLevel, 11);
}

// The dream: its bubble shows from the start and closes after 27 ticks; the
// duck's bubble climbs the heroine's ladder every 130 ticks; the panel on
// her third laugh; Next to the win screen.
TEST_F(ZorboBedroom, TheDreamWakesTheHeroineGivesHerTheDuckAndEndsTheStory) {
  // Totals of the three earlier chapters, which the win screen adds up with the dream's own: 1300
  // + 2700 + 1400 = 5400 before the dream.
  Zorbo::totalScore1 = 1300;
  Zorbo::totalScore2 = 2700;
  Zorbo::totalScore3 = 1400;
  Zorbo::starCount = 8;
  auto* room = start(4, 2800, 60, 200);
  ASSERT_TRUE(room);
  // Taps the duck while the dream's bubble is still up. The 26 ticks and the one after them place
  // the closing of that bubble on tick 27.
  play(R"(
expect **.@BedRoom_Zorbo.txtTime.text == "03:20"
expect **.@BedRoom_Zorbo.hint.visible == true
expect **.@BedRoom_Zorbo.hint.label == "end"
expect **.@BedRoom_Zorbo.hint.hint.label == "spaceshipDream"
expect **.@BedRoom_Zorbo.hint.x == 572
expect **.@BedRoom_Zorbo.hint.y == 135
expect **.@BedRoom_Zorbo.bed.tovi.label == "sleeping"
expect **.@BedRoom_Zorbo.bed.alien1.label == "blank"
expect sound.Zorbo.SOUND_TOVI_SLEEP.playing == true
expect sound.Zorbo.MUSIC_SPACESHIP.playing == true
tap **.@BedRoom_Zorbo.hitDuck
tick 26
expect **.@BedRoom_Zorbo.hint.visible == true
tick 1
expect **.@BedRoom_Zorbo.hint.visible == false
expect **.@BedRoom_Zorbo.bed.tovi.label == "wakeUp"
expect sound.Zorbo.SOUND_TOVI_SLEEP.playing == false
)");
  // The dream's bubble is mirrored; the duck's bubble, checked further on, is drawn the normal way
  // round.
  EXPECT_EQ(room->m.find("hint")->scaleX(), -1);
  EXPECT_FALSE(room->m.dragObject) << "the dream's bubble asks for nothing";
  play(R"(
until **.@BedRoom_Zorbo.bed.tovi.label == "justDream" within 100
until **.@BedRoom_Zorbo.hint.hint.label == "duck" within 200
until **.@BedRoom_Zorbo.hint.label == "end" within 5
expect **.@BedRoom_Zorbo.hint.x == 196
expect **.@BedRoom_Zorbo.hint.y == 147
)");
  EXPECT_EQ(room->m.find("hint")->scaleX(), 1);
  // After the first sobbing the heroine goes back to tense and on to sobbing again, so the ladder
  // has no last step. Two rounds of the pair are listed to show the repeat.
  const struct {
    const char* label;
    const char* sound;
  } ladder[] = {{"watch", "SOUND_WATCH"},
                {"tense", "SOUND_TENSE"},
                {"sobbing", "SOUND_SOB"},
                {"tense", "SOUND_TENSE"},
                {"sobbing", "SOUND_SOB"}};
  for (const auto& step : ladder) {
    // The label is noted first, so the 128 ticks can be shown to change nothing. One more tick
    // brings the step, and the tick at the end of the loop completes the 130 for the next round.
    const std::string before = label(room, "bed.tovi");
    rt().ticks(128);
    EXPECT_EQ(label(room, "bed.tovi"), before) << step.label;
    rt().ticks(1);
    EXPECT_EQ(label(room, "bed.tovi"), step.label);
    play(std::string("expect sound.Zorbo.") + step.sound + ".playing == true");
    rt().ticks(1);
  }
  // Picks the duck up and drops it far from the bed, which must neither score nor let go of it.
  play("tap **.@BedRoom_Zorbo.hitDuck\ntapAt 700 440");
  EXPECT_EQ(room->carriedName(), "Dtoy1.duck") << "the duck stays on the pointer";
  play("tap **.@BedRoom_Zorbo.hitBaby\ntick 1");
  EXPECT_EQ(room->m.gameScore, 2900);
  EXPECT_EQ(label(room, "bed.tovi"), "playingWithToy1");
  play("expect sound.Zorbo.SOUND_SOB.playing == false");
  play("until **.@BedRoom_Zorbo.bed.tovi.label == \"laughHeart\" within 100");
  // One success at most adds a few frames to the 60 carried in; the end of the dream fills the bar
  // completely.
  EXPECT_EQ(bar(room), 100);
  int ticks = 0;
  while (!Zorbo::levelup && ticks++ < 100) rt().ticks(1);
  ASSERT_TRUE(Zorbo::levelup);
  EXPECT_EQ(room->laughCnt2, 3) << "the panel on the third laugh";
  // Score, bonus and stars are read while the room still exists, as Next removes it. The stars
  // already include those of this panel.
  const int total4 = room->m.gameScore + room->m.bonusScore;
  const int stars = Zorbo::starCount;
  play(zorbo_play::kPanelReady);
  play("tap **.@BedRoom_Zorbo.levelUp.btnNext\ntick 1\nexpect exists **.@YouWin_Zorbo");
  EXPECT_EQ(Zorbo::totalScore4, total4);
  EXPECT_EQ(Zorbo::finalScore, 1300 + 2700 + 1400 + total4);
  // The sum is built from whole numbers, so the text on the screen has to show the score without
  // decimals.
  play("expect **.@YouWin_Zorbo.finalScore.text == \"" +
       std::to_string(1300 + 2700 + 1400 + total4) + "\"");
  // The stars are averaged over four chapters and not rounded, so 11 stars would give 2.75.
  // Dividing by 4.0 keeps the fraction that a whole-number division would drop.
  EXPECT_DOUBLE_EQ(Zorbo::star, stars / 4.0);
}

// A carried clock of N seconds runs out after N x 31 ticks in each scene and
// stores the scene's chapter total, without bonus, before the lose screen.
TEST_F(ZorboBedroom, ACarriedClockOfNSecondsRunsOutAfterNTimes31Ticks) {
  // Pairs a scene with the shared total it has to fill, so one loop can clear, play and check all
  // three.
  const struct {
    int scene;
    double* total;
  } scenes[] = {{2, &Zorbo::totalScore2}, {3, &Zorbo::totalScore3}, {4, &Zorbo::totalScore4}};
  for (const auto& s : scenes) {
    *s.total = 0;
    // The room's pointer is not kept, as the room will be gone when the clock has run out.
    ASSERT_TRUE(start(s.scene, 700, 9, 3));
    play("expect **.@BedRoom_Zorbo.txtTime.text == \"00:03\"");
    // 3 x 31 = 93 ticks in all. After 92 the game must still be on, and the next one ends it.
    rt().ticks(3 * 31 - 1);
    ASSERT_TRUE(root->container) << s.scene;
    rt().ticks(1);
    play("expect exists **.@YouLose_Zorbo\nexpect not exists **.@Container_Zorbo");
    // Exactly the 700 carried in: a lost chapter is stored without a bonus.
    EXPECT_EQ(*s.total, 700) << s.scene;
  }
}

// The alien's other fright, which no step of the night visits: two passes,
// then the mosquitoes leave and the alien rests.
TEST_F(ZorboBedroom, TheAliensOtherFrightSendsTheMosquitoAway) {
  auto* room = start(2, 0, 1, 300);
  ASSERT_TRUE(room);
  // Puts the alien into this state directly, because playing the night does not lead to it.
  room->m.to("bed.alien1", "scared");
  // By now the first pass has ended and been counted, while the clip plays on for its second.
  rt().ticks(35);
  EXPECT_EQ(room->loopCnt5, 1);
  EXPECT_EQ(label(room, "bed.alien1"), "scared");
  play("until **.@BedRoom_Zorbo.bed.alien1.label == \"normal\" within 60");
  // The counter is set back at the end of the second pass, so another fright would again run for
  // two.
  EXPECT_EQ(room->loopCnt5, 0);
  // The two mosquitoes end differently: the first is blank at once, while the second is still on
  // its way out.
  EXPECT_EQ(label(room, "mosquito1"), "blank");
  EXPECT_EQ(label(room, "mosquito2"), "going");
}

}  // namespace
