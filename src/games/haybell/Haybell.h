#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/events/MouseEvent.h"
#include "games/common/frame/PauseOverSnapshot.h"
#include "games/haybell/sound/SoundController_Haybell.h"

namespace haybell {

class Welcome_Haybell;
class Instruction_Haybell;
class CreditScreen_Haybell;
class Tutorial_Haybell;
class YouWin_Haybell;
class YouLose_Haybell;
class PauseScreen_Haybell;
class Container_Haybell;

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields below), and owns the screens, the level container and the
// pause screen.
class Haybell : public engine::MovieClip {
 public:
  // --- class-wide game state ---
  static inline std::shared_ptr<SoundController_Haybell> soundController;
  static inline int currentLevel = 1;
  static inline bool Paused = false;
  static inline double star = 0;
  static inline int starCount = 0;
  static inline bool musicOff = false;
  static inline bool soundOff = false;
  static inline bool isLevelUp = false;
  static inline std::shared_ptr<engine::MovieClip> mcExt;
  static inline bool pauseFlag = false;
  static inline double totalScore = 0, levelScore = 0, bonusScore = 0;
  static inline double totalScore1 = 0, totalScore2 = 0, totalScore3 = 0;
  static inline double levelScore1 = 0, levelScore2 = 0, levelScore3 = 0;
  static inline double bonusScore1 = 0, bonusScore2 = 0, bonusScore3 = 0;

  // Puts every class-wide field back to its initial value (the sound
  // controller is dropped). For tests and a fresh run in the same process.
  static void resetState();
  // Makes the class-wide fields readable by scripts as "Haybell.<field>".
  static void registerState();

  // --- fields of the object ---
  std::shared_ptr<Welcome_Haybell> welcome;
  std::shared_ptr<Instruction_Haybell> instruction;
  std::shared_ptr<CreditScreen_Haybell> creditScreen;
  std::shared_ptr<Tutorial_Haybell> tutorial;
  std::shared_ptr<YouWin_Haybell> youWin;
  std::shared_ptr<YouLose_Haybell> youLose;
  std::shared_ptr<Container_Haybell> container;
  int maxLevel = 3;
  std::shared_ptr<PauseScreen_Haybell> pauseScreen;
  std::shared_ptr<engine::Bitmap> pausedBmp;
  bool goingToClose = false;
  std::shared_ptr<engine::SimpleButton> backBt;

  Haybell();
  ~Haybell() override;

  // --- start-up ---
  void Main();
  void initialise();
  void setPortal(const std::string& code = "GP");
  void setOSDefinitions(const std::string& os);
  void closeGame();
  void addMoreGames();
  void mainSiteURL();
  void playMoreGames();
  void siteURL();

  // --- screen flow ---
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void createTutorial();
  void createYouWin();
  void createYouLose();
  void playTransition(int n);
  void clearGraphics();

  // --- level progression and level music ---
  void startGame();
  void startLevel();
  void endLevel(int n);
  void decideSound();
  void resetScore();

  // --- pause, resume and activation ---
  void pauseGame();
  void unpauseGame();

  bool pauseScreenShown() const;

 protected:
  // The application's activate and deactivate handlers.
  void handleActive(engine::Event& e);
  void handleDeactive(engine::Event& e);

 private:
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);

  // Screen bookkeeping shared by the transitions.
  void showAtBack(const std::shared_ptr<engine::DisplayObject>& screen);
  void takeOff(const std::shared_ptr<engine::DisplayObject>& screen);
  void removeWelcome();
  void removeInstruction();
  void removeCreditScreen();
  void removeTutorial();
  void removeYouWin();
  void removeYouLose();
  // The container's listeners and level go, then the container itself.
  void removeContainer();
  // The runtime would collect the torn-down level's memory here; shared
  // ownership has already released it, so there is nothing to ask for.
  void requestMemoryCollection() {}

  void dropSnapshot();
  // A pause asked for while a level-up panel is open silences the sound
  // without a pause screen; the next screen or level gives it back.
  void restoreSilencedSound();
  bool silencedWithoutPause_ = false;
  common::frame::PauseOverSnapshot<Haybell> pausing();
};

}  // namespace haybell
