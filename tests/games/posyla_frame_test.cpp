// The Posyla game frame played headless: start-up, screen flow, levels,
// pause: what only this game does (the frame every game shares is played in
// frame_every_game_test, the endLevel frame in endlevel_frame_test).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/URLHandler.h"
#include "games/posyla/screens/Welcome_Posyla.h"

namespace {

using frame_test::TrackingHost;
using posyla::Posyla;

using PosylaFrame = frame_test::GameFrame<frame_test::PosylaTable>;

// Started without a host, the game is itself the root of the application, and that is what gives
// it a portal here.
TEST_F(PosylaFrame, StartUpShowsTheWelcomeWithItsBabyAndMusic) {
  start();
  ASSERT_TRUE(Posyla::soundController);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(shown(game->pauseScreen));
  ASSERT_TRUE(shown(game->welcome));
  auto baby = game->welcome->child<engine::MovieClip>("animBaby");
  ASSERT_TRUE(baby);
  EXPECT_TRUE(baby->isPlaying());
  // Frame 2 or later proves the clip has really advanced, which isPlaying() alone would not; the
  // exact frame is left open.
  EXPECT_GE(baby->currentFrame(), 2);
  ASSERT_TRUE(game->scrollRect());
  EXPECT_EQ(game->scrollRect()->width, 800);
  EXPECT_EQ(game->scrollRect()->height, 480);
  EXPECT_EQ(posyla::URLHandler::portal, "APPS") << "the root of the application sets its portal";
  EXPECT_TRUE(Posyla::startPause);
  play(
      "expect sound.Posyla.MUSIC_WELCOME.playing == true\n"
      "expect state.Posyla.currentLevel == 1\n");

  // Back from the instruction screen the new welcome's baby plays again.
  auto welcome = game->welcome;
  // Going back builds a new welcome screen, so its baby has to be looked up again and must start
  // by itself.
  play("tap **.@Welcome_Posyla.BtnInstruction\ntap **.@Instruction_Posyla.BtnBack\n");
  ASSERT_TRUE(game->welcome);
  EXPECT_NE(game->welcome, welcome);
  EXPECT_GE(game->welcome->child<engine::MovieClip>("animBaby")->currentFrame(), 2);
}

// The host clip is the game's parent, so the game is no longer the root. The portal is shared
// state, so this check also needs it empty beforehand.
TEST_F(PosylaFrame, UnderAHostClipNoPortalIsSet) {
  start(engine::make<TrackingHost>());
  EXPECT_TRUE(posyla::URLHandler::portal.empty());
}

TEST_F(PosylaFrame, CloseEndsTheApplicationAndBlocksEveryPause) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  // Taken before the refused pause, to show that the refusal leaves the music's volume alone too.
  const int music = musicVolume();
  game->goingToClose = true;
  game->pauseGame();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(Posyla::Paused);
  EXPECT_EQ(musicVolume(), music);
  play("tap **.btnPause\nexpect not exists **.@PauseScreen_Posyla\n");
  // Both flags are reset by hand, so the next tap starts unpaused whatever the blocked one left;
  // btnClose can then be reached only if the pause screen opens.
  Posyla::Paused = false;
  game->goingToClose = false;
  play("tap **.btnPause\ntap **.@PauseScreen_Posyla.btnClose\nexpect exited == 0\n");
}

TEST_F(PosylaFrame, TheLastLevelLostShowsTheLoseScreenUnreported) {
  auto host = engine::make<TrackingHost>();
  start(host);
  // Start-up leaves currentLevel at 1, so 4 is set after start() and before BtnPlay, which opens
  // the tutorial at that level's frame.
  Posyla::currentLevel = 4;
  play(
      "tap **.BtnPlay\nexpect **.@Tutorial_Posyla.frame == 4\n"
      "expect sound.Posyla.MUSIC_INGAME4.playing == true\n"
      "tap **.btnStart\ntap **.testLose\n"
      "expect exists **.@YouLose_Posyla\n"
      "expect not exists **.@Container_Posyla\n"
      "expect sound.Posyla.MUSIC_GAMEOVER.playing == true\n");
  // A level won does report, as level 1 sends "2" on Next; a loss must leave the host's list
  // empty.
  EXPECT_TRUE(host->reports.empty());
}

}  // namespace
