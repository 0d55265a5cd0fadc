#pragma once

#include <array>
#include <string>

#include "games/common/frame/EndLevelGame.h"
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

// The game's table for its frame.
struct PosylaFrame
    : common::frame::ScreenClasses<SoundController_Posyla, URLHandler, Welcome_Posyla,
                                   Instruction_Posyla, CreditScreen_Posyla, Tutorial_Posyla,
                                   YouWin_Posyla, YouLose_Posyla, Container_Posyla,
                                   PauseScreen_Posyla> {
  using SC = SoundController_Posyla;
  static constexpr const char* kGameName = "Posyla";
  static constexpr int kMaxLevel = 4;
  static constexpr std::array<int, 4> kLevelMusic{SC::MUSIC_INGAME1, SC::MUSIC_INGAME2,
                                                  SC::MUSIC_INGAME3, SC::MUSIC_INGAME4};
  static constexpr common::frame::PauseVolumes kPauseVolumes{60, 100, 40, 100, SC::SOUND_CLICK};
  static constexpr int kSoundStoppedOnLose = SC::SOUND_LAUGH;
  static constexpr const char* kPortalOnItsOwn = "APPS";
  static constexpr bool kFollowsFocus = true;
};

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
