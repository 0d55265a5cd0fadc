// Start-up, screen flow, level progression and the music of each screen.
#include <set>
#include <vector>

#include "crumpla_fixture.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"
#include "games/crumpla/screens/Tutorial_Crumpla.h"
#include "games/crumpla/screens/Welcome_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;
using Sounds = crumpla::SoundController_Crumpla;

// Checks three moments in turn: after install(), after the first adding to the stage, and after a
// removal and a second adding. Only the first adding may create the controller and the welcome
// screen.
TEST_F(CrumplaTest, StartsOnceWhenPutOnTheStage) {
  auto game = install();
  EXPECT_EQ(Crumpla::soundController, nullptr) << "nothing runs before the stage";
  EXPECT_EQ(game->welcome, nullptr);

  rt_.stage().addChild(game);
  ASSERT_NE(Crumpla::soundController, nullptr);
  // Kept for the comparison after the second adding: an equal pointer there means that no new
  // controller took its place.
  auto controller = Crumpla::soundController;
  ASSERT_NE(game->welcome, nullptr);
  EXPECT_EQ(game->getChildIndex(game->welcome.get()), 0);
  EXPECT_EQ(game->welcome->child<engine::MovieClip>("animbaby")->currentFrame(), 2);
  EXPECT_TRUE(game->welcome->child<engine::MovieClip>("animbaby")->isPlaying());
  // The pause screen exists from the start but stays off the display list: the welcome is a child,
  // and the child count at the end of the test is 1.
  ASSERT_NE(game->pauseScreen, nullptr);
  EXPECT_FALSE(game->pauseScreenShown());
  EXPECT_TRUE(game->pauseFlag);
  // Has to be an ASSERT: the next two lines read through the optional, which is undefined when it
  // holds nothing.
  ASSERT_TRUE(game->scrollRect().has_value());
  EXPECT_EQ(game->scrollRect()->width, 800);
  EXPECT_EQ(game->scrollRect()->height, 480);
  EXPECT_EQ(rt_.stage().focus(), game.get());
  play("expect sound.Crumpla.MUSIC_WELCOME.playing == true\n");

  // Taking the root off and adding it again starts nothing a second time.
  auto welcome = game->welcome;
  rt_.stage().removeChild(game.get());
  rt_.stage().addChild(game);
  EXPECT_EQ(Crumpla::soundController, controller);
  EXPECT_EQ(game->welcome, welcome);
  EXPECT_EQ(game->numChildren(), 1);
}

// Puts the game on the stage directly, inside a sprite and inside a movie clip. Only the movie
// clip counts as a host, and under it the portal stays empty.
TEST_F(CrumplaTest, SetsThePortalOnlyWithoutAHostClip) {
  struct Case {
    const char* holder;
    const char* portal;
  };
  for (const Case& c : {Case{"stage", "APPS"}, Case{"sprite", "APPS"}, Case{"clip", ""}}) {
    SCOPED_TRACE(c.holder);
    // The portal is static and outlives each game. Without the reset, the "APPS" of the first two
    // cases could still be there when the clip case expects an empty string.
    resetAll();
    rt_.stage().removeChildren();
    auto game = install();
    const std::string holder = c.holder;
    if (holder == "stage") {
      rt_.stage().addChild(game);
    } else {
      std::shared_ptr<engine::DisplayObjectContainer> parent;
      if (holder == "clip")
        parent = std::make_shared<engine::MovieClip>();
      else
        parent = std::make_shared<engine::Sprite>();
      // The holder goes on the stage first, so that adding the game to it is the step that brings
      // the game onto the stage.
      rt_.stage().addChild(parent);
      parent->addChild(game);
    }
    EXPECT_EQ(crumpla::URLHandler::portal, c.portal);
  }
}

// Welcome, then for each level its tutorial frame, a fresh container with
// that level's class and the level's music; the win screen after level 4.
TEST_F(CrumplaTest, PlaysThroughEveryLevelToTheWinScreen) {
  auto game = start();
  const int musics[] = {Sounds::MUSIC_INGAME1, Sounds::MUSIC_INGAME2, Sounds::MUSIC_INGAME3,
                        Sounds::MUSIC_INGAME4};
  // Weak pointers, so that the test itself keeps no container alive and expired() at the end tells
  // whether the game let go of each one.
  std::vector<std::weak_ptr<crumpla::Container_Crumpla>> containers;
  std::set<const void*> seen;

  tap(*game->welcome->getChildByName("BtnPlay"));
  // Each round begins with a tutorial already open: the tap on BtnPlay opens the first, and
  // winning the level in one round opens the next. After round 4 the win screen comes instead.
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NE(game->tutorial, nullptr);
    EXPECT_EQ(game->tutorial->currentFrame(), level);
    EXPECT_EQ(game->welcome, nullptr);
    // Levels count from 1 and the array from 0: level 3 reads musics[2], which is MUSIC_INGAME3.
    EXPECT_EQ(sound().currentMusicIndex, musics[level - 1]);
    EXPECT_TRUE(sound().musics[musics[level - 1]]->_channel->isPlaying());

    tap(*game->tutorial->getChildByName("btnStart"));
    ASSERT_NE(game->container, nullptr);
    EXPECT_EQ(game->tutorial, nullptr);
    EXPECT_EQ(game->container->step->className(), "Step" + std::to_string(level) + "_Crumpla");
    EXPECT_EQ(game->getChildIndex(game->container.get()), 0);
    EXPECT_TRUE(seen.insert(game->container.get()).second) << "a new container per level";
    containers.push_back(game->container);
    // The tutorial's music goes on into the level, at volume 80.
    EXPECT_TRUE(sound().musics[musics[level - 1]]->_channel->isPlaying());
    EXPECT_DOUBLE_EQ(sound().musicVolume, 0.8);

    rt_.ticks(3);
    winLevel(*game->container->step);
  }
  ASSERT_NE(game->youWin, nullptr);
  EXPECT_EQ(game->getChildIndex(game->youWin.get()), 0);
  EXPECT_EQ(game->numChildren(), 1);
  EXPECT_EQ(game->container, nullptr);
  // Level 4 was the last one played, so a 1 here can only come from a reset, and the next game
  // begins at the first level.
  EXPECT_EQ(Crumpla::currentLevel, 1) << "the win screen sets level 1";
  EXPECT_EQ(sound().currentMusicIndex, Sounds::MUSIC_YOUWIN);
  EXPECT_TRUE(musicPlaying(Sounds::MUSIC_YOUWIN));
  EXPECT_FALSE(musicPlaying(Sounds::MUSIC_INGAME4));
  for (auto& c : containers) EXPECT_TRUE(c.expired()) << "every container was discarded";

  // Play again: the welcome and its music come back.
  tap(*game->youWin->getChildByName("BtnPlayAgain"));
  EXPECT_EQ(game->youWin, nullptr);
  ASSERT_NE(game->welcome, nullptr);
  EXPECT_EQ(sound().currentMusicIndex, Sounds::MUSIC_WELCOME);
  EXPECT_TRUE(musicPlaying(Sounds::MUSIC_WELCOME));
}

// Loses on level 2 rather than level 1, so that the later checks for level 1 and tutorial frame 1
// prove a reset and not a value that never changed.
TEST_F(CrumplaTest, LosingShowsTheLoseScreenAndReplayStartsAtLevelOne) {
  auto game = start();
  play(R"(
tap **.@Crumpla.@Welcome_Crumpla.BtnPlay
tap **.@Crumpla.@Tutorial_Crumpla.btnStart
)");
  winLevel(*game->container->step);
  play(R"(
expect **.@Crumpla.@Tutorial_Crumpla.frame == 2
tap **.@Crumpla.@Tutorial_Crumpla.btnStart
expect exists **.@Step2_Crumpla
# The kitchen's clock runs out on its 6000th tick.
tick 5999
expect exists **.@Step2_Crumpla
tick 1
expect exists **.@Crumpla.@YouLose_Crumpla
expect not exists **.@Container_Crumpla
expect **.@Crumpla.children == 1
expect state.Crumpla.currentLevel == 1
expect sound.Crumpla.MUSIC_GAMEOVER.playing == true
expect sound.Crumpla.MUSIC_INGAME2.playing == false
tap **.@YouLose_Crumpla.BtnPlayAgain
expect exists **.@Crumpla.@Welcome_Crumpla
expect sound.Crumpla.MUSIC_WELCOME.playing == true
expect sound.Crumpla.MUSIC_GAMEOVER.playing == false
tap **.@Crumpla.@Welcome_Crumpla.BtnPlay
expect **.@Crumpla.@Tutorial_Crumpla.frame == 1
expect sound.Crumpla.MUSIC_INGAME1.playing == true
)");
}

// Calls startGame() twice on the same scores, first at level 3 and then at level 1, so that the
// level alone decides whether they are cleared.
TEST_F(CrumplaTest, StartingLevelOneClearsTheScores) {
  auto game = start();
  Crumpla::totalScore2 = 500;
  Crumpla::star = 3;
  Crumpla::starCount = 6;
  Crumpla::finalScore = 900;
  Crumpla::currentLevel = 3;
  game->startGame();  // past level 1: the scores stay
  EXPECT_EQ(Crumpla::totalScore2, 500);
  Crumpla::currentLevel = 1;
  game->startGame();
  EXPECT_EQ(Crumpla::totalScore2, 0);
  EXPECT_EQ(Crumpla::star, 0);
  EXPECT_EQ(Crumpla::starCount, 0);
  EXPECT_EQ(Crumpla::finalScore, 0);
}

TEST_F(CrumplaTest, InstructionAndCreditsLeadBackToTheWelcome) {
  // The returned pointer can be dropped: the stage holds the game, and the script finds it by its
  // path.
  start();
  play(R"(
tap **.@Crumpla.@Welcome_Crumpla.BtnInstruction
expect exists **.@Crumpla.@Instruction_Crumpla
expect not exists **.@Crumpla.@Welcome_Crumpla
tap **.@Instruction_Crumpla.BtnBack
expect exists **.@Crumpla.@Welcome_Crumpla
expect not exists **.@Crumpla.@Instruction_Crumpla
expect **.@Crumpla.@Welcome_Crumpla.animbaby.frame == 2
tap **.@Crumpla.@Welcome_Crumpla.BtnCredit
expect exists **.@Crumpla.@CreditScreen_Crumpla
tap **.@CreditScreen_Crumpla.BtnBack
expect **.@Crumpla.children == 1
expect sound.Crumpla.MUSIC_WELCOME.playing == true
)");
}

// Taking the tutorial off mutes the music; the level's container sets it to
// 80 after the level's init, or leaves 0 while the music is switched off.
TEST_F(CrumplaTest, LevelMusicVolumeFollowsTheMusicSwitch) {
  for (bool off : {false, true}) {
    SCOPED_TRACE(off);
    resetAll();
    rt_.stage().removeChildren();
    auto game = start();
    // Set after resetAll() and start(), so that nothing they do to the switch can undo the case's
    // value.
    Crumpla::musicOff = off;
    game->createTutorial();
    // 33 is neither of the expected results, so both 0.0 and 0.8 must have been set by the tap
    // that follows.
    sound().setMusicVolume(33);
    tap(*game->tutorial->getChildByName("btnStart"));
    ASSERT_NE(game->container, nullptr);
    EXPECT_DOUBLE_EQ(sound().musicVolume, off ? 0.0 : 0.8);
  }
}

// A level that raises the level past the last and asks for the game again
// gets the win screen.
TEST_F(CrumplaTest, NextLevelPastTheLastShowsTheWinScreen) {
  auto game = start();
  // With four levels, 5 is the first value past the last.
  Crumpla::currentLevel = 5;
  game->startGame();
  EXPECT_NE(game->youWin, nullptr);
  EXPECT_EQ(game->container, nullptr);
}

}  // namespace
}  // namespace crumpla_test
