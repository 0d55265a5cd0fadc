#pragma once

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"
#include "games/common/frame/FrameState.h"
#include "games/common/frame/LevelScores.h"

namespace common::frame {

namespace story_detail {
// "Welcome" -> "Welcome_Zorbo": the class a screen is created as.
inline std::string className(const char* screen, const char* game) {
  return std::string(screen) + "_" + game;
}
}  // namespace story_detail

// The classes a story game's Traits name, in one list.
template <class SoundControllerT, class URLHandlerT, class WelcomeT, class InstructionT,
          class CreditScreenT, class SettingScreenT, class TutorialT, class YouWinT, class YouLoseT,
          class ContainerT, class PauseScreenT>
struct StoryClasses {
  using SoundController = SoundControllerT;
  using URLHandler = URLHandlerT;
  using Welcome = WelcomeT;
  using Instruction = InstructionT;
  using CreditScreen = CreditScreenT;
  using SettingScreen = SettingScreenT;
  using Tutorial = TutorialT;
  using YouWin = YouWinT;
  using YouLose = YouLoseT;
  using Container = ContainerT;
  using PauseScreen = PauseScreenT;
};

// The document class of the story games: levels played one into the next
// with a clock and a bar, a settings panel over the welcome, a pause screen
// over a still picture of the level that can also lead home, and the
// class-wide flags the levels share ("levelup", "isReplayCalled", ...).
//
// `Game` is the game's document class, derived from this. `Traits`:
//   kGameName          "Zorbo": the state's names for scripts and the class
//                      names "Welcome_<Game>", "Container_<Game>"...
//   the classes        (deriving from StoryClasses names them all)
//   kMaxLevel          the last level number
//   kScoreLevels       how many per-level score fields the game has
//   kClipped           whether the game is clipped to the 800 x 480 stage
//   kFollowsFocus      whether the application losing focus pauses the game
//   kLevelUpBlocksPause  whether an open level-up panel refuses the pause screen
//   kInstructionState, kCreditState  the GameState of those screens (nullptr: unchanged)
//
// The game declares its own flow (the numbered transitions and what differs
// in them): playTransition(n), clearGraphics(), clearGraphics1(),
// createTutorial(), createYouWin(), createYouLose(), startGame() and
// playLevelSound() (the sound of a replayed level). Hooks it may declare in
// place of the empty ones below:
//   onMain()          start-up, just before the welcome
//   beforeWelcome()   first thing of every welcome
//   levelShown()      after a level's container is shown
//   afterResume()     after the pause screen went and the volumes came back
//   static StateFields gameFields()  its own class-wide fields
//
// The member functions are defined in StoryGameImpl.h, which only the game's
// own instantiation file includes.
template <class Game, class Traits>
class StoryGame : public engine::MovieClip,
                  public FrameState<Game, typename Traits::SoundController>,
                  public LevelScores<Game, Traits::kScoreLevels> {
  using State = FrameState<Game, typename Traits::SoundController>;

 public:
  using SC = typename Traits::SoundController;
  static constexpr const char* kGameName = Traits::kGameName;

  using State::bonusScore;
  using State::currentLevel;
  using State::isLevelUp;
  using State::levelScore;
  using State::musicOff;
  using State::Paused;
  using State::soundController;
  using State::soundOff;
  using State::star;
  using State::starCount;
  using State::totalScore;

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
  int maxLevel = Traits::kMaxLevel;
  bool goingToClose = false;
  std::shared_ptr<typename Traits::Welcome> welcome;
  std::shared_ptr<typename Traits::Instruction> instruction;
  std::shared_ptr<typename Traits::CreditScreen> creditScreen;
  std::shared_ptr<typename Traits::SettingScreen> setting;
  std::shared_ptr<typename Traits::Tutorial> tutorial;
  std::shared_ptr<typename Traits::YouWin> youWin;
  std::shared_ptr<typename Traits::YouLose> youLose;
  std::shared_ptr<typename Traits::Container> container;
  std::shared_ptr<typename Traits::PauseScreen> pauseScreen;
  std::shared_ptr<engine::Bitmap> pausedBmp;
  std::shared_ptr<engine::Sprite> backBt;

  StoryGame();
  ~StoryGame() override;

  // ---- Start-up ----
  void Main();
  void initialise();
  void setPortal(const std::string& code = "GP");
  void setOSDefinitions(const std::string& os);
  // Ends the application; the close buttons set goingToClose first, and
  // ending here means goingToClose can never block a later pause.
  void closeGame();

  // ---- Screen flow ----
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void removeCreditScreen();
  void createSetting();
  void removeSettingScreen();

  // ---- Level progression ----
  void startLevel();
  void nextLevel();
  // The scores of a new run; level and bonus scores stay.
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
  void afterResume() {}

 protected:
  // Builds a screen into its field on first need.
  template <class T>
  void build(std::shared_ptr<T>& field, const char* screen) {
    if (!field && domain())
      field = domain()->template create<T>(story_detail::className(screen, kGameName));
  }
  // Takes a screen off the display when it is shown and always empties its
  // field; the object lives on while a handler of its own still runs.
  template <class T>
  void removeScreen(std::shared_ptr<T>& screen) {
    if (screen && isShown(screen.get())) removeChild(screen.get());
    screen.reset();
  }
  void showAtBack(const std::shared_ptr<engine::DisplayObject>& screen);
  void showAtFront(const std::shared_ptr<engine::DisplayObject>& screen);
  bool isShown(const engine::DisplayObject* screen) const;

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
