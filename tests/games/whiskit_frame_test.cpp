// The Whiskit game frame: start-up, screen flow, level progression with its
// music, the level container's teardown, pause, resume and activation.

#include <gtest/gtest.h>

#include <vector>

#include "engine/display/BitmapData.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/levels/Step1_Whiskit.h"
#include "games/whiskit/levels/Step2_Whiskit.h"
#include "games/whiskit/levels/Step5_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelHost.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "whiskit_fixture.h"

using whiskit::Whiskit;

namespace {

// The baking level shown, or null.
whiskit::Step2_Whiskit* bakingOf(const Whiskit& root) {
  // The container exists only while a level is on show, and the cast gives null for a level of
  // another class, so callers have to test the result.
  if (!root.container) return nullptr;
  return dynamic_cast<whiskit::Step2_Whiskit*>(root.container->step.get());
}

// Level 2 (started) reaches its level-up at once, as when the car has
// driven home from the car park; kPanelReady waits for its panel's buttons to work.
void levelTwoUp(whiskit::Whiskit& root) {
  // The caller must have started level 2 first, since the container is read unchecked. A failed
  // ASSERT_TRUE here leaves only this helper; the calling test goes on.
  auto* mall = dynamic_cast<whiskit::Step1_Whiskit*>(root.container->step.get());
  ASSERT_TRUE(mall);
  mall->gotoAndStop("end");
  // Called by hand after the jump to "end", so the level-up does not have to wait for the level's
  // own ticks.
  mall->m.countDown();
}

// Two waits in order: the panel's clip has to reach "end", and then the flag has to allow its
// buttons. A tap sent between the two would come too early.
const char* kPanelReady = R"(
until **.@Step1_Whiskit.levelUp.label == "end" within 20
until state.Whiskit.clickLevelup == true within 20
)";

// The listeners that have to be gone after removeListeners(). "mouseUp" is missing because the
// test below checks it before the removal.
const char* kLevelEvents[] = {"mouseDown", "enterFrame", "mouseMove",
                              "rollOver",  "mouseOut",   "mouseOver"};

}  // namespace

TEST_F(WhiskitGame, StartUpShowsTheWelcomeWithTheSoundAt80) {
  EXPECT_TRUE(root->welcome);
  EXPECT_TRUE(root->pauseFlag);
  EXPECT_FALSE(root->scrollRect()) << "this game is never clipped";
  EXPECT_EQ(whiskit::URLHandler::portal, "GP");
  ASSERT_TRUE(root->pauseScreen);
  // The pause screen is built at start-up but stays off the stage until a pause puts it there.
  EXPECT_EQ(root->pauseScreen->parent(), nullptr);
  play(R"(
expect sound.Whiskit.MUSIC_WELCOME.playing == true
expect sound.Whiskit.MUSIC_WELCOME.volume == 0.8
expect state.Whiskit.GameState == "menu"
)");
}

TEST_F(WhiskitGame, ContainerCreatesTheLevelClassOfEachLevelNumber) {
  // Level numbers and class numbers differ: level 1 is Step5, and level n from 2 to 5 is
  // Step(n-1), so level 4 gives Step3. 0 and 6 lie just outside the range and must give no level.
  const std::vector<std::pair<int, std::string>> cases = {{1, "Step5_Whiskit"},
                                                          {2, "Step1_Whiskit"},
                                                          {3, "Step2_Whiskit"},
                                                          {4, "Step3_Whiskit"},
                                                          {5, "Step4_Whiskit"},
                                                          {0, ""},
                                                          {6, ""}};
  for (auto& [level, name] : cases) {
    // init() chooses the class from this static number, so it has to be set before the call.
    Whiskit::currentLevel = level;
    auto c = root->domain()->create<whiskit::Container_Whiskit>("Container_Whiskit");
    c->init();
    if (name.empty()) {
      EXPECT_FALSE(c->step) << level;
    } else {
      ASSERT_TRUE(c->step) << level;
      EXPECT_EQ(c->step->symbol()->name, name);
      EXPECT_EQ(c->step->currentFrame(), 1);
      EXPECT_FALSE(c->step->isPlaying());
    }
    EXPECT_FALSE(c->hasEventListener("mouseUp")) << "no pointer-up in this game";
    // Also runs for the containers of 0 and 6, so the teardown has to cope with having no level.
    c->removeListeners();
    for (auto* type : kLevelEvents) EXPECT_FALSE(c->hasEventListener(type)) << type;
  }
}

TEST_F(WhiskitGame, LevelOnePassesStraightIntoLevelTwoWithItsClockAndBar) {
  play(R"(
tap **.@Welcome_Whiskit.BtnPlay
expect **.@Tutorial_Whiskit.frame == 1
expect sound.Whiskit.MUSIC_INGAME4.playing == true
tap **.@Tutorial_Whiskit.btnStart
tick 100
)");
  // A weak pointer, so that the test itself does not keep level 1 alive and can later see whether
  // the change of level released it.
  std::weak_ptr<whiskit::Step_Whiskit> first = root->container->step;
  // Level 1 outside with its seven successes: the car drives off and its
  // clip ends the level from its own frame action.
  auto* home = dynamic_cast<whiskit::Step5_Whiskit*>(root->container->step.get());
  ASSERT_TRUE(home);
  home->gotoAndStop(2);
  // 700 points and bar frame 15 are values a fresh level would not show, so finding them again in
  // level 2 proves that they were carried over.
  home->m.gameScore = 700;
  home->m.clip("gameBar")->gotoAndStop(15);
  home->m.clip("car")->gotoAndStop("gohome");
  play(R"(
until exists **.@Container_Whiskit.@Step1_Whiskit within 12
expect not exists **.@Tutorial_Whiskit
expect state.Whiskit.currentTime == 416
expect state.Whiskit.currentBarFrame == 15
expect state.Whiskit.levelScore1 == 700
expect state.Whiskit.totalScore1 == 700
expect state.Whiskit.currentLevel == 2
expect sound.Whiskit.MUSIC_INGAME1.playing == true
expect sound.Whiskit.MUSIC_INGAME4.playing == false
)");
  // Nothing may still own level 1 once level 2 is up; a leftover reference in the container or in
  // a listener would fail here.
  EXPECT_TRUE(first.expired());
  auto* second = dynamic_cast<whiskit::Step1_Whiskit*>(root->container->step.get());
  ASSERT_TRUE(second);
  // Level 2 goes on with the 416 seconds left over from level 1 instead of a full clock: 6 * 60 +
  // 56 = 416, shown as "06:56".
  EXPECT_EQ(second->m.levelTime, 416);
  play(R"(
expect **.@Step1_Whiskit.txtTime.text == "06:56"
expect **.@Step1_Whiskit.gameBar.frame == 15
expect **.@Step1_Whiskit.scoreText.text == "700"
)");
}

TEST_F(WhiskitGame, LevelsOpenTheNextIntroAndTheLastOneTheWinScreen) {
  // Level, its class, and the music of its intro.
  const std::vector<std::tuple<int, const char*, const char*>> levels = {
      {3, "Step2_Whiskit", "MUSIC_INGAME2"},
      {4, "Step3_Whiskit", "MUSIC_INGAME3"},
      {5, "Step4_Whiskit", "MUSIC_INGAME4"}};
  Whiskit::currentLevel = 2;
  root->startGame();
  // Adds up the expected ratings, to be compared with the game's own starCount after the last
  // level.
  int stars = 0;
  // Wins the level shown: the mall as when the car has driven home, the
  // later levels by their goal state; then its panel's Next.
  const auto win = [&](const std::string& name) {
    if (name == "Step1_Whiskit") {
      levelTwoUp(*root);
      play(kPanelReady);
      // Read while the panel is still open, before Next moves the game on. The rating is taken
      // from the game because level 2 is won here by a shortcut.
      stars += static_cast<int>(Whiskit::star);  // the rating its panel gave
      play("tap **.@Step1_Whiskit.levelUp.btnNext\ntick 1");
      return;
    }
    // Levels 3 to 5 are reached through their shared interface, and goalRig names the character
    // whose "happy" ends the level, as it is not the same one in each.
    auto* built = dynamic_cast<whiskit::machinery::LevelHost*>(root->container->step.get());
    ASSERT_TRUE(built) << name;
    whiskit::machinery::LevelMachinery& m = built->machinery();
    play("tick 3");
    auto* goal = m.clip(std::string(m.params().goalRig));
    ASSERT_TRUE(goal) << name;
    goal->gotoAndStop("happy");
    // The limit has to cover the 15 ticks between "happy" and the start of the panel as well as
    // the panel's own run until its buttons work.
    play("until state.Whiskit.clickLevelup == true within 80\ntap **.@" + name +
         ".levelUp.btnNext\ntick 1");
    // These levels are won within a few ticks, with far more than 30 seconds left, which rates 1.
    stars += 1;
  };
  std::string current = "Step1_Whiskit";
  // Each round wins the level before and then opens the one named in the row, so the loop wins
  // levels 2, 3 and 4. The intro's frame equals the level number, and the old container must be
  // gone while the intro shows.
  for (auto& [level, name, music] : levels) {
    win(current);
    play("expect **.@Tutorial_Whiskit.frame == " + std::to_string(level) +
         "\nexpect sound.Whiskit." + music +
         ".playing == true\nexpect not exists **.@Container_Whiskit\n"
         "tap **.@Tutorial_Whiskit.btnStart\ntick 1\nexpect exists **.@" +
         name);
    current = name;
  }
  // Level 5 was opened by the last round but not yet won; its Next leads to the win screen instead
  // of an intro.
  win(current);
  play("expect state.Whiskit.starCount == " + std::to_string(stars));
  play(R"(
expect exists **.@YouWin_Whiskit
expect **.@YouWin_Whiskit.animbaby.frame == 1
expect **.@YouWin_Whiskit.animbaby.inbaby.frame > 1
expect sound.Whiskit.MUSIC_YOUWIN.playing == true
expect state.Whiskit.currentLevel == 1
tap **.@YouWin_Whiskit.BtnPlayAgain
expect exists **.@Welcome_Whiskit
expect not exists **.@YouWin_Whiskit
)");
}

TEST_F(WhiskitGame, ReplayHomeAndLose) {
  // Replay from level 2 starts at level 1 with level 1's music.
  Whiskit::currentLevel = 2;
  root->startGame();
  levelTwoUp(*root);
  play(kPanelReady);
  play(R"(
tap **.@Step1_Whiskit.levelUp.btnReplay
tick 1
expect exists **.@Step5_Whiskit
expect sound.Whiskit.MUSIC_INGAME4.playing == true
expect state.Whiskit.isReplayCalled == false
)");
  // Replay from level 3 keeps level 3 and its music.
  Whiskit::currentLevel = 3;
  root->startGame();
  // Looks the level up anew at each call, because a replay builds another one and a pointer kept
  // from before would dangle.
  const auto panelShown = [&] {
    auto* baking = bakingOf(*root);
    ASSERT_TRUE(baking);
    baking->m.clip("tovi1")->gotoAndStop("happy");
    play(
        "until **.@Step2_Whiskit.levelUp.label == \"end\" within 40\n"
        "until state.Whiskit.clickLevelup == true within 30");
  };
  panelShown();
  play(R"(
tap **.@Step2_Whiskit.levelUp.btnReplay
tick 1
expect exists **.@Step2_Whiskit
expect sound.Whiskit.MUSIC_INGAME2.playing == true
)");
  panelShown();
  // After Home the game is back at level 1. Nothing is tapped once it starts, so it has to be lost
  // by itself; 10600 ticks is the upper limit of the wait, not the exact moment.
  play(R"(
tap **.@Step2_Whiskit.levelUp.btnHome
tick 1
expect exists **.@Welcome_Whiskit
expect not exists **.@Container_Whiskit
expect sound.Whiskit.MUSIC_INGAME2.playing == false
expect state.Whiskit.currentLevel == 1
tap **.@Welcome_Whiskit.BtnPlay
tap **.@Tutorial_Whiskit.btnStart
until exists **.@YouLose_Whiskit within 10600
expect not exists **.@Container_Whiskit
expect sound.Whiskit.MUSIC_GAMEOVER.playing == true
)");
}

TEST_F(WhiskitGame, PauseShowsAStillPictureWhileTheLevelKeepsPlaying) {
  Whiskit::currentLevel = 3;
  // Enters through the intro, where the level's music begins, so the volumes checked below are
  // those of a playing track.
  root->createTutorial();
  play(R"(
tap **.@Tutorial_Whiskit.btnStart
tick 4
tap **.@Step2_Whiskit.tovi1.tovihit
tick 2
tap **.@Step2_Whiskit.btnPause
expect state.Whiskit.Paused == true
expect state.Whiskit.GameState == "pause"
expect sound.Whiskit.MUSIC_INGAME2.volume == 0
)");
  ASSERT_TRUE(root->pausedBmp);
  auto data = root->pausedBmp->bitmapData();
  EXPECT_EQ(data->width(), 800);
  EXPECT_EQ(data->height(), 480);
  // A fully opaque pixel near the corner shows that the scene was really drawn into the picture.
  EXPECT_EQ(data->getPixel32(5, 5), 0xFFFDEBD0u);
  // Index 0 puts the picture behind the pause screen's own children, so the buttons stay visible
  // and tappable.
  EXPECT_EQ(root->pauseScreen->getChildIndex(root->pausedBmp.get()), 0);
  // Tovi's talk plays on under the picture.
  auto* baking = bakingOf(*root);
  ASSERT_TRUE(baking);
  auto* talk = baking->m.clip("tovi1.act");
  ASSERT_TRUE(talk);
  const int frame = talk->currentFrame();
  rt().ticks(2);
  // Compared for a difference, not for a higher number, since a looping clip may have wrapped back
  // to an earlier frame.
  EXPECT_NE(talk->currentFrame(), frame);
  play(R"(
tap **.@PauseScreen_Whiskit.btnPlay
expect not exists **.@PauseScreen_Whiskit
expect state.Whiskit.Paused == false
expect state.Whiskit.GameState == "game"
expect sound.Whiskit.MUSIC_INGAME2.volume == 0.4
)");
  // Resuming drops the picture, so a paused scene is not held in memory during play.
  EXPECT_FALSE(root->pausedBmp);
}

TEST_F(WhiskitGame, DeactivationPausesAndActivationKeepsTheScreenAwake) {
  // Outside a level the sound is only silenced, and activation gives it back.
  play(R"(
deactivate
expect not exists **.@PauseScreen_Whiskit
expect sound.Whiskit.MUSIC_WELCOME.volume == 0
activate
expect sound.Whiskit.MUSIC_WELCOME.volume == 0.8
)");
  EXPECT_TRUE(services().appControl().keepAwake());
  // In a level the pause screen goes up and stays through an activation.
  Whiskit::currentLevel = 4;
  root->startGame();
  // The second deactivate comes while the game is already paused and must change nothing; the
  // activation after it must not bring back the music until the player leaves the pause screen.
  play(R"(
deactivate
expect exists **.@PauseScreen_Whiskit
expect state.Whiskit.Paused == true
deactivate
activate
expect state.Whiskit.Paused == true
expect sound.Whiskit.MUSIC_INGAME3.volume == 0
tap **.@PauseScreen_Whiskit.BtnHome
expect exists **.@Welcome_Whiskit
expect not exists **.@Container_Whiskit
expect not exists **.@PauseScreen_Whiskit
expect sound.Whiskit.MUSIC_WELCOME.volume == 0.8
)");
  // Only the children from the library may remain. A picture left behind by either deactivation
  // would make the count at least one higher.
  EXPECT_EQ(root->pauseScreen->numChildren(), root->pauseScreen->symbol()->children.size())
      << "the picture is gone";
}

TEST_F(WhiskitGame, MusicSwitchedOffStaysOffAfterAResume) {
  Whiskit::currentLevel = 3;
  root->createTutorial();
  // The switch is used while the pause has already muted the music, so the resume must not restore
  // the 0.4 from before. The click sound stays audible because the switch concerns music alone.
  play(R"(
tap **.@Tutorial_Whiskit.btnStart
expect sound.Whiskit.MUSIC_INGAME2.volume == 0.4
tick 1
tap **.@Step2_Whiskit.btnPause
tap **.@PauseScreen_Whiskit.soundBn.s1
tap **.@PauseScreen_Whiskit.btnPlay
expect state.Whiskit.musicOff == true
expect sound.Whiskit.MUSIC_INGAME2.volume == 0
expect sound.Whiskit.SOUND_CLICK.volume > 0
)");
}

TEST_F(WhiskitGame, ClosingEndsTheApplication) {
  play("tap **.@Welcome_Whiskit.BtnClose");
  EXPECT_TRUE(root->goingToClose);
  // The exit code is recorded by the test's application control, so the process lives on to check
  // it.
  EXPECT_EQ(services().appControl().exitCode(), 0);
}

TEST_F(WhiskitGame, InstructionsAndCreditsLieOverTheScreensBeneath) {
  // This copy also keeps the welcome alive, so the comparison below cannot be met by a new screen
  // built at the same address.
  auto welcome = root->welcome;
  play(R"(
tap **.@Welcome_Whiskit.BtnInstruction
expect state.Whiskit.GameState == "inst"
expect exists **.@Welcome_Whiskit
tap **.@Instruction_Whiskit.BtnBack
expect not exists **.@Instruction_Whiskit
)");
  // The same welcome, armed again and in front.
  EXPECT_EQ(root->welcome, welcome);
  // The last child is drawn on top, so the welcome has to hold the highest index to receive taps
  // again.
  EXPECT_EQ(root->getChildIndex(welcome.get()), root->numChildren() - 1);
  // Going back retraces the way in, from credits to settings to menu. The final tap on Play proves
  // that the welcome's buttons work again after that.
  play(R"(
tap **.@Welcome_Whiskit.BtnSetting
tap **.@SettingScreen_Whiskit.BtnCredit
expect state.Whiskit.GameState == "credit"
tap **.@CreditScreen_Whiskit.BtnBack
expect exists **.@SettingScreen_Whiskit
expect not exists **.@CreditScreen_Whiskit
expect state.Whiskit.GameState == "setting"
tap **.@SettingScreen_Whiskit.BtnBack
expect state.Whiskit.GameState == "menu"
tap **.@Welcome_Whiskit.BtnPlay
expect exists **.@Tutorial_Whiskit
)");
}
