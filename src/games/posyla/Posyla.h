#pragma once

#include <string>

#include "games/common/frame/EndLevelGame.h"
#include "games/common/frame/EndLevelValues.h"
#include "games/posyla/levels/machinery/LevelParams.h"
#include "games/posyla/screens/URLHandler.h"
#include "games/posyla/sound/SoundController_Posyla.h"

namespace posyla {

class Welcome_Posyla;
class Instruction_Posyla;
class CreditScreen_Posyla;
class Tutorial_Posyla;
class YouWin_Posyla;
class YouLose_Posyla;
class PauseScreen_Posyla;
class Container_Posyla;

// The values of the game's frame table beyond its levels.
inline constexpr common::frame::EndLevelValues kPosylaValues{
    .gameName = "Posyla",
    .pauseVolumes = {60, 100, 40, 100, SoundController_Posyla::SOUND_CLICK},
    .soundStoppedOnLose = SoundController_Posyla::SOUND_LAUGH,
    .portalOnItsOwn = "APPS",
    .followsFocus = true};

// The game's table for its frame: its classes, its levels and its values.
struct PosylaFrame
    : common::frame::EndLevelTraits<
          common::frame::ScreenClasses<SoundController_Posyla, URLHandler, Welcome_Posyla,
                                       Instruction_Posyla, CreditScreen_Posyla, Tutorial_Posyla,
                                       YouWin_Posyla, YouLose_Posyla, Container_Posyla,
                                       PauseScreen_Posyla>,
          machinery::kLevelParams, kPosylaValues> {};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields), and owns the screens, the level container and the
// pause screen.
class Posyla : public common::frame::EndLevelGame<Posyla, PosylaFrame> {
 public:
  // Level 4's own state: its level has ended, its bar is filling, pausing is allowed.
  static inline bool levelup = false;
  static inline bool babyHappy = false;
  static inline bool startPause = true;
  static common::frame::StateFields gameFields();

  void addMoreGames();
  void siteURL();

  // The welcome's baby plays from its frame 2 whenever the welcome is shown.
  void playAnimBaby();
  void transitionDone(int n) {
    if (n == 1) playAnimBaby();
  }
};

}  // namespace posyla
