#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"

namespace whiskit {

class SoundController_Whiskit;
class Container_Whiskit;
class Welcome_Whiskit;
class Instruction_Whiskit;
class CreditScreen_Whiskit;
class SettingScreen_Whiskit;
class Tutorial_Whiskit;
class YouWin_Whiskit;
class YouLose_Whiskit;
class PauseScreen_Whiskit;

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields below), and owns the screens, the level container and the
// pause screen. Screens reach it as their parent, levels as their parent's parent.
class Whiskit : public engine::MovieClip {
 public:
  Whiskit();
  ~Whiskit() override;

  // ---- Class-wide game state (initial values as at the start of a run) ----
  static inline std::shared_ptr<SoundController_Whiskit> soundController;
  static inline int currentLevel = 1;
  static inline bool Paused = false;
  static inline double star = 0;
  static inline int starCount = 0;
  static inline bool musicOff = false;
  static inline bool soundOff = false;
  static inline bool isLevelUp = false;
  static inline std::shared_ptr<engine::MovieClip> mcExt;
  static inline double totalScore = 0, levelScore = 0, bonusScore = 0;
  static inline double totalScore1 = 0, totalScore2 = 0, totalScore3 = 0, totalScore4 = 0,
                       totalScore5 = 0;
  static inline double levelScore1 = 0, levelScore2 = 0, levelScore3 = 0, levelScore4 = 0,
                       levelScore5 = 0;
  static inline double bonusScore1 = 0, bonusScore2 = 0, bonusScore3 = 0, bonusScore4 = 0,
                       bonusScore5 = 0;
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

  // Puts every class-wide field back to its initial value (tests, fresh runs).
  static void resetState();

  // ---- Fields of the object ----
  int maxLevel = 5;
  bool goingToClose = false;
  bool pauseFlag = false;
  std::shared_ptr<Welcome_Whiskit> welcome;
  std::shared_ptr<Instruction_Whiskit> instruction;
  std::shared_ptr<CreditScreen_Whiskit> creditScreen;
  std::shared_ptr<SettingScreen_Whiskit> setting;
  std::shared_ptr<Tutorial_Whiskit> tutorial;
  std::shared_ptr<YouWin_Whiskit> youWin;
  std::shared_ptr<YouLose_Whiskit> youLose;
  std::shared_ptr<Container_Whiskit> container;
  std::shared_ptr<PauseScreen_Whiskit> pauseScreen;
  std::shared_ptr<engine::Bitmap> pausedBmp;
  std::shared_ptr<engine::Sprite> backBt;

  // ---- Start-up ----
  void Main();
  void initialise();
  void setPortal(const std::string& code = "GP");
  void setOSDefinitions(const std::string& os);
  // Ends the application at once.
  void closeGame();

  // ---- Screen flow ----
  void createWelcome();
  void createInstruction();
  void removeInstructionScreen();
  void createCreditScreen();
  void removeCreditScreen();
  void createSetting();
  void removeSettingScreen();
  void createTutorial();
  void createYouWin();
  void createYouLose();
  void playTransition(int n);
  void clearGraphics();
  void clearGraphics1();

  // ---- Level progression ----
  void startGame();
  void startLevel();
  void nextLevel();
  void resetScore();
  void resetAll();

  // ---- Pause and application activation ----
  void pauseGame();
  void unpauseGame();

 protected:
  void handleDeactive(engine::Event& e);
  void handleActive(engine::Event& e);

 private:
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);
  void registerState();

  // The music of a level's intro (and of a replayed level).
  void playLevelMusic();
  void buildContainer();
  // Stops every sound, discards the level and drops the container.
  void tearDownContainer();
  // Takes the container off without the sound stops (used by transitions).
  void dropContainer(bool stopEffects);
  // Sends the result screens' clips back to their frame 1.
  void rewindWinScreen();
  void rewindLoseScreen(bool innerClipToo);
  // Takes the pause screen and its picture away; music and effects back to 80.
  void clearPauseScreen();
  // Gives the sound back after a pause that could put up no pause screen.
  void restoreSilencedSound();

  template <class T>
  void removeScreen(std::shared_ptr<T>& screen);
  void showAtBack(const std::shared_ptr<engine::DisplayObject>& screen);
  void showAtFront(const std::shared_ptr<engine::DisplayObject>& screen);
  bool isShown(const engine::DisplayObject* screen) const;

  bool silencedWithoutPauseScreen_ = false;
};

// Takes a screen off the display when it is shown and always empties its
// field; the object lives on while a handler of its own still runs.
template <class T>
void Whiskit::removeScreen(std::shared_ptr<T>& screen) {
  if (screen && isShown(screen.get())) removeChild(screen.get());
  screen.reset();
}

}  // namespace whiskit
