// What the games whose levels end through endLevel do alike (Pannik, Haybell,
// Posyla): a lost level and a fresh start, the pause's volumes, and the level
// container outside the level table. Each game's own file keeps what differs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "frame_fixture.h"
#include "frame_tables.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/levels/Step1_Haybell.h"
#include "games/pannik/Container_Pannik.h"
#include "games/pannik/levels/Step1_Pannik.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/levels/Step1_Posyla.h"
#include "games/posyla/levels/Step4_Posyla.h"

namespace {

// How a test reaches into the level of a game whose levels are stand-ins:
// its "anim" and "holder" clips, its played ticks as the clock, its test
// buttons.
template <class Level>
struct StandInLevels {
  template <class F>
  static Level* level(F& f) {
    return f.game->container ? dynamic_cast<Level*>(f.game->container->step.get()) : nullptr;
  }
  template <class F>
  static std::shared_ptr<engine::MovieClip> playingClip(F& f, const char* which) {
    return level(f)->template child<engine::MovieClip>(which);
  }
  template <class F>
  static int clock(F& f) {
    return level(f)->playedTicks();
  }
  static constexpr int kClockTicks = 5;
  template <class F>
  static void expectClockRunsAgain(F& f, int before) {
    f.rt_.ticks(3);
    EXPECT_EQ(level(f)->playedTicks(), before + 3);
  }
  static void expectLevelDrawn(const engine::BitmapData& picture) {
    EXPECT_EQ(picture.getPixel32(600, 300), 0xFFE8DAEFu) << "the level's own colour";
  }
  template <class F>
  static void expectStartedOnFrame1(F& f) {
    EXPECT_TRUE(level(f)->stoppedOnFrame1AtInit());
  }
  template <class F>
  static void winLevel(F& f) {
    f.play(std::string("tap **.@Container_") + F::Table::kName + ".**.testWin\n");
  }
  template <class F>
  static void loseLevelByItself(F& f) {
    f.play("tap **.testLose\n");
  }
  template <class F>
  static void openLevelUp(F& f) {
    f.play("tap **.testLevelUp\n");
  }
};

// How a test reaches into a game's real levels: clips of its library put
// into the level, the level's clock text, its time running out.
template <class Level1>
struct RealLevels {
  // "anim" gives LevelClip_ plus the game's name, and any other word gives LevelHolder_ plus that
  // name. Each call makes a new clip, so a test keeps the returned pointer instead of asking
  // again.
  template <class F>
  static std::shared_ptr<engine::MovieClip> playingClip(F& f, const char* which) {
    auto clip = f.game->domain()->template create<engine::MovieClip>(
        std::string(std::string(which) == "anim" ? "LevelClip_" : "LevelHolder_") +
        F::Table::kName);
    // The clip becomes a child of the running level, so pausing or discarding the level acts on it
    // as on the level's own clips.
    f.game->container->step->addChild(clip);
    clip->play();
    return clip;
  }
  // The clock is read as displayed text, so it changes only when the shown value does, not on each
  // tick. A level without a txtTime field gives an empty string.
  template <class F>
  static std::string clock(F& f) {
    auto field = f.game->container->step->template child<engine::TextField>("txtTime");
    return field ? field->text() : std::string();
  }
  // The pause test waits this long to see the clock stand still. It equals the wait in
  // expectClockRunsAgain, after which a running clock must have changed; a shorter wait could pass
  // with the clock still running.
  static constexpr int kClockTicks = 60;
  template <class F>
  static void expectClockRunsAgain(F& f, const std::string& before) {
    f.rt_.ticks(60);
    EXPECT_NE(clock(f), before) << "the clock runs again";
  }
  static void expectLevelDrawn(const engine::BitmapData& picture) {
    // The top byte of the pixel is its alpha, so 0xFF means something opaque was drawn there,
    // whatever its colour. An untouched transparent pixel would give 0.
    EXPECT_EQ(picture.getPixel32(600, 300) >> 24, 0xFFu) << "the level is drawn";
  }
  template <class F>
  static void expectStartedOnFrame1(F& f) {
    EXPECT_EQ(f.game->container->step->currentFrame(), 1);
    EXPECT_FALSE(f.game->container->step->isPlaying());
  }
  template <class F>
  static void winLevel(F& f) {
    // Calls the game directly, so the level's own winning play and its panel are skipped.
    f.game->endLevel(1);  // what the level's next button leads to
  }
  template <class F>
  static void loseLevelByItself(F& f) {
    // The level's clock runs out: the level ends itself inside its own tick.
    auto* first = dynamic_cast<Level1*>(f.game->container->step.get());
    // A failed ASSERT leaves only this helper, not the calling test, which goes on and then fails
    // at its own checks.
    ASSERT_TRUE(first);
    // With levelTime at 1 and tempTime at 0 the loss comes within the 40 ticks below, so the test
    // need not play the level's full time.
    first->m.levelTime = 1;
    first->m.tempTime = 0;
    f.rt_.ticks(40);
  }
  template <class F>
  static void openLevelUp(F&) {
    // Only the flag is set and no panel is built, which is enough for code that asks isLevelUp.
    // The fixture argument serves just to name the game's class.
    F::Game::isLevelUp = true;  // the level's panel has started
  }
};
// Each game's table plus what its tests need to know of it.
struct PannikEnd : frame_test::PannikTable, RealLevels<pannik::Step1_Pannik> {
  // The music volume expected once a pause is left. It differs from game to game, while the sound
  // volume returns to 100 in all three.
  static constexpr int kResumeMusic = 100;
  // What the host is told over a full winning run, in order: the number of each next level, then
  // the win.
  static inline const std::vector<std::string> kReports{"2", "3", "4", "GameWin"};
};
struct HaybellEnd : frame_test::HaybellTable, RealLevels<haybell::Step1_Haybell> {
  static constexpr int kResumeMusic = 40;
  // One level fewer than Pannik: winning levels 1 and 2 reports "2" and "3", and winning level 3
  // reports "GameWin".
  static inline const std::vector<std::string> kReports{"2", "3", "GameWin"};
};
// The last level reaches the win screen itself, unreported. Posyla's levels
// are the machinery themselves (no `m`), so its clock, start and panel differ.
struct PosylaEnd : frame_test::PosylaTable, RealLevels<posyla::Step1_Posyla> {
  // Differs from the 40 that activation restores outside a pause, so in the focus tests this game
  // tells the two ways back apart.
  static constexpr int kResumeMusic = 60;
  static inline const std::vector<std::string> kReports{"2", "3", "4"};

  // Level 1 stands still on the home, where its set-up sends it.
  template <class F>
  static void expectStartedOnFrame1(F& f) {
    // This version hides the inherited one, which expects frame 1. The level must still be
    // stopped, only on frame 2.
    EXPECT_EQ(f.game->container->step->currentFrame(), 2);
    EXPECT_FALSE(f.game->container->step->isPlaying());
  }
  // Levels 1 to 3 end through endLevel; the last one through its own panel.
  template <class F>
  static void winLevel(F& f) {
    // The cast picks the way to win: null means one of the levels 1 to 3, and a result means the
    // last level is running.
    auto* last = dynamic_cast<posyla::Step4_Posyla*>(f.game->container->step.get());
    if (!last) {
      f.game->endLevel(1);
      return;
    }
    // The script lets the panel reach its "endLevel" label, within its limit of 20, before tapping
    // the next button. That tap, not a call to endLevel, leads on to the win screen.
    last->ShowLevelUp();
    f.play(
        "until **.@Step4_Posyla.levelUp.label == \"endLevel\" within 20\n"
        "tap **.@Step4_Posyla.levelUp.btnNext\n");
  }
  template <class F>
  static void loseLevelByItself(F& f) {
    // The same trick as in RealLevels: time nearly used up, then enough ticks for the level to end
    // itself.
    auto* first = dynamic_cast<posyla::Step1_Posyla*>(f.game->container->step.get());
    ASSERT_TRUE(first);
    first->m.levelTime = 1;
    first->m.tempTime = 0;
    f.rt_.ticks(30);
  }
  template <class F>
  static void openLevelUp(F& f) {
    auto* first = dynamic_cast<posyla::Step1_Posyla*>(f.game->container->step.get());
    ASSERT_TRUE(first);
    // Starts the level's real ending instead of setting isLevelUp by hand, so the flag has to come
    // from the level itself.
    first->m.finalLaugh();
  }
};

// T is one of the structs above. It names the game's classes for the fixture and, as TypeParam,
// supplies the helpers, so a test body stays the same for each game. The container's type is taken
// from the game's own pointer member.
template <class T>
class EndLevelFrame : public frame_test::GameFrame<T> {
 public:
  using Table = T;
  using Game = typename Table::Game;
  using Container = typename decltype(Game::container)::element_type;
  // "Tutorial" -> "**.@Tutorial_Haybell"
  static std::string at(const char* screen) {
    return std::string("**.@") + screen + "_" + Table::kName;
  }
  // Gives the script name of a sound, for example "sound.Haybell.MUSIC_INGAME1".
  static std::string sound(const char* id) {
    return std::string("sound.") + Table::kName + "." + id;
  }
  // Gives the script name of a class-wide field, for example "state.Haybell.Paused".
  static std::string state(const char* field) {
    return std::string("state.") + Table::kName + "." + field;
  }
};

// The games that pause when the application loses the focus.
template <class Table>
class FocusFrame : public EndLevelFrame<Table> {};

using EndLevelGames = ::testing::Types<PannikEnd, HaybellEnd, PosylaEnd>;
// Each test of the suite runs once per listed type. A further game needs a struct with the same
// constants and helpers before it can join the list.
TYPED_TEST_SUITE(EndLevelFrame, EndLevelGames);
using FocusGames = ::testing::Types<HaybellEnd, PosylaEnd>;
TYPED_TEST_SUITE(FocusFrame, FocusGames);

TYPED_TEST(EndLevelFrame, ALostLevelShowsTheLoseScreenAndPlayAgainStartsOver) {
  using F = TestFixture;
  // The host records what the game reports to it, and the test compares that list at the end.
  auto host = engine::make<frame_test::TrackingHost>();
  this->start(host);
  this->play("tap **.BtnPlay\ntap **.btnStart\n");
  // Level 1 is won first so that the loss happens on level 2. Otherwise the later check that
  // currentLevel is back at 1 would pass without any reset.
  this->game->endLevel(1);  // what a level's win leads to
  this->play("tap **.btnStart\nexpect " + F::state("currentLevel") + " == 2\n");
  this->game->endLevel(0);                                       // what a level's loss leads to
  // currentLevel is already 1 while the lose screen is up, before the play-again button is tapped.
  // That button leads to the welcome, not straight into a level, and the tutorial then opens on
  // frame 1.
  this->play("expect exists " + F::at("YouLose") + "\n" +        //
             "expect not exists " + F::at("Container") + "\n" +  //
             "expect " + F::sound("MUSIC_GAMEOVER") + ".playing == true\n" +  //
             "expect " + F::sound("MUSIC_INGAME2") + ".playing == false\n" +  //
             "expect " + F::state("currentLevel") + " == 1\n" +               //
             "tap " + F::at("YouLose") + ".BtnPlayAgain\n" +                  //
             "expect exists " + F::at("Welcome") + "\n" +                     //
             "tap **.BtnPlay\n" +                                             //
             "expect " + F::at("Tutorial") + ".frame == 1\n" +                //
             "expect " + F::sound("MUSIC_INGAME1") + ".playing == true\n");
  // Exactly two reports: "2" from the win and "GameLose" from the loss. Playing again must add
  // none.
  EXPECT_EQ(host->reports, (std::vector<std::string>{"2", "GameLose"}));
}

TYPED_TEST(EndLevelFrame, EveryLevelWithItsTutorialMusicAndAFreshContainer) {
  using F = TestFixture;
  auto& game = this->game;
  auto host = engine::make<frame_test::TrackingHost>();
  this->start(host);
  this->play("tap " + F::at("Welcome") + ".BtnPlay\n" +                      //
             "expect " + F::at("Tutorial") + ".frame == 1\n" +               //
             "expect " + F::sound("MUSIC_INGAME1") + ".playing == true\n" +  //
             "tap " + F::at("Tutorial") + ".btnStart\n" +                    //
             "expect exists " + F::at("Container") + ".@Step1_" + TypeParam::kName + "\n" +
             "expect not exists " + F::at("Tutorial") + "\n" +  //
             "expect " + F::sound("MUSIC_INGAME1") + ".playing == true\n");
  // The loop covers the wins that lead to another level. With three levels it runs for 2 and 3,
  // and the win of level 3 is played after it.
  const int levels = game->maxLevel;
  for (int next = 2; next <= levels; ++next) {
    // A weak pointer, because a shared one would itself keep the old container alive and make the
    // expired() check below fail.
    std::weak_ptr<typename F::Container> previous = game->container;
    const std::string n = std::to_string(next);
    const std::string music = "MUSIC_INGAME" + n;
    const std::string before = "MUSIC_INGAME" + std::to_string(next - 1);
    TypeParam::winLevel(*this);
    // Winning level 1 must show the tutorial on frame 2 with MUSIC_INGAME2 playing and
    // MUSIC_INGAME1 stopped, and the old container must be gone before the start button builds the
    // next one.
    this->play("expect " + F::state("currentLevel") + " == " + n + "\n" +      //
               "expect " + F::at("Tutorial") + ".frame == " + n + "\n" +       //
               "expect not exists " + F::at("Container") + "\n" +              //
               "expect " + F::sound(music.c_str()) + ".playing == true\n" +    //
               "expect " + F::sound(before.c_str()) + ".playing == false\n" +  //
               "tap " + F::at("Tutorial") + ".btnStart\n" +                    //
               "expect exists " + F::at("Container") + ".@Step" + n + "_" + TypeParam::kName +
               "\n");
    // Checked once the next level is running, so nothing from the change of screens may still hold
    // the old container.
    EXPECT_TRUE(previous.expired()) << "the container of level " << next - 1 << " was kept";
  }
  const std::string last = "MUSIC_INGAME" + std::to_string(levels);
  // No level follows, so this win shows YouWin instead of a tutorial and sets currentLevel back to
  // 1.
  TypeParam::winLevel(*this);
  this->play("expect exists " + F::at("YouWin") + "\n" +                    //
             "expect not exists " + F::at("Container") + "\n" +             //
             "expect " + F::sound("MUSIC_YOUWIN") + ".playing == true\n" +  //
             "expect " + F::sound(last.c_str()) + ".playing == false\n" +   //
             "expect " + F::state("currentLevel") + " == 1\n" +             //
             "tap " + F::at("YouWin") + ".BtnPlayAgain\n" +                 //
             "expect exists " + F::at("Welcome") + "\n" +                   //
             "expect not exists " + F::at("YouWin") + "\n" +                //
             "expect " + F::sound("MUSIC_WELCOME") + ".playing == true\n");
  // Compared as a whole list, so an additional, absent or reordered report fails as well.
  EXPECT_EQ(host->reports, TypeParam::kReports);
}

TYPED_TEST(EndLevelFrame, PauseShowsAStillPictureOverTheLevelWhoseClipsPlayOn) {
  using F = TestFixture;
  using Game = typename F::Game;
  auto& game = this->game;
  this->start();
  this->play("tap **.BtnPlay\ntap **.btnStart\ntick 5\n");
  ASSERT_TRUE(game->container && game->container->step);
  // Put into the level before the pause, so that it is already playing when the picture is taken.
  auto anim = TypeParam::playingClip(*this, "anim");
  ASSERT_TRUE(anim);
  const std::string pauseButton = F::at("Step1") + ".btnPause\n";
  this->play("tap " + pauseButton);
  EXPECT_TRUE(Game::Paused);
  ASSERT_TRUE(this->shown(game->pauseScreen));
  // The last child is drawn on top, so the pause screen covers the level and takes its taps.
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  EXPECT_EQ(this->musicVolume(), 0);
  EXPECT_EQ(this->soundVolume(), 0);
  ASSERT_TRUE(game->pausedBmp);
  // Index 0 puts the picture behind the pause screen's other children, so its play button stays
  // visible above it.
  EXPECT_EQ(game->pauseScreen->getChildAt(0), game->pausedBmp);
  const int withPicture = game->pauseScreen->numChildren();
  // Held until the end of the test. As the old bitmap stays alive, a new one cannot reuse its
  // address, and the last comparison is reliable.
  auto picture = game->pausedBmp->bitmapData();
  // The picture covers the whole 800 by 480 play area.
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 480);
  TypeParam::expectLevelDrawn(*picture);

  // Both values are read after the pause began, so ticks spent on the tap do not count.
  const auto clock = TypeParam::clock(*this);
  const int frame = anim->currentFrame();
  this->rt_.ticks(TypeParam::kClockTicks);
  EXPECT_EQ(TypeParam::clock(*this), clock) << "the level's clock stands still";
  // Only frame numbers are compared: a looping clip whose length divides kClockTicks would be back
  // on the same frame and look stopped.
  EXPECT_NE(anim->currentFrame(), frame) << "the level's clips play on under the picture";

  // A tap on the picture reaches the pause screen, not the level.
  this->play("tapAt 600 300\nexpect " + F::state("Paused") + " == true\n" +  //
             "tap " + F::at("PauseScreen") + ".btnPlay\n" +                  //
             "expect " + F::sound("SOUND_CLICK") + ".playing == true\n");
  EXPECT_FALSE(Game::Paused);
  EXPECT_FALSE(this->shown(game->pauseScreen));
  EXPECT_FALSE(game->pausedBmp);
  // One child fewer than during the pause: the picture is removed from the screen, not just
  // dropped from pausedBmp, so pictures do not pile up over repeated pauses.
  EXPECT_EQ(game->pauseScreen->numChildren(), withPicture - 1)
      << "the picture left the pause screen";
  EXPECT_EQ(this->musicVolume(), TypeParam::kResumeMusic);
  EXPECT_EQ(this->soundVolume(), 100);
  TypeParam::expectClockRunsAgain(*this, clock);

  // The next pause draws a fresh picture.
  this->play("tap " + pauseButton);
  EXPECT_TRUE(game->pausedBmp);
  EXPECT_NE(game->pausedBmp->bitmapData(), picture);
}

TYPED_TEST(EndLevelFrame, ALevelThatEndsItselfIsDiscardedWithEveryClipStopped) {
  using F = TestFixture;
  auto& game = this->game;
  this->start();
  this->play("tap **.BtnPlay\ntap **.btnStart\ntick 3\n");
  // The test keeps the container alive on purpose, so that it can look inside after the game has
  // let go of it. The level is held only weakly, since its release is what is being tested.
  std::shared_ptr<typename F::Container> container = game->container;
  ASSERT_TRUE(container && container->step);
  TypeParam::expectStartedOnFrame1(*this);
  std::weak_ptr<typename F::Container::Step> step = container->step;
  auto anim = TypeParam::playingClip(*this, "anim");
  auto holder = TypeParam::playingClip(*this, "holder");
  this->rt_.tick();
  ASSERT_TRUE(anim && holder);
  auto inner = holder->template child<engine::MovieClip>("inner");
  // All three must hold beforehand; clips that never played would make the later "stopped" checks
  // meaningless.
  ASSERT_TRUE(inner && anim->isPlaying() && inner->isPlaying());

  // The loss comes from inside the level's own tick, so the level is torn down while its code is
  // still running. It has to last until that handler returns, and no longer.
  TypeParam::loseLevelByItself(*this);
  this->play("expect exists " + F::at("YouLose") + "\n");
  EXPECT_FALSE(game->container);
  EXPECT_EQ(container->parent(), nullptr);
  EXPECT_FALSE(container->step);
  EXPECT_EQ(container->numChildren(), 0);
  // A listener left behind would keep calling into a container that no longer has a level.
  for (const char* type : {"mouseDown", "enterFrame", "mouseMove"})
    EXPECT_FALSE(container->hasEventListener(type)) << type;
  EXPECT_TRUE(step.expired()) << "the level was kept after its handler returned";
  EXPECT_FALSE(anim->isPlaying());
  // This clip sits one level deeper, inside the holder, so stopping just the level's direct
  // children would not be enough.
  EXPECT_FALSE(inner->isPlaying());
  EXPECT_EQ(anim->parent(), nullptr);

  // A second teardown finds nothing to do.
  container->removeListeners();
  EXPECT_FALSE(container->step);
}

TYPED_TEST(EndLevelFrame, ResumeLeavesSwitchedOffSoundSilent) {
  using Game = typename TestFixture::Game;
  this->start();
  // Set before play begins and left on. Resuming must respect it: music stays at 0, while sound,
  // which was not switched off, returns to 100.
  Game::musicOff = true;
  this->play("tap **.BtnPlay\ntap **.btnStart\ntap **.btnPause\ntap **.btnPlay\n");
  EXPECT_EQ(this->musicVolume(), 0);
  EXPECT_EQ(this->soundVolume(), 100);
}

TYPED_TEST(EndLevelFrame, APauseDuringTheLevelUpPanelSilencesOnlyUntilTheNextScreen) {
  using Game = typename TestFixture::Game;
  this->start();
  this->play("tap **.BtnPlay\ntap **.btnStart\n");
  Game::isLevelUp = true;  // the level's panel has started
  this->play("tap **.btnPause\n");
  // With isLevelUp set, the pause button shows no pause screen and takes no picture, yet it still
  // silences both channels. There is then no play button to bring the volumes back, so the next
  // screen has to.
  EXPECT_FALSE(this->shown(this->game->pauseScreen));
  EXPECT_FALSE(this->game->pausedBmp);
  EXPECT_EQ(this->musicVolume(), 0);
  EXPECT_EQ(this->soundVolume(), 0);
  Game::Paused = false;  // what the panel's level does before its next button acts
  // Going on to the tutorial restores the volumes, without any resume in between.
  this->game->endLevel(1);
  this->play("expect exists " + TestFixture::at("Tutorial") + "\n");
  EXPECT_EQ(this->musicVolume(), TypeParam::kResumeMusic);
  EXPECT_EQ(this->soundVolume(), 100);
}

TYPED_TEST(EndLevelFrame, AContainerForALevelOutsideTheTableHoldsNoLevel) {
  using Game = typename TestFixture::Game;
  using Container = typename TestFixture::Container;
  this->start();
  // The two numbers just outside the valid range of 1 to maxLevel.
  for (int levelNumber : {0, this->game->maxLevel + 1}) {
    // init() takes no argument, so the level number reaches the container through this class-wide
    // field and has to be set before the container is made.
    Game::currentLevel = levelNumber;
    auto container = this->game->domain()->template create<Container>(std::string("Container_") +
                                                                      TypeParam::kName);
    ASSERT_TRUE(container);
    container->init();
    EXPECT_FALSE(container->step) << levelNumber;
    EXPECT_EQ(container->numChildren(), 0);
    // The listeners are attached even without a level, so their handlers must cope with an empty
    // step.
    EXPECT_TRUE(container->hasEventListener("mouseDown"));
    EXPECT_TRUE(container->hasEventListener("enterFrame"));
    // On the stage the tick runs the enterFrame handler with no level behind it. The step passes
    // if nothing crashes.
    this->rt_.stage().addChild(container);
    this->rt_.tick();
    container->removeListeners();
    container->removeFromParent();
  }
}

TYPED_TEST(FocusFrame, DeactivationOutsideALevelOnlySilencesUntilActivation) {
  this->start();
  this->rt_.deactivate();
  EXPECT_FALSE(this->shown(this->game->pauseScreen));
  EXPECT_EQ(this->musicVolume(), 0);
  EXPECT_EQ(this->soundVolume(), 0);
  // The device may go to sleep while the application is inactive; activation asks for it to be
  // kept awake again.
  EXPECT_FALSE(this->services_->appControl().keepAwake());
  this->rt_.activate();
  EXPECT_TRUE(this->services_->appControl().keepAwake());
  // A fixed 40 for both games, not kResumeMusic: coming back from the background and leaving a
  // pause set the music separately.
  EXPECT_EQ(this->musicVolume(), 40);
  EXPECT_EQ(this->soundVolume(), 100);

  // With the level-up panel open there is no pause screen either.
  this->play("tap **.BtnPlay\ntap **.btnStart\n");
  // Haybell only sets the flag here, while Posyla starts its real ending. Both must keep the pause
  // screen away.
  TypeParam::openLevelUp(*this);
  this->play("deactivate\nexpect not exists " + TestFixture::at("PauseScreen") + "\n");
  EXPECT_EQ(this->musicVolume(), 0);
  this->rt_.activate();
  EXPECT_EQ(this->musicVolume(), 40);
  EXPECT_EQ(this->soundVolume(), 100);
}

TYPED_TEST(FocusFrame, DeactivationPausesTheLevelAndActivationKeepsItPaused) {
  using Game = typename TestFixture::Game;
  auto& game = this->game;
  this->start();
  this->play("tap **.BtnPlay\ntap **.btnStart\ndeactivate\n" + std::string("expect exists ") +
             TestFixture::at("PauseScreen") + "\n" + "expect " + TestFixture::state("Paused") +
             " == true\n");
  EXPECT_FALSE(this->rt_.pointer().cursorVisible()) << "the big hand stands in for the pointer";
  auto picture = game->pausedBmp;
  this->rt_.deactivate();  // a second time: raised again, drawn again, one picture
  // The same picture object is kept over both deactivations. A new one is made only for a pause
  // that follows a resume.
  EXPECT_EQ(game->pausedBmp, picture);
  EXPECT_EQ(game->pauseScreen->getChildAt(0), picture);
  EXPECT_EQ(game->getChildIndex(game->pauseScreen.get()), game->numChildren() - 1);
  this->rt_.activate();
  EXPECT_TRUE(this->services_->appControl().keepAwake());
  // Activation brings back keepAwake but leaves the pause and the silence alone. Only the play
  // button ends them, and the music then goes to kResumeMusic.
  EXPECT_TRUE(Game::Paused);
  EXPECT_EQ(this->musicVolume(), 0);
  EXPECT_EQ(this->soundVolume(), 0);
  this->play("tap " + TestFixture::at("PauseScreen") + ".btnPlay\nexpect " +
             TestFixture::state("Paused") + " == false\n");
  EXPECT_EQ(this->musicVolume(), TypeParam::kResumeMusic);
}

}  // namespace
