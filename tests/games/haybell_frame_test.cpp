// The Haybell game frame played headless: start-up, screen flow, levels,
// pause and application activation: what only this game does (the frame
// every game shares is played in frame_every_game_test, the endLevel frame in
// endlevel_frame_test).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/URLHandler.h"
#include "games/haybell/screens/Welcome_Haybell.h"

namespace {

using frame_test::TrackingHost;
using haybell::Haybell;

using HaybellFrame = frame_test::GameFrame<frame_test::HaybellTable>;

TEST_F(HaybellFrame, StartUpShowsTheWelcomeWithItsMusic) {
  start();
  ASSERT_TRUE(Haybell::soundController);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_TRUE(shown(game->welcome));
  ASSERT_TRUE(game->scrollRect());
  EXPECT_EQ(game->scrollRect()->width, 800);
  EXPECT_EQ(game->scrollRect()->height, 480);
  EXPECT_EQ(haybell::URLHandler::portal, "APPS") << "the root of the application sets its portal";
  play(
      "expect sound.Haybell.MUSIC_WELCOME.playing == true\n"
      "expect state.Haybell.currentLevel == 1\n");
}

TEST_F(HaybellFrame, UnderAHostClipNoPortalIsSet) {
  start(engine::make<TrackingHost>());
  EXPECT_TRUE(haybell::URLHandler::portal.empty());
}

TEST_F(HaybellFrame, GoingToCloseBlocksEveryPause) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  const int music = musicVolume();
  game->goingToClose = true;
  game->pauseGame();
  rt_.deactivate();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(Haybell::Paused);
  EXPECT_EQ(musicVolume(), music);
}

}  // namespace
