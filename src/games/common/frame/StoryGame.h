#pragma once

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"
#include "games/common/frame/DocumentClass.h"
#include "games/common/frame/ScreenClasses.h"

namespace common::frame {

namespace story_detail {
// "Welcome" -> "Welcome_Zorbo": the class a screen is created as.
inline std::string className(const char* screen, const char* game) {
  return std::string(screen) + "_" + game;
}
}  // namespace story_detail

// The document class of the story games: levels played one into the next
// with a clock and a bar, a settings panel over the welcome, a pause screen
// over a still picture of the level that can also lead home, and the
// class-wide flags the levels share ("levelup", "isReplayCalled", ...).
//
// `Game` is the game's document class, derived from this. `Traits`:
//   kGameName          "Zorbo": the state's names for scripts and the class
//                      names "Welcome_<Game>", "Container_<Game>"...
//   the classes        (deriving from ScreenClasses names them all), and
//                      SettingScreen
//   kMaxLevel          the last level number
//   kScoreLevels       how many per-level score fields the game has
//   kClipped           whether the game is clipped to the 800 x 480 stage
//   kFollowsFocus      whether the application losing focus pauses the game
//   kLevelUpBlocksPause  whether an open level-up panel refuses the pause screen
//   kInstructionState, kCreditState  the GameState of those screens (nullptr: unchanged)
//   kWinMusic, kLoseMusic  the music of the result screens
//   kTutorialTransition    the transition that shows a level's intro
//
// The game declares its own flow (the numbered transitions and what differs
// in them): playTransition(n), clearGraphics1(), startGame() and
// playLevelSound() (the sound of a replayed level). Hooks it may declare in
// place of the empty ones below:
//   onMain()          start-up, just before the welcome
//   beforeWelcome()   first thing of every welcome
//   levelShown()      after a level's container is shown
//   tutorialSound()   the sound a level's intro starts (by default playLevelSound())
//   afterResume()     after the pause screen went and the volumes came back
//   leavingWinScreen(), leavingLoseScreen()  before clearGraphics takes one off
//   preparingWinScreen()   the built win screen before its transition (it
//                          starts it, or transition 6 does)
//   preparingLoseScreen()  the built lose screen before it starts
//   static StateFields gameFields()  its own class-wide fields
//
// The member functions are defined in StoryGameImpl.h, which only the game's
// own instantiation file includes.
template <class Game, class Traits>
class StoryGame : public engine::MovieClip,
                  public DocumentClass<Game, Traits, Traits::kScoreLevels> {
  using Document = DocumentClass<Game, Traits, Traits::kScoreLevels>;
  using typename Document::State;

 public:
  using Document::kGameName;
  using typename Document::SC;

  // ---- Class-wide flags the story's levels share ----
  static inline bool levelup = false;
  static inline bool babyHappy = false;
  static inline bool startPause = true;
  static inline bool clickLevelup = false;
  static inline bool isReplayCalled = false;
  static inline bool pauseHome = false;
  static inline bool isPause = false;
  static inline int finalScore = 0;
  static inline int currentTime = 0;
  static inline int currentBarFrame = 0;
  static inline int currentScore = 0;
  static inline std::string GameState = "menu";

  static StateFields ownFields();
  static StateFields gameFields() { return {}; }
  // Every class-wide field back to its initial value, the portal forgotten.
  static void resetState();

  // ---- Fields of the object ----
  std::shared_ptr<typename Traits::SettingScreen> setting;
  std::shared_ptr<engine::Sprite> backBt;

  StoryGame();
  ~StoryGame() override;

  // ---- Start-up ----
  void Main();
  void initialise();

  // ---- Screen flow ----
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void removeCreditScreen();
  void createSetting();
  void removeSettingScreen();
  // Takes off what is shown, first of: the level (every sound stopped), the
  // welcome, the lose screen, the win screen, the tutorial.
  void clearGraphics();
  void createTutorial();
  void createYouWin();
  void createYouLose();

  // ---- Level progression ----
  void startLevel();
  void nextLevel();
  // The scores of a new run: the final score and every level's total, points
  // and bonus back to 0, with the rating.
  void resetScore();

  // ---- Pause ----
  void pauseGame();
  void unpauseGame();
  // Kept for a host that wants the game to follow the application's focus.
  void handleDeactive(engine::Event& e);

  // ---- hooks (see above) ----
  void onMain() {}
  void beforeWelcome() {}
  void levelShown() {}
  void tutorialSound() { static_cast<Game&>(*this).playLevelSound(); }
  void afterResume() {}
  void leavingWinScreen() {}
  void leavingLoseScreen() {}
  void preparingWinScreen() {}
  void preparingLoseScreen() {}

 protected:
  // Builds a screen into its field on first need.
  template <class T>
  void build(std::shared_ptr<T>& field, const char* screen) {
    if (!field && domain())
      field = domain()->template create<T>(story_detail::className(screen, kGameName));
  }
  using FrameScreens<Game, Traits>::isShown;
  using FrameScreens<Game, Traits>::removeScreen;
  using FrameScreens<Game, Traits>::showAtBack;
  using FrameScreens<Game, Traits>::showAtFront;

  // The level's screen at the back; the welcome, the intro and the credits go.
  void showLevelScreen() {
    showAtBack(this->container);
    removeScreen(this->welcome);
    removeScreen(this->tutorial);
    removeScreen(this->creditScreen);
  }
  // Builds a fresh container for `currentLevel` and calls its init.
  void buildContainer();
  // Stops every sound, discards the level and drops the container.
  void tearDownContainer();
  // Takes the container off without the sound stops (used by transitions).
  void dropContainer(bool stopEffects);
  // Gives the sound back after a pause that could put up no pause screen.
  void restoreSilencedSound();

  bool silencedWithoutPauseScreen_ = false;

 private:
  Game& game() { return static_cast<Game&>(*this); }
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);
};

}  // namespace common::frame
