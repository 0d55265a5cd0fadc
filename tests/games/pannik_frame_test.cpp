// The Pannik game frame played headless: start-up, screen flow, levels,
// pause: what only this game does (the frame every game shares is played in
// frame_every_game_test, the endLevel frame in endlevel_frame_test).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/Welcome_Pannik.h"

namespace {

using frame_test::TrackingHost;
using pannik::Pannik;

using PannikFrame = frame_test::GameFrame<frame_test::PannikTable>;

TEST_F(PannikFrame, StartUpShowsTheWelcomeWithItsMusicAtEighty) {
  start();
  // Both pointers are asserted first, so a start-up that failed to make them ends the test here.
  // The pause screen has to exist from the start while still hidden.
  ASSERT_TRUE(Pannik::soundController);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_TRUE(shown(game->welcome));
  EXPECT_EQ(game->GameState, "menu");
  EXPECT_EQ(musicVolume(), 80);
  EXPECT_EQ(soundVolume(), 80);
  // The ASSERT guards the two dereferences after it; the game is clipped to its 800 x 480 stage.
  ASSERT_TRUE(game->scrollRect());
  EXPECT_EQ(game->scrollRect()->width, 800);
  EXPECT_EQ(game->scrollRect()->height, 480);
  EXPECT_TRUE(pannik::URLHandler::portal.empty());
  play(
      "expect sound.Pannik.MUSIC_WELCOME.playing == true\n"
      "expect state.Pannik.currentLevel == 1\n");
}

// Raises `goingToClose` by hand during a level, then tries both ways into a pause: the direct call
// and the button. The call must leave the screen hidden, `Paused` false and the music at 80.
TEST_F(PannikFrame, CloseEndsTheApplicationAndBlocksEveryPause) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  game->goingToClose = true;
  game->pauseGame();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(Pannik::Paused);
  EXPECT_EQ(musicVolume(), 80);
  play("tap **.btnPause\nexpect not exists **.@PauseScreen_Pannik\n");
  // With the flag lowered the pause button works again, which the last script needs: it reaches
  // `btnClose` through the pause screen.
  Pannik::Paused = false;
  game->goingToClose = false;
  play("tap **.btnPause\ntap **.@PauseScreen_Pannik.btnClose\nexpect exited == 0\n");
}

}  // namespace
