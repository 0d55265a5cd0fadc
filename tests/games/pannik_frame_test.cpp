// The Pannik game frame played headless: start-up, screen flow, levels,
// pause and the level container's teardown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "engine/system/SystemServices.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/Pannik.h"
#include "games/pannik/levels/Step1_Pannik.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/screens/Welcome_Pannik.h"

namespace {

using pannik::Pannik;
using SC = pannik::SoundController_Pannik;
using frame_test::TrackingHost;

class PannikFrame : public frame_test::GameFrame<frame_test::PannikTable> {
 protected:
  // The level being played, or null.
  pannik::Step_Pannik* level() const {
    return game->container ? game->container->step.get() : nullptr;
  }
  // A clip of the game's library put into the level and played: something
  // that plays until the level is torn down.
  std::shared_ptr<engine::MovieClip> playingClipInLevel(const std::string& symbol) {
    auto clip = game->domain()->create<engine::MovieClip>(symbol);
    level()->addChild(clip);
    clip->play();
    return clip;
  }
  std::string levelClock() const {
    auto field = level()->child<engine::TextField>("txtTime");
    return field ? field->text() : std::string();
  }
};

TEST_F(PannikFrame, StartUpShowsTheWelcomeWithItsMusicAtEighty) {
  start();
  ASSERT_TRUE(Pannik::soundController);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_TRUE(shown(game->welcome));
  EXPECT_EQ(game->GameState, "menu");
  EXPECT_EQ(musicVolume(), 80);
  EXPECT_EQ(soundVolume(), 80);
  ASSERT_TRUE(game->scrollRect());
  EXPECT_EQ(game->scrollRect()->width, 800);
  EXPECT_EQ(game->scrollRect()->height, 480);
  EXPECT_TRUE(pannik::URLHandler::portal.empty());
  play(
      "expect sound.Pannik.MUSIC_WELCOME.playing == true\n"
      "expect state.Pannik.currentLevel == 1\n");
}

TEST_F(PannikFrame, FourLevelsEachWithItsTutorialMusicAndAFreshContainer) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play(
      "tap **.@Welcome_Pannik.BtnPlay\n"
      "expect **.@Tutorial_Pannik.frame == 1\n"
      "expect sound.Pannik.MUSIC_INGAME1.playing == true\n"
      "tap **.@Tutorial_Pannik.btnStart\n"
      "expect exists **.@Container_Pannik.@Step1_Pannik\n"
      "expect not exists **.@Tutorial_Pannik\n"
      "expect sound.Pannik.MUSIC_INGAME1.playing == true\n");
  const char* music[] = {"", "MUSIC_INGAME1", "MUSIC_INGAME2", "MUSIC_INGAME3", "MUSIC_INGAME4"};
  for (int next = 2; next <= 4; ++next) {
    std::weak_ptr<pannik::Container_Pannik> previous = game->container;
    const std::string n = std::to_string(next);
    game->endLevel(1);  // what the level's next button leads to
    play("expect state.Pannik.currentLevel == " + n +
         "\n"
         "expect **.@Tutorial_Pannik.frame == " +
         n +
         "\n"
         "expect not exists **.@Container_Pannik\n"
         "expect sound.Pannik." +
         music[next] +
         ".playing == true\n"
         "expect sound.Pannik." +
         music[next - 1] +
         ".playing == false\n"
         "tap **.@Tutorial_Pannik.btnStart\n"
         "expect exists **.@Container_Pannik.@Step" +
         n + "_Pannik\n");
    EXPECT_TRUE(previous.expired()) << "the container of level " << next - 1 << " was kept";
  }
  game->endLevel(1);
  play(
      "expect exists **.@YouWin_Pannik\n"
      "expect not exists **.@Container_Pannik\n"
      "expect sound.Pannik.MUSIC_YOUWIN.playing == true\n"
      "expect sound.Pannik.MUSIC_INGAME4.playing == false\n"
      "expect state.Pannik.currentLevel == 1\n"
      "tap **.@YouWin_Pannik.BtnPlayAgain\n"
      "expect exists **.@Welcome_Pannik\n"
      "expect not exists **.@YouWin_Pannik\n"
      "expect sound.Pannik.MUSIC_WELCOME.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "3", "4", "GameWin"}));
}

TEST_F(PannikFrame, ALostLevelShowsTheLoseScreenAndPlayAgainStartsOver) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play("tap **.BtnPlay\ntap **.btnStart\n");
  game->endLevel(1);
  play("tap **.btnStart\nexpect state.Pannik.currentLevel == 2\n");
  game->endLevel(0);  // what a level's time-out leads to
  play(
      "expect exists **.@YouLose_Pannik\n"
      "expect not exists **.@Container_Pannik\n"
      "expect sound.Pannik.MUSIC_GAMEOVER.playing == true\n"
      "expect sound.Pannik.MUSIC_INGAME2.playing == false\n"
      "expect state.Pannik.currentLevel == 1\n"
      "tap **.@YouLose_Pannik.BtnPlayAgain\n"
      "expect exists **.@Welcome_Pannik\n"
      "tap **.BtnPlay\n"
      "expect **.@Tutorial_Pannik.frame == 1\n"
      "expect sound.Pannik.MUSIC_INGAME1.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "GameLose"}));
}

TEST_F(PannikFrame, PauseShowsAStillPictureOverTheLevelWhoseClipsPlayOn) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 5\n");
  ASSERT_TRUE(level());
  auto anim = playingClipInLevel("LevelClip_Pannik");
  play("tap **.@Step1_Pannik.btnPause\n");
  EXPECT_TRUE(Pannik::Paused);
  ASSERT_TRUE(shown(game->pauseScreen));
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  ASSERT_TRUE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), game->pausedBmp);
  auto picture = game->pausedBmp->bitmapData();
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 480);
  EXPECT_EQ(picture->getPixel32(600, 300) >> 24, 0xFFu) << "the level is drawn";

  const std::string clock = levelClock();
  const int frame = anim->currentFrame();
  rt_.ticks(60);
  EXPECT_EQ(levelClock(), clock) << "the level's clock stands still";
  EXPECT_NE(anim->currentFrame(), frame) << "the level's clips play on under the picture";

  // A tap on the picture reaches the pause screen, not the level.
  play(
      "tapAt 600 300\nexpect state.Pannik.Paused == true\n"
      "tap **.@PauseScreen_Pannik.btnPlay\n"
      "expect sound.Pannik.SOUND_CLICK.playing == true\n");
  EXPECT_FALSE(Pannik::Paused);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->numChildren(), 6) << "the picture left the pause screen";
  EXPECT_EQ(musicVolume(), 100);
  EXPECT_EQ(soundVolume(), 100);
  rt_.ticks(60);
  EXPECT_NE(levelClock(), clock) << "the clock runs again";

  // The next pause draws a fresh picture.
  play("tap **.@Step1_Pannik.btnPause\n");
  EXPECT_TRUE(game->pausedBmp);
  EXPECT_NE(game->pausedBmp->bitmapData(), picture);
}

TEST_F(PannikFrame, ResumeLeavesSwitchedOffSoundSilent) {
  start();
  Pannik::musicOff = true;
  play("tap **.BtnPlay\ntap **.btnStart\ntap **.btnPause\ntap **.btnPlay\n");
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(PannikFrame, APauseDuringTheLevelUpPanelSilencesOnlyUntilTheNextScreen) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  Pannik::isLevelUp = true;  // the level's panel has started
  play("tap **.btnPause\n");
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  Pannik::Paused = false;  // what the panel's level does before its next button acts
  game->endLevel(1);
  play("expect exists **.@Tutorial_Pannik\n");
  EXPECT_EQ(musicVolume(), 100);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(PannikFrame, CloseEndsTheApplicationAndBlocksEveryPause) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  game->goingToClose = true;
  game->pauseGame();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(Pannik::Paused);
  EXPECT_EQ(musicVolume(), 80);
  play("tap **.btnPause\nexpect not exists **.@PauseScreen_Pannik\n");
  Pannik::Paused = false;
  game->goingToClose = false;
  play("tap **.btnPause\ntap **.@PauseScreen_Pannik.btnClose\nexpect exited == 0\n");
}

TEST_F(PannikFrame, ALevelThatEndsItselfIsDiscardedWithEveryClipStopped) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 3\n");
  std::shared_ptr<pannik::Container_Pannik> container = game->container;
  ASSERT_TRUE(container && container->step);
  EXPECT_EQ(container->step->currentFrame(), 1);
  EXPECT_FALSE(container->step->isPlaying());
  std::weak_ptr<pannik::Step_Pannik> step = container->step;
  auto anim = playingClipInLevel("LevelClip_Pannik");
  auto holder = playingClipInLevel("LevelHolder_Pannik");
  rt_.tick();
  ASSERT_TRUE(anim && holder);
  auto inner = holder->child<engine::MovieClip>("inner");
  ASSERT_TRUE(inner && anim->isPlaying() && inner->isPlaying());

  // The level's clock runs out: the level ends itself inside its own tick.
  auto* first = dynamic_cast<pannik::Step1_Pannik*>(container->step.get());
  ASSERT_TRUE(first);
  first->m.levelTime = 1;
  first->m.tempTime = 0;
  rt_.ticks(30);
  play("expect exists **.@YouLose_Pannik\n");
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

TEST_F(PannikFrame, AContainerForALevelOutsideTheTableHoldsNoLevel) {
  start();
  for (int levelNumber : {0, 5}) {
    Pannik::currentLevel = levelNumber;
    auto container = game->domain()->create<pannik::Container_Pannik>("Container_Pannik");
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
