#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/events/MouseEvent.h"

namespace zorbo {

class SoundController_Zorbo;
class Container_Zorbo;
class Welcome_Zorbo;
class Instruction_Zorbo;
class CreditScreen_Zorbo;
class SettingScreen_Zorbo;
class Tutorial_Zorbo;
class Selection_Zorbo;
class YouWin_Zorbo;
class YouLose_Zorbo;
class PauseScreen_Zorbo;

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields below), and owns the screens, the level container and the
// pause screen. Screens reach it as their parent, levels as their parent's parent.
class Zorbo : public engine::MovieClip {
 public:
  Zorbo();
  ~Zorbo() override;

  // ---- Class-wide game state (initial values as at the start of a run) ----
  static inline std::shared_ptr<SoundController_Zorbo> soundController;
  static inline int currentLevel = 1;
  static inline bool Paused = false;
  static inline double star = 0;
  static inline int starCount = 0;
  static inline bool musicOff = false;
  static inline bool soundOff = false;
  static inline bool isLevelUp = false;
  static inline std::shared_ptr<engine::MovieClip> mcExt;
  static inline double totalScore = 0, levelScore = 0, bonusScore = 0;
  static inline double totalScore1 = 0, totalScore2 = 0, totalScore3 = 0, totalScore4 = 0;
  static inline double levelScore1 = 0, levelScore2 = 0, levelScore3 = 0, levelScore4 = 0;
  static inline double bonusScore1 = 0, bonusScore2 = 0, bonusScore3 = 0, bonusScore4 = 0;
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
  static inline int commonGameScore = 0;
  static inline int commonBar = 1;
  static inline int commonTime = 0;
  static inline int currentStep1Level = 1, currentStep3Level = 1, currentStep4Level = 1;
  static inline int currentStep5Level = 1, currentStep6Level = 1, currentStep7Level = 1;
  static inline int currentBedroomLevel = 3;
  static inline bool isTV = false;
  static inline bool isTV1 = false;
  static inline std::string currentLevelStart = "step1";
  static inline bool startLevel1 = true, startLevel2 = false, startLevel3 = false,
                     startLevel4 = false;
  static inline bool startMiniLevel1 = false, startMiniLevel2 = false, startMiniLevel3 = false,
                     startMiniLevel4 = false;
  static inline std::string GameState = "menu";

  // Puts every class-wide field back to its initial value (tests, fresh runs).
  static void resetState();

  // ---- Fields of the object ----
  int maxLevel = 15;
  bool goingToClose = false;
  std::shared_ptr<Welcome_Zorbo> welcome;
  std::shared_ptr<Instruction_Zorbo> instruction;
  std::shared_ptr<CreditScreen_Zorbo> creditScreen;
  std::shared_ptr<SettingScreen_Zorbo> setting;
  std::shared_ptr<Tutorial_Zorbo> tutorial;
  std::shared_ptr<Selection_Zorbo> levelSelectionScreen;
  std::shared_ptr<YouWin_Zorbo> youWin;
  std::shared_ptr<YouLose_Zorbo> youLose;
  std::shared_ptr<Container_Zorbo> container;
  std::shared_ptr<PauseScreen_Zorbo> pauseScreen;
  std::shared_ptr<engine::Bitmap> pausedBmp;
  std::shared_ptr<engine::Sprite> backBt;

  // ---- Start-up ----
  void Main();
  void initialise();
  void setPortal(const std::string& code = "GP");
  void setOSDefinitions(const std::string& os);
  // Ends the application, as the close buttons expect.
  void closeGame();
  void addMoreGames();
  void mainSiteURL();

  // ---- Screen flow ----
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void createSetting();
  void removeSettingScreen();
  void removeCreditScreen();
  void createTutorial();
  void levelSelection();
  void createYouWin();
  void createYouLose();
  void playTransition(int n);
  void clearGraphics();
  void clearGraphics1();

  // ---- Level progression ----
  void startGame();
  void startLevel();
  void nextLevel();
  void callLevel6();
  void callLevel7();
  void resetScore();
  void resetAll();

  // ---- Pause ----
  void pauseGame();
  void unpauseGame();
  // Kept for a host that wants the game to follow the application's focus;
  // the game itself does not register them.
  void handleDeactive(engine::Event& e);
  void handleActive(engine::Event& e);

 private:
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);
  void registerState();

  // Level sound of `currentLevel`: a background effect and/or music.
  // `honourTV1`: level 1's music only while the TV does not hold it low.
  void playLevelSound(bool honourTV1);
  // Builds a fresh container for `currentLevel` and calls its init.
  void buildContainer();
  // Stops every sound, discards the level and drops the container.
  void tearDownContainer();
  // Takes the container off without the sound stops (used by transitions).
  void dropContainer(bool stopEffects);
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
void Zorbo::removeScreen(std::shared_ptr<T>& screen) {
  if (screen && isShown(screen.get())) removeChild(screen.get());
  screen.reset();
}

}  // namespace zorbo
