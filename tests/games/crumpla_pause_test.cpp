// Pause and resume over a frozen picture of the level, and the application's
// activation.
#include "crumpla_fixture.h"
#include "engine/display/BitmapData.h"
#include "games/crumpla/Step_Crumpla.h"
#include "games/crumpla/levels/Step3_Crumpla.h"
#include "games/crumpla/screens/PauseScreen_Crumpla.h"

namespace crumpla_test {
namespace {

using crumpla::Crumpla;

class CrumplaPauseTest : public CrumplaTest {
 protected:
  CrumplaPauseTest() { game_ = start(); }
  // Opens the bedroom the way the player does: pausing acts alike on every
  // level.
  crumpla::Step3_Crumpla& startLevel() {
    Crumpla::currentLevel = 3;
    game_->createTutorial();
    tap(*game_->tutorial->getChildByName("btnStart"));
    return dynamic_cast<crumpla::Step3_Crumpla&>(*game_->container->step);
  }
  // The ticks the level's clock has counted.
  static int counted(crumpla::Step3_Crumpla& level) {
    const auto& m = level.machinery();
    return (m.params().clockLength - m.levelTime) * m.params().ticksPerSecond + m.tempTime;
  }
  void expectVolumes(double music, double effects) {
    EXPECT_DOUBLE_EQ(sound().musicVolume, music);
    EXPECT_DOUBLE_EQ(sound().soundVolume, effects);
  }
  std::shared_ptr<Crumpla> game_;
};

TEST_F(CrumplaPauseTest, DeactivationPausesALevelOverAStillPictureOfIt) {
  auto& level = startLevel();
  // The first request opens; the tap on the child starts her nail painting,
  // which plays on.
  rt_.ticks(6);
  tap(*level.machinery().find("tovi1.tovihit"));
  auto spinner = level.clip("tovi1")->child<engine::MovieClip>("anim");
  ASSERT_NE(spinner, nullptr);
  rt_.ticks(2);
  const int clock = counted(level);

  rt_.deactivate();
  ASSERT_TRUE(game_->pauseScreenShown());
  EXPECT_EQ(game_->getChildAt(game_->numChildren() - 1), game_->pauseScreen);
  EXPECT_TRUE(Crumpla::Paused);
  expectVolumes(0, 0);

  // The picture: 800 x 480 with alpha, opaque everywhere, the level drawn in
  // it, as the pause screen's bottom child.
  ASSERT_NE(game_->pausedBmp, nullptr);
  EXPECT_EQ(game_->pauseScreen->getChildAt(0), game_->pausedBmp);
  const engine::BitmapData& picture = *game_->pausedBmp->bitmapData();
  EXPECT_EQ(picture.width(), 800);
  EXPECT_EQ(picture.height(), 480);
  EXPECT_TRUE(picture.transparent());
  for (std::uint32_t p : picture.pixels()) ASSERT_EQ(p >> 24, 0xFFu);
  auto bed = level.getChildByName("bed");
  EXPECT_EQ(picture.getPixel(static_cast<int>(bed->x()) - 85, static_cast<int>(bed->y()) - 35),
            0xfad7a0u);
  EXPECT_EQ(picture.getPixel(700, 20), 0xfdf2e9u);

  // Under the picture the level's clips go on playing; its clock stands, and
  // the picture stays as it was.
  const int spinnerFrame = spinner->currentFrame();
  const auto version = picture.version();
  rt_.ticks(4);
  EXPECT_NE(spinner->currentFrame(), spinnerFrame);
  EXPECT_EQ(counted(level), clock);
  EXPECT_EQ(picture.version(), version);

  // Activation keeps the screen awake and the game paused and silent.
  rt_.activate();
  EXPECT_TRUE(keepAwake());
  EXPECT_TRUE(game_->pauseScreenShown());
  expectVolumes(0, 0);

  // Play: screen and picture gone, volumes back, a click, the clock runs.
  tap(*game_->pauseScreen->getChildByName("btnPlay"));
  EXPECT_FALSE(game_->pauseScreenShown());
  EXPECT_FALSE(Crumpla::Paused);
  EXPECT_EQ(game_->pausedBmp, nullptr);
  EXPECT_EQ(game_->pauseScreen->numChildren(), 3) << "the picture left the pause screen";
  expectVolumes(0.8, 0.8);
  EXPECT_EQ(sound().currentSoundIndex, crumpla::SoundController_Crumpla::SOUND_CLICK);
  rt_.ticks(2);
  EXPECT_EQ(counted(level), clock + 2);
}

TEST_F(CrumplaPauseTest, ASecondDeactivationRaisesTheSameScreenAgain) {
  startLevel();
  rt_.deactivate();
  auto picture = game_->pausedBmp;
  game_->addChild(std::make_shared<engine::MovieClip>());  // something above it
  rt_.deactivate();
  EXPECT_EQ(game_->getChildAt(game_->numChildren() - 1), game_->pauseScreen);
  EXPECT_EQ(game_->pausedBmp, picture);
  EXPECT_EQ(game_->pauseScreen->getChildIndex(picture.get()), 0);
  EXPECT_EQ(game_->pauseScreen->numChildren(), 4);
  expectVolumes(0, 0);
  // Resuming needs the play button once; the next pause draws a fresh picture.
  game_->unpauseGame();
  rt_.deactivate();
  EXPECT_NE(game_->pausedBmp, picture);
}

TEST_F(CrumplaPauseTest, OutsideALevelDeactivationOnlySilencesTheGame) {
  rt_.deactivate();
  EXPECT_FALSE(game_->pauseScreenShown());
  EXPECT_FALSE(Crumpla::Paused);
  EXPECT_EQ(game_->pausedBmp, nullptr);
  expectVolumes(0, 0);
  rt_.activate();
  EXPECT_TRUE(keepAwake());
  expectVolumes(0.8, 0.8);
}

// With the level-up panel open no pause screen comes up; the sound is
// silenced and comes back at the next screen even without an activation.
TEST_F(CrumplaPauseTest, WhileTheLevelUpPanelIsOpenTheNextScreenGivesTheSoundBack) {
  for (bool musicOff : {false, true}) {
    SCOPED_TRACE(musicOff);
    Crumpla::musicOff = musicOff;
    auto& level = startLevel();
    level.machinery().ShowLevelUp();
    ASSERT_TRUE(Crumpla::isLevelUp);
    rt_.deactivate();
    EXPECT_FALSE(game_->pauseScreenShown());
    EXPECT_FALSE(Crumpla::Paused);
    expectVolumes(0, 0);
    auto* panel = level.clip("levelUp");
    for (int n = 0; n < 20 && panel->currentLabel() != "end"; ++n) rt_.tick();
    tap(*panel->getChildByName("btnNext"));
    ASSERT_NE(game_->tutorial, nullptr);
    expectVolumes(musicOff ? 0 : 0.8, 0.8);
  }
}

TEST_F(CrumplaPauseTest, SwitchedOffSoundStaysSilentOnResumeAndActivation) {
  Crumpla::musicOff = true;
  Crumpla::soundOff = true;
  startLevel();
  rt_.deactivate();
  game_->unpauseGame();
  expectVolumes(0, 0);
  rt_.deactivate();
  game_->unpauseGame();
  rt_.activate();
  expectVolumes(0, 0);
  Crumpla::soundOff = false;
  rt_.activate();
  expectVolumes(0, 0.8);
}

TEST_F(CrumplaPauseTest, NothingPausesOnceTheGameIsClosing) {
  startLevel();
  const double effects = sound().soundVolume;
  game_->goingToClose = true;
  rt_.deactivate();
  EXPECT_FALSE(game_->pauseScreenShown());
  EXPECT_FALSE(Crumpla::Paused);
  expectVolumes(0.8, effects);
}

TEST_F(CrumplaPauseTest, ThePlayButtonActsOnlyWhilePaused) {
  startLevel();
  rt_.deactivate();
  Crumpla::startPause = false;
  tap(*game_->pauseScreen->getChildByName("btnPlay"));
  EXPECT_TRUE(game_->pauseScreenShown()) << "no permission to resume";
  Crumpla::startPause = true;
  tap(*game_->pauseScreen->getChildByName("btnPlay"));
  EXPECT_FALSE(game_->pauseScreenShown());
}

}  // namespace
}  // namespace crumpla_test
