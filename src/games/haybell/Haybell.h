#pragma once

#include <array>
#include <string>

#include "games/common/frame/EndLevelGame.h"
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

// The game's table for its frame.
struct HaybellFrame
    : common::frame::ScreenClasses<SoundController_Haybell, URLHandler, Welcome_Haybell,
                                   Instruction_Haybell, CreditScreen_Haybell, Tutorial_Haybell,
                                   YouWin_Haybell, YouLose_Haybell, Container_Haybell,
                                   PauseScreen_Haybell> {
  using SC = SoundController_Haybell;
  static constexpr const char* kGameName = "Haybell";
  static constexpr int kMaxLevel = 3;
  static constexpr std::array<int, 3> kLevelMusic{SC::MUSIC_INGAME1, SC::MUSIC_INGAME2,
                                                  SC::MUSIC_INGAME3};
  static constexpr common::frame::PauseVolumes kPauseVolumes{40, 100, 40, 100, SC::SOUND_CLICK};
  static constexpr int kSoundStoppedOnLose = -1;
  static constexpr const char* kPortalOnItsOwn = "APPS";
  static constexpr bool kFollowsFocus = true;
};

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
