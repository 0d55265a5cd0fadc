#pragma once

#include <memory>
#include <string>

#include "games/common/frame/StoryGame.h"
#include "games/zorbo/URLHandler.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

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

// The game's table for its frame.
struct ZorboFrame
    : common::frame::ScreenClasses<
          SoundController_Zorbo, URLHandler, Welcome_Zorbo, Instruction_Zorbo, CreditScreen_Zorbo,
          Tutorial_Zorbo, YouWin_Zorbo, YouLose_Zorbo, Container_Zorbo, PauseScreen_Zorbo> {
  using SettingScreen = SettingScreen_Zorbo;
  static constexpr const char* kGameName = "Zorbo";
  static constexpr int kMaxLevel = 15;
  static constexpr int kScoreLevels = 4;
  static constexpr bool kClipped = true;
  // It keeps the hooks for a host that wants it, but registers none itself.
  static constexpr bool kFollowsFocus = false;
  static constexpr bool kLevelUpBlocksPause = false;
  static constexpr const char* kInstructionState = nullptr;
  static constexpr const char* kCreditState = "setting";
  static constexpr int kTutorialTransition = 8;
  static constexpr int kWinMusic = SoundController_Zorbo::MUSIC_WIN;
  static constexpr int kLoseMusic = SoundController_Zorbo::MUSIC_LOSE;
};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields), and owns the screens, the level container and the
// pause screen. Screens reach it as their parent, levels as their parent's parent.
class Zorbo : public common::frame::StoryGame<Zorbo, ZorboFrame> {
 public:
  // ---- The story's own class-wide state: chapters, scenes and the TV ----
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
  static common::frame::StateFields gameFields();

  std::shared_ptr<Selection_Zorbo> levelSelectionScreen;

  void addMoreGames();
  void mainSiteURL();

  // ---- Screen flow ----
  void levelSelection();
  void playTransition(int n);
  void clearGraphics1();

  // ---- Level progression ----
  void startGame();
  void callLevel6();
  void callLevel7();

  // Kept for a host that wants the game to follow the application's focus.
  void handleActive(engine::Event& e);

  // ---- the frame's hooks ----
  // A new welcome starts the story from its first chapter and scene.
  void beforeWelcome();
  // Level sound of `currentLevel`: a background effect and/or music.
  // `honourTV1`: level 1's music only while the TV does not hold it low.
  void playLevelSound(bool honourTV1);
  void playLevelSound() { playLevelSound(false); }
  // A chapter's intro restarts its sound from the beginning.
  void tutorialSound();
  // The TV's tracks stay low while it is on.
  void afterResume();
};

}  // namespace zorbo
