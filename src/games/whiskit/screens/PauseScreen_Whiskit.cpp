/*
 * Runs the pause screen: its buttons, its sound and music switches and a hand that follows the
 * pointer. init() attaches the listeners, sets the switches from the shared flags and mutes both
 * volumes; remove() detaches the listeners again. The switches change Whiskit::musicOff and
 * Whiskit::soundOff, while leaving the pause goes through the game object.
 */
#include "games/whiskit/screens/PauseScreen_Whiskit.h"

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

namespace {
// Frame 2 shows a switch as off, frame 1 as on; a missing switch is skipped.
void showSwitch(engine::MovieClip* toggle, bool off) {
  if (toggle) toggle->gotoAndStop(off ? 2 : 1);
}
}  // namespace

void PauseScreen_Whiskit::init() {
  armTaps(engine::MouseEvent::MOUSE_DOWN);
  // The test keeps a repeated init() from adding the frame listener again.
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Whiskit::onEnter, false, 0,
                     true);
  showSwitch(child<engine::MovieClip>("soundBnEffects").get(), Whiskit::soundOff);
  showSwitch(child<engine::MovieClip>("soundBn").get(), Whiskit::musicOff);
  if (auto& sc = Whiskit::soundController) {
    sc->setSoundVolume(0);
    sc->setMusicVolume(0);
  }
}

void PauseScreen_Whiskit::remove() {
  disarmTaps();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &PauseScreen_Whiskit::onEnter);
}

void PauseScreen_Whiskit::onEnter(engine::Event&) {
  auto hand = child<engine::MovieClip>("bighand");
  if (!hand) return;
  hand->setX(mouseX());
  hand->setY(mouseY());
  // The hand lies under the pointer and is moved to the top below, so it must ignore the mouse or
  // it would take the taps meant for the buttons.
  hand->setMouseEnabled(false);
  hand->setMouseChildren(false);
  setChildIndex(hand.get(), numChildren() - 1);
}

void PauseScreen_Whiskit::onButton(const std::string& name, Whiskit& game) {
  auto& sc = Whiskit::soundController;
  if (name == "btnPlay") {
    if (Whiskit::Paused && Whiskit::startPause) game.unpauseGame();
  } else if (name == "BtnHome") {
    if (!Whiskit::Paused) return;
    // Set before unpausing, so that the flag already stands when unpauseGame() runs.
    Whiskit::pauseHome = true;
    game.unpauseGame();
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  } else if (name == "s1" || name == "s2") {
    // "s1" turns the music off and "s2" turns it on; "s3" and "s4" do the same for effects.
    Whiskit::musicOff = name == "s1";
    showSwitch(child<engine::MovieClip>("soundBn").get(), Whiskit::musicOff);
    // The volume is set to 0 even when music is switched on: here only the flag changes, and the
    // pause screen stays silent.
    if (sc) sc->setMusicVolume(0);
  } else if (name == "s3" || name == "s4") {
    Whiskit::soundOff = name == "s3";
    showSwitch(child<engine::MovieClip>("soundBnEffects").get(), Whiskit::soundOff);
    if (sc) sc->setSoundVolume(0);
  }
}

}  // namespace whiskit
