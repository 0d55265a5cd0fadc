// Zorbo's bedroom played by taps and pointer moves from the start of each of
// its three scenes: the night to its level-up panel, the morning to the bath,
// the dream to the win screen, and the clock running out in each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::BedRoom_Zorbo;
using zorbo::Zorbo;

namespace {

class ZorboBedroom : public ZorboGame {
 protected:
  // The bedroom's `scene` started with the carried score, bar and clock.
  BedRoom_Zorbo* start(int scene, int score = 0, int bar = 1, int time = 0) {
    Zorbo::currentLevel = 9;
    Zorbo::currentBedroomLevel = scene;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    return dynamic_cast<BedRoom_Zorbo*>(root->container->step.get());
  }
  std::string label(BedRoom_Zorbo* room, const char* path) {
    return room->m.clip(path)->currentLabel();
  }
  int bar(BedRoom_Zorbo* room) { return room->m.clip("gameBar")->currentFrame(); }
};

TEST_F(ZorboBedroom, TheNightStartsFromTheLivingRoomsScoreBarAndClock) {
  auto* room = start(2, 600, 19, 123);
  ASSERT_TRUE(room);
  play("expect **.@BedRoom_Zorbo.txtTime.text == \"02:03\"");
  EXPECT_EQ(room->m.gameScore, 600);
  EXPECT_EQ(bar(room), 19);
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
  const struct {
    const char* step;
    std::string script;
    int frames;  // the window's frames
  } successes[] = {
      {"photo", R"(
until **.@BedRoom_Zorbo.hand1.label == "toPhoto_BD" within 800
tap **.@BedRoom_Zorbo.photoMC
tap **.@BedRoom_Zorbo.hitBaby
)", 7},
      {"ball", R"(
until **.@BedRoom_Zorbo.hand1.label == "toBall_BD" within 300
tap **.@BedRoom_Zorbo.ball
)", 6},
      {"toy", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "toy1" within 400
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitToy1
tap **.@BedRoom_Zorbo.hitBaby
)", 6},
      {"first kiss", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "kiss" within 300
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitKiss
tap **.@BedRoom_Zorbo.lip1
)", 7},
      {"doll", R"(
tap **.@BedRoom_Zorbo.lip2
tap **.@BedRoom_Zorbo.lip3
tap **.@BedRoom_Zorbo.lip4
tap **.@BedRoom_Zorbo.lip5
until **.@BedRoom_Zorbo.hint.hint.label == "toy2" within 20
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.hitToy2
tap **.@BedRoom_Zorbo.hitBed
)", 6},
      {"music box", R"(
until **.@BedRoom_Zorbo.hint.hint.label == "musicBox" within 100
until **.@BedRoom_Zorbo.hint.label == "end" within 5
tap **.@BedRoom_Zorbo.musicBox
)", 6},
      {"lamp", R"(
until **.@BedRoom_Zorbo.hand1.label == "lampOff" within 30
tap **.@BedRoom_Zorbo.hitLamp
)", 7},
  };
  int score = 600, frame = 19;
  for (const auto& s : successes) {
    play(s.script);
    score += 100;
    EXPECT_EQ(room->m.gameScore, score) << s.step;
    rt().ticks(20);
    frame += s.frames;
    EXPECT_EQ(bar(room), frame) << s.step;
  }
  play(R"(
until **.@BedRoom_Zorbo.hint.hint.label == "movingHand" within 30
until **.@BedRoom_Zorbo.hint.label == "end" within 5
)");
  play(zorbo_play::strokes(29));
  EXPECT_EQ(room->m.gameScore, 1300) << "29 strokes";
  EXPECT_EQ(label(room, "bed.alien1"), "feelingSleepy");
  play(zorbo_play::strokes(1));
  EXPECT_EQ(room->m.gameScore, 1400);
  EXPECT_EQ(label(room, "bed.alien1"), "sleeping");
  EXPECT_EQ(bar(room), 100);
  play("expect sound.Zorbo.SOUND_TOVI_SLEEP.playing == true");
}

}  // namespace
