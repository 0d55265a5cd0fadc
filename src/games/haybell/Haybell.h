#pragma once

#include <string>

#include "games/common/frame/EndLevelGame.h"
#include "games/common/frame/EndLevelValues.h"
#include "games/haybell/levels/machinery/LevelParams.h"
#include "games/haybell/screens/URLHandler.h"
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

// The values of the game's frame table beyond its levels.
inline constexpr common::frame::EndLevelValues kHaybellValues{
    .gameName = "Haybell",
    .pauseVolumes = {40, 100, 40, 100, SoundController_Haybell::SOUND_CLICK},
    .soundStoppedOnLose = -1,
    .portalOnItsOwn = "APPS",
    .followsFocus = true};

// The game's table for its frame: its classes, its levels and its values.
struct HaybellFrame
    : common::frame::EndLevelTraits<
          common::frame::ScreenClasses<SoundController_Haybell, URLHandler, Welcome_Haybell,
                                       Instruction_Haybell, CreditScreen_Haybell, Tutorial_Haybell,
                                       YouWin_Haybell, YouLose_Haybell, Container_Haybell,
                                       PauseScreen_Haybell>,
          machinery::kLevelParams, kHaybellValues> {};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields), and owns the screens, the level container and the
// pause screen.
class Haybell : public common::frame::EndLevelGame<Haybell, HaybellFrame> {
 public:
  void addMoreGames();
  void mainSiteURL();
  void playMoreGames();
  void siteURL();
};

}  // namespace haybell
