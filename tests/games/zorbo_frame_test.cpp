// The Zorbo game frame: start-up, screen flow, the story's progression with
// its music, the level container's teardown, and pause and resume.

#include <gtest/gtest.h>

#include <vector>

#include "engine/display/BitmapData.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/URLHandler.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/levels/Step1_Zorbo.h"
#include "games/zorbo/levels/Step6_Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"
#include "zorbo_fixture.h"

using zorbo::Zorbo;

namespace {

// Event types the container test looks for after removeListeners(). A type left out of this list
// could stay registered without that test noticing.
const char* kLevelEvents[] = {"mouseDown", "enterFrame", "mouseMove", "rollOver",
                              "mouseOut",  "mouseOver",  "mouseUp"};

}  // namespace

// The body makes its checks without starting anything itself, so the fixture has to deliver a root
// whose start-up is already complete.
TEST_F(ZorboGame, StartUpShowsTheWelcomeWithItsMusic) {
  EXPECT_TRUE(root->welcome);
  EXPECT_EQ(root->getChildIndex(root->welcome.get()), 0);
  EXPECT_TRUE(Zorbo::soundController);
  ASSERT_TRUE(root->pauseScreen);
  // The pause screen exists from the start but stays off the display list. A null parent is what
  // tells "made" from "shown".
  EXPECT_EQ(root->pauseScreen->parent(), nullptr);
  EXPECT_EQ(zorbo::URLHandler::portal, "GP");  // the stage is no clip
  ASSERT_TRUE(root->scrollRect());
  EXPECT_EQ(root->scrollRect()->width, 800);
  // play() runs a script with one command per line. Names under state.Zorbo read the game's
  // statics, and names under sound.Zorbo read a sound by its constant.
  play(R"(
expect state.Zorbo.currentBedroomLevel == 2
expect sound.Zorbo.MUSIC_WELCOME.playing == true
expect state.Zorbo.GameState == "menu"
)");
}

// An empty name marks a number without a level. 0 and 12 sit just below and just above the valid
// range of 1 to 11, so both ends are tried.
TEST_F(ZorboGame, ContainerCreatesTheLevelClassOfEachLevelNumber) {
  const std::vector<std::pair<int, std::string>> cases = {{1, "Step1_Zorbo"},
                                                          {7, "Step7_Zorbo"},
                                                          {8, "LeavingRoom_Zorbo"},
                                                          {9, "BedRoom_Zorbo"},
                                                          {10, "Kitchen_Zorbo"},
                                                          {11, "BathRoom_Zorbo"},
                                                          {0, ""},
                                                          {12, ""}};
  for (auto& [level, name] : cases) {
    // The number reaches the container through this static and not as an argument, so it has to be
    // set before init().
    Zorbo::currentLevel = level;
    auto c = root->domain()->create<zorbo::Container_Zorbo>("Container_Zorbo");
    c->init();
    if (name.empty()) {
      EXPECT_FALSE(c->step) << level;
      // An unknown number must leave the container truly empty, with neither a step nor a stray
      // child on the display list.
      EXPECT_EQ(c->numChildren(), 0) << level;
    } else {
      ASSERT_TRUE(c->step) << level;
      EXPECT_EQ(c->step->symbol()->name, name);
      EXPECT_EQ(c->step->parent(), c.get());
      // A new level rests on frame 1. If it played on as a clip, it would run through its frames
      // by itself.
      EXPECT_EQ(c->step->currentFrame(), 1);
      EXPECT_FALSE(c->step->isPlaying());
    }
    // This listener is expected for 0 and 12 as well, so the removal below has something to take
    // away even where no level was made.
    EXPECT_TRUE(c->hasEventListener("rollOver")) << level;
    c->removeListeners();
    c->removeListeners();  // a second call finds nothing to do
    for (auto* type : kLevelEvents) EXPECT_FALSE(c->hasEventListener(type)) << type;
  }
}

TEST_F(ZorboGame, TeardownStopsEveryClipAndDiscardsTheLevelThatEndsItself) {
  Zorbo::currentLevel = 10;
  root->startGame();
  // This raw pointer borrows from the container. It must not be used once the tap on BtnHome has
  // dropped the level.
  auto* kitchen = dynamic_cast<zorbo::Kitchen_Zorbo*>(root->container->step.get());
  ASSERT_TRUE(kitchen);
  // Straight to the kitchen's last climb and its panel.
  kitchen->m.clip("gameBar")->gotoAndStop(100);
  // The full bar and this flag together stand in for a whole meal. The script then waits for
  // clickLevelup, because the panel's buttons ignore taps until it is true.
  kitchen->finalActivity = true;
  play("until state.Zorbo.clickLevelup == true within 60");
  ASSERT_TRUE(root->container);
  // Weak pointers watch the container and the level without keeping them alive. A shared pointer
  // here would make the expired() checks below fail.
  std::weak_ptr<zorbo::Container_Zorbo> container = root->container;
  std::weak_ptr<zorbo::Step_Zorbo> level = root->container->step;
  // The clip is read after its level has gone, so this handle has to own it. It sits two levels
  // deep, which shows that the teardown reaches nested clips.
  auto clip = kitchen->child<engine::MovieClip>("foodPanel")->child<engine::MovieClip>("panel");
  ASSERT_TRUE(clip);
  // The clip has to be running beforehand, or finding it stopped after the teardown would prove
  // nothing.
  clip->gotoAndPlay(2);
  EXPECT_TRUE(clip->isPlaying());
  // The level ends itself from inside its own pointer handler.
  play("tap **.@Kitchen_Zorbo.levelUp.BtnHome");
  EXPECT_FALSE(root->container);
  EXPECT_TRUE(container.expired());
  EXPECT_TRUE(level.expired());
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->parent(), nullptr);
  // The frame is noted after the teardown and compared five ticks later. This catches a clip that
  // reports itself stopped but is still being advanced.
  const int frame = clip->currentFrame();
  rt().ticks(5);
  EXPECT_EQ(clip->currentFrame(), frame);
  play(R"(
expect exists **.@Welcome_Zorbo
expect sound.Zorbo.MUSIC_KITCHEN.playing == false
expect sound.Zorbo.MUSIC_WELCOME.playing == true
)");
}

// The loop plays the script for the current scene, taps through an intro if one is due, then
// checks which scene came up. Progress lives in the game's statics, so the beats depend on their
// order and cannot be run singly.
TEST_F(ZorboGame, TheStoryRunsThroughItsFourChaptersToTheWinScreen) {
  // Each beat played by taps to its end: the class that follows, and whether
  // a chapter intro stands between them (its page).
  struct Beat {
    const char* next;
    // 0 means that the next scene follows directly. Page 1 is missing from the table because it is
    // tapped away before the loop starts.
    int tutorialPage;
  };
  const std::vector<Beat> beats = {
      {"Step6_Zorbo", 0},   {"Step1_Zorbo", 0},   {"Step2_Zorbo", 0},    {"Step1_Zorbo", 0},
      {"Step3_Zorbo", 0},   {"Step7_Zorbo", 0},   {"Step3_Zorbo", 0},    {"LeavingRoom_Zorbo", 2},
      {"BedRoom_Zorbo", 0}, {"BedRoom_Zorbo", 3}, {"BathRoom_Zorbo", 0}, {"Kitchen_Zorbo", 0},
      {"Step7_Zorbo", 4},   {"Step6_Zorbo", 0},   {"Step5_Zorbo", 0},    {"Step6_Zorbo", 0},
      {"Step5_Zorbo", 0},   {"Step4_Zorbo", 0},   {"Step5_Zorbo", 0},    {"Step4_Zorbo", 0},
      {"Step5_Zorbo", 0},   {"Step6_Zorbo", 0},   {"BedRoom_Zorbo", 0}};
  play(R"(
tap **.@Welcome_Zorbo.BtnPlay
expect **.@Tutorial_Zorbo.frame == 1
tap **.@Tutorial_Zorbo.btnStart
)");
  // The table holds only the scenes that follow, so the opening one is named here. The first pass
  // plays living room visit 1 and expects Step6_Zorbo.
  std::string current = "Step1_Zorbo";
  const std::string visits[] = {zorbo_play::kLivingRoomVisit1, zorbo_play::kLivingRoomVisit2,
                                zorbo_play::kLivingRoomVisit3};
  // Counts the Step1_Zorbo scenes played so far. The beats reach that class three times, matching
  // the three scripts; a further Step1_Zorbo scene to play would index past the array.
  int visit = 0;
  for (auto& beat : beats) {
    // Taken before the script runs, because the hand-over replaces root->container. It is weak so
    // that the old container can really go.
    std::weak_ptr<zorbo::Container_Zorbo> previous = root->container;
    // The class name alone does not pick the script, since several classes return. Step6_Zorbo is
    // played four times, told apart by currentStep6Level, which is read here before the script can
    // move it on.
    if (current == "Step1_Zorbo")
      play(visits[visit++]);
    else if (current == "Step2_Zorbo")
      play(zorbo_play::kParcelAtTheDoor);
    else if (current == "Step3_Zorbo")
      play(Zorbo::currentStep3Level == 1 ? zorbo_play::kBoxAndAlien
                                         : zorbo_play::kFirstAidToTheIntro);
    else if (current == "Step4_Zorbo")
      play(Zorbo::currentStep4Level == 1 ? zorbo_play::kPlanet : zorbo_play::kLiftOff);
    else if (current == "Step5_Zorbo")
      play(Zorbo::currentStep5Level == 1   ? std::string(zorbo_play::kBoarding)
           : Zorbo::currentStep5Level == 3 ? zorbo_play::kPlanetSearch
           : Zorbo::currentStep5Level == 4 ? std::string(zorbo_play::kReadyToFlyHome)
                                           : std::string(zorbo_play::kFlightHome));
    else if (current == "Step7_Zorbo")
      play(Zorbo::currentStep7Level == 1 ? zorbo_play::kCrashMemory : zorbo_play::kRocketHunt);
    else if (current == "Step6_Zorbo")
      play(Zorbo::currentStep6Level == 1   ? zorbo_play::kNews
           : Zorbo::currentStep6Level == 2 ? zorbo_play::kSurpriseRocket
           : Zorbo::currentStep6Level == 3 ? zorbo_play::kLaunch
                                           : zorbo_play::kLanding);
    else if (current == "LeavingRoom_Zorbo")
      play(zorbo_play::kLivingRoom);
    else if (current == "BathRoom_Zorbo")
      play(zorbo_play::kBathRoom);
    else if (current == "Kitchen_Zorbo")
      play(zorbo_play::kKitchen + "tap **.@Kitchen_Zorbo.levelUp.btnNext\ntick 1");
    else if (current == "BedRoom_Zorbo" && Zorbo::currentBedroomLevel == 3)
      play(zorbo_play::kMorning);
    else
      play(zorbo_play::kNight + "tap **.@BedRoom_Zorbo.levelUp.btnNext\ntick 1");
    // A chapter intro comes with the common score back at 0. Its start button must be tapped
    // before the container checks below can hold.
    if (beat.tutorialPage != 0) {
      play("expect **.@Tutorial_Zorbo.frame == " + std::to_string(beat.tutorialPage) +
           "\nexpect state.Zorbo.commonGameScore == 0\ntap **.@Tutorial_Zorbo.btnStart");
    }
    ASSERT_TRUE(root->container) << "after " << current;
    ASSERT_TRUE(root->container->step);
    EXPECT_EQ(root->container->step->symbol()->name, beat.next) << "after " << current;
    EXPECT_TRUE(previous.expired()) << "a fresh container per scene";
    EXPECT_EQ(root->numChildren(), 1) << "only the scene is shown";
    // The expected name, not the one found, selects the next script. After one wrong hand-over the
    // later failures are therefore mostly consequences, and the first is the one to read.
    current = beat.next;
  }
  // The dream is played outside the loop because the win screen follows it, not a level. Worked
  // total for chapter 4: 29 successes give 2900, plus the bonus of 2800, makes 5700. The four
  // chapters add up as 5100 + 2700 + 7700 + 5700 = 21200.
  play(zorbo_play::kDream);
  play(R"(
tap **.@BedRoom_Zorbo.levelUp.btnNext
tick 1
expect exists **.@YouWin_Zorbo
expect sound.Zorbo.MUSIC_WIN.playing == true
# Chapter 1: the living room's 4, 5 and 1 successes, the door's 2, none in
# the news and the crash memory, the heroine's room's 11 and 3, and the
# panel's bonus of the score less 100 (played promptly). Chapter 2: the
# living room's 6 (the video game first) and the night's 8, with the bonus
# capped at 1300. Chapter 3: the bath's 13 and the kitchen's 25 on the
# morning's 100, with the kitchen's bonus capped at the score less 100.
# Chapter 4: the hunt's 8, the rocket site's 1, 0 and 1, the planet's 2, the
# cockpit's 3, 13, 0 and 0, and the dream's 1, with the bonus capped at 2800.
expect state.Zorbo.totalScore1 == 5100
expect state.Zorbo.totalScore2 == 2700
expect state.Zorbo.totalScore3 == 7700
expect state.Zorbo.totalScore4 == 5700
expect state.Zorbo.finalScore == 21200
expect **.@YouWin_Zorbo.finalScore.text == "21200"
expect state.Zorbo.starCount == 12
expect state.Zorbo.currentLevel == 1
# Play-again waits for the star clip.
tap **.@YouWin_Zorbo.BtnPlayAgain
expect exists **.@YouWin_Zorbo
tick 40
expect state.Zorbo.clickLevelup == true
tap **.@YouWin_Zorbo.BtnPlayAgain
expect exists **.@Welcome_Zorbo
expect not exists **.@YouWin_Zorbo
expect state.Zorbo.clickLevelup == false
)");
}

TEST_F(ZorboGame, HandOversCarryScoreBarAndClockWithinAChapter) {
  play(R"(
tap **.@Welcome_Zorbo.BtnPlay
tap **.@Tutorial_Zorbo.btnStart
)");
  // Taken after the intro has been tapped away, so that the time spent there is not counted
  // against the level's clock.
  const std::uint64_t start = rt().tickCount();
  play(zorbo_play::kLivingRoomVisit1);
  // 25 ticks make a second, and the integer division drops a second that has only begun. For
  // example, 260 ticks give 10, so a clock that started at 360 should read 350.
  const int secondsGone = static_cast<int>((rt().tickCount() - start) / 25);
  play(R"(
expect state.Zorbo.commonGameScore == 400
expect state.Zorbo.commonBar == 13
expect sound.Zorbo.SOUND_NIGHT_AMBIENT.playing == true
expect sound.Zorbo.MUSIC_LEVEL1.playing == true
expect not exists **.@Tutorial_Zorbo
)");
  EXPECT_EQ(Zorbo::commonTime, 360 - secondsGone);
  auto* news = dynamic_cast<zorbo::Step6_Zorbo*>(root->container->step.get());
  ASSERT_TRUE(news);
  // These checks read the new level's own fields, not the statics tested above, so they show that
  // the carried values were really taken over.
  EXPECT_EQ(news->m.gameScore, 400);
  EXPECT_EQ(news->m.clip("gameBar")->currentFrame(), 13);
  EXPECT_EQ(news->m.levelTime, 360 - secondsGone);
}

TEST_F(ZorboGame, LevelMusicFollowsTheTableAndTheTutorialRestartsIt) {
  // A scene of level 2 plays only its TV effect.
  Zorbo::currentLevel = 2;
  root->startGame();
  play(R"(
expect sound.Zorbo.SOUND_SANTA_TV.playing == true
expect sound.Zorbo.MUSIC_LEVEL1.playing == false
)");
  // Level 1 through startGame while the TV holds its music: no music.
  Zorbo::currentLevel = 1;
  // The flag has to be set before startGame(), which is where the level's music is chosen.
  Zorbo::isTV1 = true;
  root->startGame();
  play("expect sound.Zorbo.MUSIC_LEVEL1.playing == false");
  // Bedroom scenes choose by sub-level; an unknown one plays nothing new.
  const std::vector<std::pair<int, const char*>> bedroom = {
      {2, "MUSIC_NIGHT"}, {3, "MUSIC_BATHROOM"}, {4, "MUSIC_SPACESHIP"}};
  for (auto& [sub, music] : bedroom) {
    Zorbo::currentLevel = 9;
    Zorbo::currentBedroomLevel = sub;
    root->startGame();
    play(std::string("expect sound.Zorbo.") + music + ".playing == true");
  }
  // The intro stops the chapter's music and starts it again from its start.
  Zorbo::currentLevel = 8;
  root->createTutorial();
  // A reference to the slot in the sound table, so that _channel below shows whatever the latest
  // start put there.
  auto& living = Zorbo::soundController->musics[zorbo::SoundController_Zorbo::MUSIC_LIVINGROOM];
  // 30 ticks move the music off position 0. Without them, the 0 expected after the second
  // createTutorial() would not show a restart.
  rt().ticks(30);
  ASSERT_TRUE(living->_channel);
  EXPECT_GT(living->_channel->position(), 0);
  root->createTutorial();
  ASSERT_TRUE(living->_channel);
  EXPECT_EQ(living->_channel->position(), 0);
}

// Replay from the kitchen goes back to the morning bedroom, the chapter's first scene, and not to
// the kitchen itself. The chapter is then played through again to reach the home button.
TEST_F(ZorboGame, ReplayAndHomeFromAChapterEnd) {
  Zorbo::currentLevel = 10;
  root->startGame();
  auto* kitchen = dynamic_cast<zorbo::Kitchen_Zorbo*>(root->container->step.get());
  ASSERT_TRUE(kitchen);
  kitchen->m.clip("gameBar")->gotoAndStop(100);
  kitchen->finalActivity = true;
  play(R"(
until state.Zorbo.clickLevelup == true within 60
tap **.@Kitchen_Zorbo.levelUp.btnReplay
tick 1
expect exists **.@BedRoom_Zorbo
expect state.Zorbo.currentBedroomLevel == 3
expect state.Zorbo.isReplayCalled == false
expect sound.Zorbo.MUSIC_BATHROOM.playing == true
)");
  // The three scripts must run in this order, as each starts in the scene where the one before it
  // ends.
  play(zorbo_play::kMorning);
  play(zorbo_play::kBathRoom);
  play(zorbo_play::kKitchen);
  play(R"(
tap **.@Kitchen_Zorbo.levelUp.BtnHome
tick 1
expect exists **.@Welcome_Zorbo
expect not exists **.@Container_Zorbo
expect state.Zorbo.currentLevel == 1
expect sound.Zorbo.MUSIC_KITCHEN.playing == false
expect sound.Zorbo.MUSIC_WELCOME.playing == true
)");
}

TEST_F(ZorboGame, PauseShowsAStillPictureWhileTheLevelKeepsPlaying) {
  play(R"(
tap **.@Welcome_Zorbo.BtnPlay
tap **.@Tutorial_Zorbo.btnStart
tick 12
tap **.@Step1_Zorbo.btnPause
expect state.Zorbo.Paused == true
expect state.Zorbo.GameState == "pause"
expect sound.Zorbo.MUSIC_LEVEL1.volume == 0
)");
  ASSERT_TRUE(root->pausedBmp);
  auto data = root->pausedBmp->bitmapData();
  EXPECT_EQ(data->width(), 800);
  EXPECT_EQ(data->height(), 480);
  EXPECT_TRUE(data->transparent());
  // Index 0 puts the picture beneath the pause screen's other children, so it cannot cover the
  // buttons.
  EXPECT_EQ(root->pauseScreen->getChildIndex(root->pausedBmp.get()), 0);
  // The pause screen must be the root's last child, which draws it above the level and lets it
  // catch the taps.
  EXPECT_EQ(root->getChildIndex(root->pauseScreen.get()), root->numChildren() - 1);
  // The picture shows the level: its background colour, not the white fill.
  EXPECT_EQ(data->getPixel32(5, 5), 0xFFFDEBD0u);
  // Nillo's clip plays on; the clock and the ladders stand still.
  auto* scene = dynamic_cast<zorbo::Step1_Zorbo*>(root->container->step.get());
  ASSERT_TRUE(scene);
  auto* nilo = scene->m.clip("nilo.nilo");
  ASSERT_TRUE(nilo);
  const int frame = nilo->currentFrame();
  // tempTime counts ticks within the current second, so it would betray a running clock after one
  // tick. levelTime might well stay the same over the three ticks below.
  const int partial = scene->m.tempTime, waited = scene->m.responseTime;
  rt().ticks(3);
  EXPECT_NE(nilo->currentFrame(), frame);
  EXPECT_EQ(scene->m.tempTime, partial) << "the level's own work stands still";
  EXPECT_EQ(scene->m.responseTime, waited);
  // Taps on the level are covered by the pause screen.
  play(R"(
tap **.@Step1_Zorbo.remote
expect **.@Step1_Zorbo.remote.frame == 1
tap **.@PauseScreen_Zorbo.btnPlay
expect not exists **.@PauseScreen_Zorbo
expect state.Zorbo.Paused == false
expect sound.Zorbo.MUSIC_LEVEL1.volume > 0.55
expect sound.Zorbo.MUSIC_LEVEL1.volume < 0.57
expect sound.Zorbo.SOUND_CLICK.playing == true
)");
  EXPECT_FALSE(root->pausedBmp);
}

// Two pauses in a row: the first switches the effects off, the second the music. The music then
// resumes at 0 and not at the television's 0.05, so the switch outranks the low level.
TEST_F(ZorboGame, ResumeKeepsTheTelevisionLowAndTheSwitchesOff) {
  Zorbo::currentLevel = 8;
  root->startGame();
  // Set after startGame(), so the level started without it and the low volume has to come from the
  // resume.
  Zorbo::isTV = true;
  play(R"(
tap **.@LeavingRoom_Zorbo.btnPause
tap **.@PauseScreen_Zorbo.soundBnEffects.s3
expect state.Zorbo.soundOff == true
tap **.@PauseScreen_Zorbo.btnPlay
expect sound.Zorbo.MUSIC_LIVINGROOM.volume == 0.05
expect sound.Zorbo.SOUND_CLICK.volume == 0
tap **.@LeavingRoom_Zorbo.btnPause
tap **.@PauseScreen_Zorbo.soundBn.s1
tap **.@PauseScreen_Zorbo.btnPlay
expect sound.Zorbo.MUSIC_LIVINGROOM.volume == 0
)");
}

// The flags checked at the end are statics that outlive the container. If pauseHome or Paused
// stayed true, it would carry over into the next level.
TEST_F(ZorboGame, HomeFromThePauseScreenTearsTheLevelDown) {
  play(R"(
tap **.@Welcome_Zorbo.BtnPlay
tap **.@Tutorial_Zorbo.btnStart
tick 1
tap **.@Step1_Zorbo.btnPause
tap **.@PauseScreen_Zorbo.btnHome
expect exists **.@Welcome_Zorbo
expect not exists **.@PauseScreen_Zorbo
expect not exists **.@Container_Zorbo
expect state.Zorbo.pauseHome == false
expect state.Zorbo.Paused == false
expect sound.Zorbo.MUSIC_LEVEL1.playing == false
expect sound.Zorbo.MUSIC_WELCOME.playing == true
)");
}

TEST_F(ZorboGame, ClosingEndsTheApplication) {
  play("tap **.@Welcome_Zorbo.BtnClose");
  EXPECT_TRUE(root->goingToClose);
  EXPECT_EQ(services().appControl().exitCode(), 0);
  // While closing, a pause changes nothing, not even the volumes.
  Zorbo::currentLevel = 3;
  // A level can still be started after the close request, which gives pauseGame() something it
  // would normally cover and silence.
  root->startGame();
  root->pauseGame();
  EXPECT_FALSE(root->pauseScreen->parent());
  play("expect sound.Zorbo.MUSIC_LEVEL1_SCR2.volume > 0");
}

// With no level there is no pause screen to resume from, so the volume has to come back with the
// next screen that starts its music.
TEST_F(ZorboGame, APauseWithoutALevelSilencesOnlyUntilTheNextScreen) {
  root->pauseGame();
  play(R"(
expect not exists **.@PauseScreen_Zorbo
expect state.Zorbo.Paused == false
expect sound.Zorbo.MUSIC_WELCOME.volume == 0
tap **.@Welcome_Zorbo.BtnPlay
expect sound.Zorbo.MUSIC_LEVEL1.volume > 0
)");
}

TEST_F(ZorboGame, SettingsCreditsAndBackLeaveTheSettingsOverANewWelcome) {
  // Holding the first welcome keeps its address in use, so the comparison at the end cannot be
  // fooled by a new object placed at the same spot.
  auto first = root->welcome;
  play(R"(
tap **.@Welcome_Zorbo.BtnSetting
expect state.Zorbo.GameState == "setting"
tap **.@SettingScreen_Zorbo.BtnCredit
expect not exists **.@Welcome_Zorbo
tap **.@CreditScreen_Zorbo.BtnBack
expect exists **.@Welcome_Zorbo
expect exists **.@SettingScreen_Zorbo
tap **.@SettingScreen_Zorbo.BtnBack
expect not exists **.@SettingScreen_Zorbo
expect state.Zorbo.GameState == "menu"
)");
  EXPECT_NE(root->welcome, first);
  // The single child left is the new welcome, as the settings screen has gone and the credits did
  // not stay behind.
  EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(ZorboGame, TheLevelMapOpensIntrosAndLevels) {
  // The map lets only the first stop whose flag is set take taps.
  Zorbo::startLevel1 = false;
  // With startLevel1 off, this flag makes mblock1 the first stop that is open. Both are set before
  // levelSelection() shows the map.
  Zorbo::startMiniLevel1 = true;
  root->levelSelection();
  play(R"(
expect exists **.@Selection_Zorbo
expect sound.Zorbo.MUSIC_LEVELSELECTION.playing == true
tap **.@Selection_Zorbo.mblock1
tick 1
expect exists **.@Step1_Zorbo
expect not exists **.@Selection_Zorbo
)");
}
