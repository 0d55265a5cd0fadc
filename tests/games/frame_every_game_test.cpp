// What every game's document class does alike, played for each of the six:
// start-up once on the stage, the shared class-wide state under its names for
// scripts and its reset, and the welcome's close button.

#include <gtest/gtest.h>

#include <string>

#include "frame_fixture.h"
#include "frame_tables.h"

namespace {

// Adds the script names of the class-wide fields to the shared game fixture. The tests take
// everything particular to a game from its table, so they hold for all six.
template <class Table>
class EveryGameFrame : public frame_test::GameFrame<Table> {
 protected:
  using Game = typename Table::Game;
  static std::string state(const char* field) {
    return std::string("state.") + Table::kName + "." + field;
  }
};

using Games =
    ::testing::Types<frame_test::PannikTable, frame_test::HaybellTable, frame_test::PosylaTable,
                     frame_test::CrumplaTable, frame_test::ZorboTable, frame_test::WhiskitTable>;
TYPED_TEST_SUITE(EveryGameFrame, Games);

TYPED_TEST(EveryGameFrame, StartsOnceWhenPutOnTheStage) {
  using Game = typename TestFixture::Game;
  // Makes the game without putting it on the stage, so the test can look at it before start-up has
  // run.
  this->install();
  auto& game = this->game;
  ASSERT_TRUE(game);
  // This field is static, so a controller left over from an earlier test would fail here.
  EXPECT_FALSE(Game::soundController) << "nothing runs before the stage";
  EXPECT_FALSE(game->welcome);

  // Start-up runs within this call: the checks that follow need no tick.
  this->rt_.stage().addChild(game);
  ASSERT_TRUE(Game::soundController);
  ASSERT_TRUE(game->welcome);
  // Index 0 is the bottom of the drawing order, so whatever else the game holds lies above the
  // welcome.
  EXPECT_EQ(game->getChildIndex(game->welcome.get()), 0);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(this->shown(game->pauseScreen));
  this->play("expect sound." + std::string(TypeParam::kName) + ".MUSIC_WELCOME.playing == true\n");

  // Taken off the stage and put back: no second start-up.
  auto controller = Game::soundController;
  // The copies keep the first objects alive, so a second start-up could not build new ones at the
  // same addresses and pass unnoticed.
  auto welcome = game->welcome;
  auto pause = game->pauseScreen;
  game->removeFromParent();
  this->rt_.stage().addChild(game);
  // The tick would also bring out a second start-up that was put off to the next frame.
  this->rt_.tick();
  EXPECT_EQ(Game::soundController, controller);
  EXPECT_EQ(game->welcome, welcome);
  EXPECT_EQ(game->pauseScreen, pause);
}

TYPED_TEST(EveryGameFrame, SharedStateReadsByNameAndGoesBackOnReset) {
  using Game = typename TestFixture::Game;
  this->start();
  // Each value set here differs from the one expected after the reset, such as 3 against 1 for the
  // level, so a field that the reset misses is found.
  Game::currentLevel = 3;
  Game::Paused = true;
  // A fraction, to show that the value is not cut to a whole number when a script reads it.
  Game::star = 2.5;
  Game::starCount = 4;
  Game::musicOff = true;
  Game::soundOff = true;
  Game::isLevelUp = true;
  Game::totalScore = 10;
  Game::levelScore = 20;
  Game::bonusScore = 30;
  const auto s = [](const char* field) { return TestFixture::state(field); };
  // Scripts read the sound controller as true when there is one, not as an object.
  this->play("expect " + s("currentLevel") + " == 3\n" +  //
             "expect " + s("Paused") + " == true\n" +     //
             "expect " + s("star") + " == 2.5\n" +        //
             "expect " + s("starCount") + " == 4\n" +     //
             "expect " + s("musicOff") + " == true\n" +   //
             "expect " + s("soundOff") + " == true\n" +   //
             "expect " + s("isLevelUp") + " == true\n" +  //
             "expect " + s("totalScore") + " == 10\n" +   //
             "expect " + s("levelScore") + " == 20\n" +   //
             "expect " + s("bonusScore") + " == 30\n" +   //
             "expect " + s("soundController") + " == true\n");

  // The reset happens with the game still on the stage. It drops the controller and puts the level
  // back to 1, not 0; the other fields read by name return to zero or false.
  Game::resetState();
  EXPECT_FALSE(Game::soundController);
  this->play("expect " + s("currentLevel") + " == 1\n" +   //
             "expect " + s("Paused") + " == false\n" +     //
             "expect " + s("star") + " == 0\n" +           //
             "expect " + s("starCount") + " == 0\n" +      //
             "expect " + s("musicOff") + " == false\n" +   //
             "expect " + s("soundOff") + " == false\n" +   //
             "expect " + s("isLevelUp") + " == false\n" +  //
             "expect " + s("totalScore") + " == 0\n" +     //
             "expect " + s("levelScore") + " == 0\n" +     //
             "expect " + s("bonusScore") + " == 0\n");
}

// The games whose welcome has a close button.
template <class Table>
class WelcomeClose : public EveryGameFrame<Table> {};
using GamesWithClose =
    ::testing::Types<frame_test::PannikTable, frame_test::HaybellTable, frame_test::PosylaTable,
                     frame_test::ZorboTable, frame_test::WhiskitTable>;
// A game joins this list only if its table names its close button in kWelcomeClose.
TYPED_TEST_SUITE(WelcomeClose, GamesWithClose);

TYPED_TEST(WelcomeClose, EndsTheApplication) {
  this->start();
  // exited reads -1 while the application is running and 0 after a normal end, so the first check
  // proves that the tap caused the exit.
  this->play("expect exited == -1\ntap **.@Welcome_" + std::string(TypeParam::kName) + "." +
             TypeParam::kWelcomeClose + "\nexpect exited == 0\n");
}

}  // namespace
