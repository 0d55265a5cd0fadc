#pragma once

#include <memory>
#include <string>

#include "games/common/frame/StoryGame.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

class Container_Whiskit;
class Welcome_Whiskit;
class Instruction_Whiskit;
class CreditScreen_Whiskit;
class SettingScreen_Whiskit;
class Tutorial_Whiskit;
class YouWin_Whiskit;
class YouLose_Whiskit;
class PauseScreen_Whiskit;

// The game's table for its frame.
struct WhiskitFrame
    : common::frame::ScreenClasses<SoundController_Whiskit, URLHandler, Welcome_Whiskit,
                                   Instruction_Whiskit, CreditScreen_Whiskit, Tutorial_Whiskit,
                                   YouWin_Whiskit, YouLose_Whiskit, Container_Whiskit,
                                   PauseScreen_Whiskit> {
  using SettingScreen = SettingScreen_Whiskit;
  static constexpr const char* kGameName = "Whiskit";
  static constexpr int kMaxLevel = 5;
  static constexpr int kScoreLevels = 5;
  // This game is never clipped to the design rectangle.
  static constexpr bool kClipped = false;
  static constexpr bool kFollowsFocus = true;
  static constexpr bool kLevelUpBlocksPause = true;
  static constexpr const char* kInstructionState = "inst";
  static constexpr const char* kCreditState = "credit";
  static constexpr int kTutorialTransition = 4;
  static constexpr int kWinMusic = SoundController_Whiskit::MUSIC_YOUWIN;
  static constexpr int kLoseMusic = SoundController_Whiskit::MUSIC_GAMEOVER;
};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields), and owns the screens, the level container and the
// pause screen. Screens reach it as their parent, levels as their parent's parent.
class Whiskit : public common::frame::StoryGame<Whiskit, WhiskitFrame> {
 public:
  bool pauseFlag = false;

  // ---- Screen flow ----
  void removeInstructionScreen();
  void playTransition(int n);
  void clearGraphics1();

  // ---- Level progression ----
  void startGame();

  // Back in front: the screen stays awake; the sound comes back unless the
  // pause screen is up, which keeps it as it is.
  void handleActive(engine::Event& e);

  // ---- the frame's hooks ----
  void onMain() { pauseFlag = true; }
  void beforeWelcome() { GameState = "menu"; }
  // Level 2 follows level 1 without an intro, so its music starts with it.
  void levelShown();
  // The music of a level's intro (and of a replayed level).
  void playLevelSound();
  void afterResume() { GameState = "game"; }
  void leavingWinScreen() { rewindWinScreen(); }
  // The result screens' baby (and mom) start over, then the screen starts.
  void preparingWinScreen();
  void preparingLoseScreen();
  void leavingLoseScreen() { rewindLoseScreen(false); }

 private:
  // Sends the result screens' clips back to their frame 1.
  void rewindWinScreen();
  void rewindLoseScreen(bool innerClipToo);
  // Takes the pause screen and its picture away; music and effects back to 80.
  void clearPauseScreen();
};

}  // namespace whiskit
