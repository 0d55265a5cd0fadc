#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/SimpleButton.h"
#include "engine/events/MouseEvent.h"
#include "games/common/frame/DocumentClass.h"
#include "games/common/frame/ScreenClasses.h"
#include "games/crumpla/screens/URLHandler.h"
#include "games/crumpla/sound/SoundController_Crumpla.h"

namespace crumpla {

class Welcome_Crumpla;
class Instruction_Crumpla;
class CreditScreen_Crumpla;
class Tutorial_Crumpla;
class YouWin_Crumpla;
class YouLose_Crumpla;
class PauseScreen_Crumpla;
class Container_Crumpla;

// The game's table for the shared frame pieces it uses.
struct CrumplaFrame
    : common::frame::ScreenClasses<SoundController_Crumpla, URLHandler, Welcome_Crumpla,
                                   Instruction_Crumpla, CreditScreen_Crumpla, Tutorial_Crumpla,
                                   YouWin_Crumpla, YouLose_Crumpla, Container_Crumpla,
                                   PauseScreen_Crumpla> {
  static constexpr const char* kGameName = "Crumpla";
  static constexpr int kMaxLevel = 4;
};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields below), and owns the screens, the level container and the
// pause screen. The standalone build derives from it and starts differently.
class Crumpla
    : public engine::MovieClip,
      public common::frame::DocumentClass<Crumpla, CrumplaFrame, CrumplaFrame::kMaxLevel> {
 public:
  // --- class-wide game state beyond the shared fields ---
  static inline bool levelup = false;
  static inline bool babyHappy = false;
  static inline bool startPause = true;
  static inline int finalScore = 0;
  static inline int currentTime = 0;
  static inline int currentBarFrame = 0;
  static inline int currentScore = 0;
  static common::frame::StateFields ownFields();

  // --- fields of the object ---
  std::shared_ptr<engine::SimpleButton> backBt;
  bool pauseFlag = false;

  Crumpla();
  ~Crumpla() override;

  // --- start-up ---
  void Main();
  void initialise();
  // Passes the code to the link handler; the standalone build uses its own.
  virtual void setPortal(const std::string& code = "GP");

  // --- screen flow ---
  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  void createTutorial();
  void createYouWin();
  void createYouLose();
  void playTransition(int n);
  void clearGraphics();
  void clearGraphics1();

  // --- level progression and level music ---
  void startGame();
  void startLevel();
  void nextLevel();
  void endLevel(int n);
  void resetScore();

  // --- pause, resume and activation ---
  void pauseGame();
  void unpauseGame();

  bool pauseScreenShown() const;

 protected:
  // The standalone build's constructor: no added-to-stage start-up, no back button.
  struct NoStageStart {};
  explicit Crumpla(NoStageStart);

  void handleActive(engine::Event& e);
  void handleDeactive(engine::Event& e);

 private:
  void addStageHandler(engine::Event& e);
  void backHandler(engine::MouseEvent& e);
  void setOSDefinitions(const std::string& os);

  // Takes a shown welcome off for another screen: its baby animation rewinds
  // and its laugh stops first.
  void removeWelcomeForScreen();

  void playLevelMusic();
  void dropSnapshot();
  // A pause that put up no pause screen (no level, or a level-up panel open)
  // silences the game; the next screen or level gives the sound back, so the
  // game cannot stay mute when no activation follows.
  void restoreSilencedSound();
  bool silencedWithoutPause_ = false;
};

}  // namespace crumpla
