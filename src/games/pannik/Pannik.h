#pragma once

#include <string>

#include "games/common/frame/EndLevelGame.h"
#include "games/common/frame/EndLevelValues.h"
#include "games/pannik/levels/machinery/LevelParams.h"
#include "games/pannik/screens/URLHandler.h"
#include "games/pannik/sound/SoundController_Pannik.h"

namespace pannik {

class Welcome_Pannik;
class Instruction_Pannik;
class CreditScreen_Pannik;
class Tutorial_Pannik;
class YouWin_Pannik;
class YouLose_Pannik;
class PauseScreen_Pannik;
class Container_Pannik;

// The values of the game's frame table beyond its levels.
inline constexpr common::frame::EndLevelValues kPannikValues{
    .gameName = "Pannik",
    .pauseVolumes = {100, 100, 40, 100, SoundController_Pannik::SOUND_CLICK},
    .soundStoppedOnLose = -1,
    // Run on its own this game sets no portal, and it does not react to the
    // application losing focus.
    .portalOnItsOwn = nullptr,
    .followsFocus = false};

// The game's table for its frame: its classes, its levels and its values.
struct PannikFrame
    : common::frame::EndLevelTraits<
          common::frame::ScreenClasses<SoundController_Pannik, URLHandler, Welcome_Pannik,
                                       Instruction_Pannik, CreditScreen_Pannik, Tutorial_Pannik,
                                       YouWin_Pannik, YouLose_Pannik, Container_Pannik,
                                       PauseScreen_Pannik>,
          machinery::kLevelParams, kPannikValues> {};

// The document class: the module's root. It starts the game when it is put on
// the stage, holds the game state that screens, levels and clips share (the
// class-wide fields), and owns the screens, the level container and the
// pause screen.
class Pannik : public common::frame::EndLevelGame<Pannik, PannikFrame> {
 public:
  static inline bool startTrans = false;
  static common::frame::StateFields gameFields();

  std::string GameState = "menu";
  // A transition overlay (MyTransitionManager); nothing in the game sets it,
  // so transitions are immediate.
  std::shared_ptr<engine::DisplayObject> transitionManager;

  // The end of transition n: its screen at the back, the overlay taken away.
  void removeTransition(int n);

  void addMoreGames();
  void playMoreGames();
  void siteURL();

  // The level's tear-down when the welcome comes back from a result screen.
  void clearGraphics1();
  // The pause screen and its picture go, with the welcome's volumes.
  void Pscreen();

  // --- the frame's hooks ---
  // Every screen but the welcome counts as play; the welcome starts from a
  // game neither paused nor closing, with any level or result torn down.
  void beforeScreen(int n);
  // Every level intro asks the host for an interstitial advert.
  void afterScreen(int n);
  // The overlay goes; the welcome also takes off a tutorial or a level left
  // behind, or else the pause screen.
  void transitionDone(int n);
  // A torn-down level stops every effect and music too.
  void stopLevelSounds();

 protected:
  // The back key belongs to the host frame.
  void onBackPressed(engine::Event& e);

 private:
  void removeTransitionOverlay();
};

}  // namespace pannik
