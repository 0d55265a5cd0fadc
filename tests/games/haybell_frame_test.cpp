// The Haybell game frame played headless: start-up, screen flow, levels,
// pause, application activation and the level container's teardown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/levels/StandInLevel_Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/URLHandler.h"
#include "games/haybell/screens/Welcome_Haybell.h"

namespace {

using haybell::Haybell;
using SC = haybell::SoundController_Haybell;
using frame_test::TrackingHost;

class HaybellFrame : public frame_test::GameFrame<frame_test::HaybellTable> {
 protected:
  // The level being played, or null.
  haybell::StandInLevel_Haybell* level() const {
    return game->container
               ? dynamic_cast<haybell::StandInLevel_Haybell*>(game->container->step.get())
               : nullptr;
  }
};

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

TEST_F(HaybellFrame, ThreeLevelsEachWithItsTutorialMusicAndAFreshContainer) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play(
      "tap **.@Welcome_Haybell.BtnPlay\n"
      "expect **.@Tutorial_Haybell.frame == 1\n"
      "expect sound.Haybell.MUSIC_INGAME1.playing == true\n"
      "tap **.@Tutorial_Haybell.btnStart\n"
      "expect exists **.@Container_Haybell.@Step1_Haybell\n"
      "expect not exists **.@Tutorial_Haybell\n"
      "expect sound.Haybell.MUSIC_INGAME1.playing == true\n");
  const char* music[] = {"", "MUSIC_INGAME1", "MUSIC_INGAME2", "MUSIC_INGAME3"};
  for (int next = 2; next <= 3; ++next) {
    std::weak_ptr<haybell::Container_Haybell> previous = game->container;
    const std::string n = std::to_string(next);
    play(
        "tap **.@Container_Haybell.**.testWin\n"
        "expect state.Haybell.currentLevel == " +
        n +
        "\n"
        "expect **.@Tutorial_Haybell.frame == " +
        n +
        "\n"
        "expect not exists **.@Container_Haybell\n"
        "expect sound.Haybell." +
        music[next] +
        ".playing == true\n"
        "expect sound.Haybell." +
        music[next - 1] +
        ".playing == false\n"
        "tap **.@Tutorial_Haybell.btnStart\n"
        "expect exists **.@Container_Haybell.@Step" +
        n + "_Haybell\n");
    EXPECT_TRUE(previous.expired()) << "the container of level " << next - 1 << " was kept";
  }
  play(
      "tap **.@Container_Haybell.**.testWin\n"
      "expect exists **.@YouWin_Haybell\n"
      "expect not exists **.@Container_Haybell\n"
      "expect sound.Haybell.MUSIC_YOUWIN.playing == true\n"
      "expect sound.Haybell.MUSIC_INGAME3.playing == false\n"
      "expect state.Haybell.currentLevel == 1\n"
      "tap **.@YouWin_Haybell.BtnPlayAgain\n"
      "expect exists **.@Welcome_Haybell\n"
      "expect not exists **.@YouWin_Haybell\n"
      "expect sound.Haybell.MUSIC_WELCOME.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "3", "GameWin"}));
}

TEST_F(HaybellFrame, ALostLevelShowsTheLoseScreenAndPlayAgainStartsOver) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play(
      "tap **.BtnPlay\ntap **.btnStart\ntap **.testWin\ntap **.btnStart\n"
      "expect state.Haybell.currentLevel == 2\n"
      "tap **.testLose\n"
      "expect exists **.@YouLose_Haybell\n"
      "expect not exists **.@Container_Haybell\n"
      "expect sound.Haybell.MUSIC_GAMEOVER.playing == true\n"
      "expect sound.Haybell.MUSIC_INGAME2.playing == false\n"
      "expect state.Haybell.currentLevel == 1\n"
      "tap **.@YouLose_Haybell.BtnPlayAgain\n"
      "expect exists **.@Welcome_Haybell\n"
      "tap **.BtnPlay\n"
      "expect **.@Tutorial_Haybell.frame == 1\n"
      "expect sound.Haybell.MUSIC_INGAME1.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "GameLose"}));
}

TEST_F(HaybellFrame, PauseShowsAStillPictureOverTheLevelWhoseClipsPlayOn) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 5\n");
  ASSERT_TRUE(level());
  auto anim = level()->child<engine::MovieClip>("anim");
  ASSERT_TRUE(anim);
  play("tap **.@Step1_Haybell.btnPause\n");
  EXPECT_TRUE(Haybell::Paused);
  ASSERT_TRUE(shown(game->pauseScreen));
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  ASSERT_TRUE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), game->pausedBmp);
  const int withPicture = game->pauseScreen->numChildren();
  auto picture = game->pausedBmp->bitmapData();
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 480);
  EXPECT_EQ(picture->getPixel32(600, 300), 0xFFE8DAEFu) << "the level's own colour";

  const int played = level()->playedTicks();
  const int frame = anim->currentFrame();
  rt_.ticks(5);
  EXPECT_EQ(level()->playedTicks(), played) << "the level's clock stands still";
  EXPECT_NE(anim->currentFrame(), frame) << "the level's clips play on under the picture";

  // A tap on the picture reaches the pause screen, not the level.
  play(
      "tapAt 600 300\nexpect state.Haybell.Paused == true\n"
      "tap **.@PauseScreen_Haybell.btnPlay\n"
      "expect sound.Haybell.SOUND_CLICK.playing == true\n");
  EXPECT_FALSE(Haybell::Paused);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->numChildren(), withPicture - 1)
      << "the picture left the pause screen";
  EXPECT_EQ(musicVolume(), 40);
  EXPECT_EQ(soundVolume(), 100);
  rt_.ticks(3);
  EXPECT_EQ(level()->playedTicks(), played + 3);

  // The next pause draws a fresh picture.
  play("tap **.@Step1_Haybell.btnPause\n");
  EXPECT_TRUE(game->pausedBmp);
  EXPECT_NE(game->pausedBmp->bitmapData(), picture);
}

TEST_F(HaybellFrame, ResumeLeavesSwitchedOffSoundSilent) {
  start();
  Haybell::musicOff = true;
  play("tap **.BtnPlay\ntap **.btnStart\ntap **.btnPause\ntap **.btnPlay\n");
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(HaybellFrame, APauseDuringTheLevelUpPanelSilencesOnlyUntilTheNextScreen) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntap **.testLevelUp\ntap **.btnPause\n");
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  Haybell::Paused = false;  // what the panel's level does before its next button acts
  play("tap **.testWin\nexpect exists **.@Tutorial_Haybell\n");
  EXPECT_EQ(musicVolume(), 40);
  EXPECT_EQ(soundVolume(), 100);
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

TEST_F(HaybellFrame, DeactivationOutsideALevelOnlySilencesUntilActivation) {
  start();
  rt_.deactivate();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  EXPECT_FALSE(services_->appControl().keepAwake());
  rt_.activate();
  EXPECT_TRUE(services_->appControl().keepAwake());
  EXPECT_EQ(musicVolume(), 40);
  EXPECT_EQ(soundVolume(), 100);

  // With the level-up panel open there is no pause screen either.
  play(
      "tap **.BtnPlay\ntap **.btnStart\ntap **.testLevelUp\ndeactivate\n"
      "expect not exists **.@PauseScreen_Haybell\n");
  EXPECT_EQ(musicVolume(), 0);
  rt_.activate();
  EXPECT_EQ(musicVolume(), 40);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(HaybellFrame, DeactivationPausesTheLevelAndActivationKeepsItPaused) {
  start();
  play(
      "tap **.BtnPlay\ntap **.btnStart\ndeactivate\n"
      "expect exists **.@PauseScreen_Haybell\n"
      "expect state.Haybell.Paused == true\n");
  EXPECT_FALSE(rt_.pointer().cursorVisible()) << "the big hand stands in for the pointer";
  auto picture = game->pausedBmp;
  rt_.deactivate();  // a second time: raised again, drawn again, one picture
  EXPECT_EQ(game->pausedBmp, picture);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), picture);
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  rt_.activate();
  EXPECT_TRUE(services_->appControl().keepAwake());
  EXPECT_TRUE(Haybell::Paused);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  play("tap **.@PauseScreen_Haybell.btnPlay\nexpect state.Haybell.Paused == false\n");
  EXPECT_EQ(musicVolume(), 40);
}

TEST_F(HaybellFrame, ALevelThatEndsItselfIsDiscardedWithEveryClipStopped) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 3\n");
  std::shared_ptr<haybell::Container_Haybell> container = game->container;
  ASSERT_TRUE(container && container->step);
  EXPECT_TRUE(level()->stoppedOnFrame1AtInit());
  std::weak_ptr<haybell::Step_Haybell> step = container->step;
  auto anim = container->step->child<engine::MovieClip>("anim");
  auto holder = container->step->child<engine::MovieClip>("holder");
  ASSERT_TRUE(anim && holder);
  auto inner = holder->child<engine::MovieClip>("inner");
  ASSERT_TRUE(inner && anim->isPlaying() && inner->isPlaying());

  play("tap **.testLose\nexpect exists **.@YouLose_Haybell\n");
  EXPECT_FALSE(game->container);
  EXPECT_EQ(container->parent(), nullptr);
  EXPECT_FALSE(container->step);
  EXPECT_EQ(container->numChildren(), 0);
  for (const char* type : {"mouseDown", "enterFrame", "mouseMove"})
    EXPECT_FALSE(container->hasEventListener(type)) << type;
  EXPECT_TRUE(step.expired()) << "the level was kept after its handler returned";
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(inner->isPlaying());
  EXPECT_EQ(anim->parent(), nullptr);

  // A second teardown finds nothing to do.
  container->removeListeners();
  EXPECT_FALSE(container->step);
}

TEST_F(HaybellFrame, AContainerForALevelOutsideTheTableHoldsNoLevel) {
  start();
  for (int levelNumber : {0, 4}) {
    Haybell::currentLevel = levelNumber;
    auto container = game->domain()->create<haybell::Container_Haybell>("Container_Haybell");
    container->init();
    EXPECT_FALSE(container->step) << levelNumber;
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(container->hasEventListener("mouseDown"));
    EXPECT_TRUE(container->hasEventListener("enterFrame"));
    rt_.stage().addChild(container);
    rt_.tick();
    container->removeListeners();
    container->removeFromParent();
  }
}

}  // namespace
