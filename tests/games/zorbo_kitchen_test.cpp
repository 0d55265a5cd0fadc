// Zorbo's kitchen played by taps and pointer moves from its own start: the
// meal's successes, the oven's countdown (paused, and left for the menu), the
// last climb of the bar, the level-up panel and its buttons, and the time-out.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/anim/Timer.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Kitchen_Zorbo;
using zorbo::Zorbo;
using SC = zorbo::SoundController_Zorbo;

namespace {

class ZorboKitchen : public ZorboGame {
 protected:
  // The kitchen started with the carried score, bar and clock.
  Kitchen_Zorbo* kitchen(int score = 1400, int bar = 27, int time = 0) {
    Zorbo::currentLevel = 10;
    Zorbo::commonGameScore = score;
    Zorbo::commonBar = bar;
    Zorbo::commonTime = time;
    root->startGame();
    return dynamic_cast<Kitchen_Zorbo*>(root->container->step.get());
  }
  std::string label(Kitchen_Zorbo* room, const char* path) {
    auto* clip = room->m.clip(path);
    return clip ? clip->currentLabel() : "(none)";
  }
  std::string text(Kitchen_Zorbo* room, const char* path) {
    auto* field = room->m.text(path);
    return field ? field->text() : "(none)";
  }
  // The id of the channel that the sound last started (0: none).
  static std::uint64_t channelOf(int id) {
    const auto& sound = Zorbo::soundController->sounds[static_cast<std::size_t>(id)];
    return sound && sound->_channel ? sound->_channel->id() : 0;
  }
};

TEST_F(ZorboKitchen, TheMealScores25TimesThenTheBarClimbsToThePanel) {
  auto* room = kitchen();
  ASSERT_TRUE(room);
  play("expect **.@Kitchen_Zorbo.txtTime.text == \"60:00\"\ntick 24");
  EXPECT_EQ(room->m.levelTime, 3600);
  rt().ticks(1);
  EXPECT_EQ(room->m.levelTime, 3599) << "25 ticks a second";
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 27);
  play(zorbo_play::kKitchenToTheOven);
  EXPECT_EQ(room->m.gameScore, 1400 + 500);
  play(zorbo_play::kKitchenToTheTowel);
  EXPECT_EQ(room->m.gameScore, 1400 + 1000);
  play(zorbo_play::kitchenRubs(14));
  EXPECT_EQ(room->carriedName(), "Dtowel2") << "14 moves leave the mouth dirty";
  play(zorbo_play::kitchenRubs(1));
  EXPECT_FALSE(room->m.dragObject);
  play(zorbo_play::kKitchenToTheDonut);
  EXPECT_EQ(room->m.gameScore, 3900);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 77);
  // The farewell, watched: the bar jumps to 100 and the panel opens the tick
  // after the level-up is called.
  int ticks = 0;
  while (!room->finalActivity && ticks++ < 800) rt().ticks(1);
  ASSERT_TRUE(room->finalActivity);
  EXPECT_EQ(room->m.clip("gameBar")->currentFrame(), 100);
  EXPECT_FALSE(Zorbo::levelup);
  rt().ticks(1);
  EXPECT_TRUE(Zorbo::levelup);
  EXPECT_TRUE(room->m.find("levelUp")->visible());
  const int left = room->m.levelTime;
  EXPECT_GT(left * 20, 3900);
  EXPECT_EQ(text(room, "levelUp.scoreBox.levelScore"), "3900");
  EXPECT_EQ(text(room, "levelUp.scoreBox.bonusScore"), "3800") << "the bonus stays below the score";
  EXPECT_EQ(Zorbo::star, 3);
  // The clock stands while the panel shows.
  rt().ticks(60);
  EXPECT_EQ(room->m.levelTime, left);
  play(zorbo_play::kKitchenToThePanel);
  const int stars = Zorbo::starCount;
  play(R"(
tap **.@Kitchen_Zorbo.levelUp.btnNext
tick 1
expect exists **.@Tutorial_Zorbo
expect **.@Tutorial_Zorbo.frame == 4
expect state.Zorbo.currentLevel == 7
expect state.Zorbo.currentStep7Level == 2
expect state.Zorbo.commonGameScore == 0
expect state.Zorbo.commonBar == 1
expect state.Zorbo.commonTime == 0
)");
  EXPECT_EQ(Zorbo::totalScore3, 3900 + 3800);
  EXPECT_EQ(Zorbo::starCount, stars);
}

}  // namespace
