/*
 * Runs the pause menu: init draws both switches from the saved flags, and taps then change the
 * flags, resume the game or leave for home. Both ways out go through the game's unpauseGame.
 */
#include "games/zorbo/screens/PauseScreen_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
void showSwitch(engine::MovieClip* toggle, bool off) {
  // Frame 1 shows a switch as on and frame 2 as off; a missing picture is skipped.
  if (toggle) toggle->gotoAndStop(off ? 2 : 1);
}
}  // namespace

void PauseScreen_Zorbo::init() {
  armTaps(engine::MouseEvent::MOUSE_DOWN);
  showSwitch(child<engine::MovieClip>("soundBn").get(), Zorbo::musicOff);
  showSwitch(child<engine::MovieClip>("soundBnEffects").get(), Zorbo::soundOff);
}

void PauseScreen_Zorbo::remove() {
  disarmTaps();
}

void PauseScreen_Zorbo::onButton(const std::string& name, Zorbo& game) {
  auto& sc = Zorbo::soundController;
  if (name == "btnPlay") {
    if (Zorbo::Paused && Zorbo::startPause) game.unpauseGame();
  } else if (name == "btnHome") {
    if (!Zorbo::Paused) return;
    remove();
    // Set before the call, so the flag is already up while unpauseGame runs.
    Zorbo::pauseHome = true;
    game.unpauseGame();
  } else if (name == "s1" || name == "s2") {
    // The switches only set the flag; the sound stays silent until the resume.
    Zorbo::musicOff = name == "s1";
    showSwitch(child<engine::MovieClip>("soundBn").get(), Zorbo::musicOff);
    if (sc) sc->setMusicVolume(0);
  } else if (name == "s3" || name == "s4") {
    Zorbo::soundOff = name == "s3";
    showSwitch(child<engine::MovieClip>("soundBnEffects").get(), Zorbo::soundOff);
    if (sc) sc->setSoundVolume(0);
  }
}

}  // namespace zorbo
