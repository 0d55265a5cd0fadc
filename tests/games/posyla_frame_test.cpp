// The Posyla game frame played headless: start-up, screen flow, levels,
// pause and the level container's teardown.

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
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step1_Posyla.h"
#include "games/posyla/levels/Step4_Posyla.h"
#include "games/posyla/levels/machinery/LevelMachinery.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/URLHandler.h"
#include "games/posyla/screens/Welcome_Posyla.h"

namespace {

using posyla::Posyla;
using SC = posyla::SoundController_Posyla;
using frame_test::TrackingHost;

class PosylaFrame : public frame_test::GameFrame<frame_test::PosylaTable> {
 protected:
  posyla::Step1_Posyla* level1() const {
    return game->container ? dynamic_cast<posyla::Step1_Posyla*>(game->container->step.get())
                           : nullptr;
  }
  // Level 1's panel brought up as a won level brings it, and left by its Next.
  void openLevel1Panel() {
    ASSERT_TRUE(level1());
    level1()->finalLaugh();
    play("until **.@Step1_Posyla.levelUp.label == \"endLevel\" within 20\n");
  }
  void winLevel1() {
    openLevel1Panel();
    play("tap **.@Step1_Posyla.levelUp.btnNext\n");
  }
  // A built level won through its panel, as its last demand leads there.
  void winLevel(int n) {
    auto* step = game->container ? game->container->step.get() : nullptr;
    if (auto* last = dynamic_cast<posyla::Step4_Posyla*>(step)) {
      last->ShowLevelUp();
    } else {
      auto* built = dynamic_cast<posyla::machinery::LevelMachinery*>(step);
      ASSERT_TRUE(built) << "level " << n;
      built->finalLaugh();
    }
    const std::string path = "**.@Step" + std::to_string(n) + "_Posyla.levelUp";
    play("until " + path + ".label == \"endLevel\" within 20\ntap " + path + ".btnNext\n");
  }
};

TEST_F(PosylaFrame, StartUpShowsTheWelcomeWithItsBabyAndMusic) {
  start();
  ASSERT_TRUE(Posyla::soundController);
  ASSERT_TRUE(game->pauseScreen);
  EXPECT_FALSE(shown(game->pauseScreen));
  ASSERT_TRUE(shown(game->welcome));
  auto baby = game->welcome->child<engine::MovieClip>("animBaby");
  ASSERT_TRUE(baby);
  EXPECT_TRUE(baby->isPlaying());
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
  play("tap **.@Welcome_Posyla.BtnInstruction\ntap **.@Instruction_Posyla.BtnBack\n");
  ASSERT_TRUE(game->welcome);
  EXPECT_NE(game->welcome, welcome);
  EXPECT_GE(game->welcome->child<engine::MovieClip>("animBaby")->currentFrame(), 2);
}

TEST_F(PosylaFrame, UnderAHostClipNoPortalIsSet) {
  start(engine::make<TrackingHost>());
  EXPECT_TRUE(posyla::URLHandler::portal.empty());
}

TEST_F(PosylaFrame, FourLevelsEachWithItsTutorialMusicAndAFreshContainer) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play(
      "tap **.@Welcome_Posyla.BtnPlay\n"
      "expect **.@Tutorial_Posyla.frame == 1\n"
      "expect sound.Posyla.MUSIC_INGAME1.playing == true\n"
      "tap **.@Tutorial_Posyla.btnStart\n"
      "expect exists **.@Container_Posyla.@Step1_Posyla\n"
      "expect not exists **.@Tutorial_Posyla\n"
      "expect sound.Posyla.MUSIC_INGAME1.playing == true\n");
  const char* music[] = {"", "MUSIC_INGAME1", "MUSIC_INGAME2", "MUSIC_INGAME3", "MUSIC_INGAME4"};
  for (int next = 2; next <= 4; ++next) {
    std::weak_ptr<posyla::Container_Posyla> previous = game->container;
    const std::string n = std::to_string(next);
    winLevel(next - 1);
    play("expect state.Posyla.currentLevel == " + n +
         "\n"
         "expect **.@Tutorial_Posyla.frame == " +
         n +
         "\n"
         "expect not exists **.@Container_Posyla\n"
         "expect sound.Posyla." +
         music[next] +
         ".playing == true\n"
         "expect sound.Posyla." +
         music[next - 1] +
         ".playing == false\n"
         "tap **.@Tutorial_Posyla.btnStart\n"
         "expect exists **.@Container_Posyla.@Step" +
         n + "_Posyla\n");
    EXPECT_TRUE(previous.expired()) << "the container of level " << next - 1 << " was kept";
  }
  winLevel(4);
  play(
      "expect exists **.@YouWin_Posyla\n"
      "expect not exists **.@Container_Posyla\n"
      "expect sound.Posyla.MUSIC_YOUWIN.playing == true\n"
      "expect sound.Posyla.MUSIC_INGAME4.playing == false\n"
      "expect state.Posyla.currentLevel == 1\n"
      "tap **.@YouWin_Posyla.BtnPlayAgain\n"
      "expect exists **.@Welcome_Posyla\n"
      "expect not exists **.@YouWin_Posyla\n"
      "expect sound.Posyla.MUSIC_WELCOME.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "3", "4"}))
      << "the last level reaches the win screen itself, unreported";
}

TEST_F(PosylaFrame, ALostLevelShowsTheLoseScreenAndPlayAgainStartsOver) {
  auto host = engine::make<TrackingHost>();
  start(host);
  play("tap **.BtnPlay\ntap **.btnStart\n");
  winLevel1();
  play(
      "tap **.btnStart\n"
      "expect state.Posyla.currentLevel == 2\n");
  // Level 2 lost to its clock.
  rt_.ticks(7500);
  play(
      "expect exists **.@YouLose_Posyla\n"
      "expect exists **.@YouLose_Posyla\n"
      "expect not exists **.@Container_Posyla\n"
      "expect sound.Posyla.MUSIC_GAMEOVER.playing == true\n"
      "expect sound.Posyla.MUSIC_INGAME2.playing == false\n"
      "expect state.Posyla.currentLevel == 1\n"
      "tap **.@YouLose_Posyla.BtnPlayAgain\n"
      "expect exists **.@Welcome_Posyla\n"
      "tap **.BtnPlay\n"
      "expect **.@Tutorial_Posyla.frame == 1\n"
      "expect sound.Posyla.MUSIC_INGAME1.playing == true\n");
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "GameLose"}));
}

TEST_F(PosylaFrame, PauseShowsAStillPictureOverTheLevelWhoseClipsPlayOn) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 5\n");
  ASSERT_TRUE(level1());
  auto* anim = level1()->clip("hintArrow");
  ASSERT_TRUE(anim);
  anim->gotoAndPlay(2);
  play("tap **.@Step1_Posyla.btnPause\n");
  EXPECT_TRUE(Posyla::Paused);
  ASSERT_TRUE(shown(game->pauseScreen));
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  ASSERT_TRUE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), game->pausedBmp);
  auto picture = game->pausedBmp->bitmapData();
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 480);
  EXPECT_EQ(picture->getPixel32(600, 250), 0xFFFDEDECu) << "the level's own colour";

  const int seconds = level1()->levelTime, tempTime = level1()->tempTime;
  const int frame = anim->currentFrame();
  rt_.ticks(3);
  EXPECT_EQ(level1()->tempTime, tempTime) << "the level's clock stands still";
  EXPECT_EQ(level1()->levelTime, seconds);
  EXPECT_NE(anim->currentFrame(), frame) << "the level's clips play on under the picture";

  // A tap on the picture reaches the pause screen, not the level.
  play(
      "tapAt 600 300\nexpect state.Posyla.Paused == true\n"
      "tap **.@PauseScreen_Posyla.btnPlay\n"
      "expect sound.Posyla.SOUND_CLICK.playing == true\n");
  EXPECT_FALSE(Posyla::Paused);
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(game->pauseScreen->numChildren(), 5) << "the picture left the pause screen";
  EXPECT_EQ(musicVolume(), 60);
  EXPECT_EQ(soundVolume(), 100);
  rt_.ticks(3);
  EXPECT_EQ(level1()->tempTime, tempTime + 3);

  // The next pause draws a fresh picture.
  play("tap **.@Step1_Posyla.btnPause\n");
  EXPECT_TRUE(game->pausedBmp);
  EXPECT_NE(game->pausedBmp->bitmapData(), picture);
}

TEST_F(PosylaFrame, ResumeLeavesSwitchedOffSoundSilent) {
  start();
  Posyla::musicOff = true;
  play("tap **.BtnPlay\ntap **.btnStart\ntap **.btnPause\ntap **.btnPlay\n");
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(PosylaFrame, APauseDuringTheLevelUpPanelSilencesOnlyUntilTheNextScreen) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  openLevel1Panel();
  // The level refuses its pause button while the panel is up; the document
  // class, asked to pause then, only silences.
  play("tap **.btnPause\n");
  EXPECT_FALSE(Posyla::Paused);
  game->pauseGame();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  play("tap **.@Step1_Posyla.levelUp.btnNext\nexpect exists **.@Tutorial_Posyla\n");
  EXPECT_EQ(musicVolume(), 60);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(PosylaFrame, CloseEndsTheApplicationAndBlocksEveryPause) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\n");
  const int music = musicVolume();
  game->goingToClose = true;
  game->pauseGame();
  EXPECT_FALSE(shown(game->pauseScreen));
  EXPECT_FALSE(Posyla::Paused);
  EXPECT_EQ(musicVolume(), music);
  play("tap **.btnPause\nexpect not exists **.@PauseScreen_Posyla\n");
  Posyla::Paused = false;
  game->goingToClose = false;
  play("tap **.btnPause\ntap **.@PauseScreen_Posyla.btnClose\nexpect exited == 0\n");
}

TEST_F(PosylaFrame, DeactivationOutsideALevelOnlySilencesUntilActivation) {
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
  play("tap **.BtnPlay\ntap **.btnStart\n");
  openLevel1Panel();
  play("deactivate\nexpect not exists **.@PauseScreen_Posyla\n");
  EXPECT_EQ(musicVolume(), 0);
  rt_.activate();
  EXPECT_EQ(musicVolume(), 40);
  EXPECT_EQ(soundVolume(), 100);
}

TEST_F(PosylaFrame, DeactivationPausesTheLevelAndActivationKeepsItPaused) {
  start();
  play(
      "tap **.BtnPlay\ntap **.btnStart\ndeactivate\n"
      "expect exists **.@PauseScreen_Posyla\n"
      "expect state.Posyla.Paused == true\n");
  EXPECT_FALSE(rt_.pointer().cursorVisible()) << "the big hand stands in for the pointer";
  auto picture = game->pausedBmp;
  rt_.deactivate();  // a second time: raised again, drawn again, one picture
  EXPECT_EQ(game->pausedBmp, picture);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), picture);
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  rt_.activate();
  EXPECT_TRUE(services_->appControl().keepAwake());
  EXPECT_TRUE(Posyla::Paused);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(soundVolume(), 0);
  play("tap **.@PauseScreen_Posyla.btnPlay\nexpect state.Posyla.Paused == false\n");
  EXPECT_EQ(musicVolume(), 60);
}

TEST_F(PosylaFrame, TheLastLevelLostShowsTheLoseScreenUnreported) {
  auto host = engine::make<TrackingHost>();
  start(host);
  Posyla::currentLevel = 4;
  play(
      "tap **.BtnPlay\nexpect **.@Tutorial_Posyla.frame == 4\n"
      "expect sound.Posyla.MUSIC_INGAME4.playing == true\n"
      "tap **.btnStart\n");
  auto* last =
      game->container ? dynamic_cast<posyla::Step4_Posyla*>(game->container->step.get()) : nullptr;
  ASSERT_TRUE(last);
  EXPECT_EQ(last->currentFrame(), 1) << "the container put it at its frame 1";
  EXPECT_FALSE(last->isPlaying());
  rt_.ticks(4500);  // its clock runs out
  play(
      "expect exists **.@YouLose_Posyla\n"
      "expect not exists **.@Container_Posyla\n"
      "expect sound.Posyla.MUSIC_GAMEOVER.playing == true\n");
  EXPECT_TRUE(host->reports.empty());
}

TEST_F(PosylaFrame, ALevelThatEndsItselfIsDiscardedWithEveryClipStopped) {
  start();
  play("tap **.BtnPlay\ntap **.btnStart\ntick 3\n");
  std::shared_ptr<posyla::Container_Posyla> container = game->container;
  ASSERT_TRUE(container && container->step);
  std::weak_ptr<posyla::Step_Posyla> step = container->step;
  // The arrow plays, and the rocking chair with the clip inside it.
  level1()->clip("hintArrow")->gotoAndPlay(2);
  level1()->clip("baby1")->gotoAndStop("chairAnim");
  rt_.tick();
  auto anim = container->step->child<engine::MovieClip>("hintArrow");
  auto holder = level1()->clip("baby1.anim");
  ASSERT_TRUE(anim && holder);
  auto inner = holder->child<engine::MovieClip>("rock");
  ASSERT_TRUE(inner && anim->isPlaying() && inner->isPlaying());

  level1()->levelTime = 1;
  level1()->tempTime = 24;
  play("tick 1\nexpect exists **.@YouLose_Posyla\n");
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

TEST_F(PosylaFrame, AContainerForALevelOutsideTheTableHoldsNoLevel) {
  start();
  for (int levelNumber : {0, 5}) {
    Posyla::currentLevel = levelNumber;
    auto container = game->domain()->create<posyla::Container_Posyla>("Container_Posyla");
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
