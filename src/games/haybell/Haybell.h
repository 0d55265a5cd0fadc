#pragma once

#include <array>
#include <string>

#include "games/common/frame/EndLevelGame.h"
#include "games/common/frame/EndLevelValues.h"
#include "games/common/levels/LevelEntry.h"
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

namespace frame_values {
using SC = SoundController_Haybell;
// The values of the game's frame table.
inline constexpr common::frame::EndLevelValues<3> kHaybell{
    .gameName = "Haybell",
    .levelMusic = common::levels::levelMusic(machinery::kLevelParams),
    .pauseVolumes = {40, 100, 40, 100, SC::SOUND_CLICK},
    .soundStoppedOnLose = -1,
    .portalOnItsOwn = "APPS",
    .followsFocus = true};
}  // namespace frame_values

// The game's table for its frame: its classes and its values.
struct HaybellFrame
    : common::frame::EndLevelTraits<
          common::frame::ScreenClasses<SoundController_Haybell, URLHandler, Welcome_Haybell,
                                       Instruction_Haybell, CreditScreen_Haybell, Tutorial_Haybell,
                                       YouWin_Haybell, YouLose_Haybell, Container_Haybell,
                                       PauseScreen_Haybell>,
          frame_values::kHaybell> {};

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
