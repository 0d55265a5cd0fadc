/*
 * Shows the outcome of a whole game. The shared base arms the pointer, adds up the four level
 * scores and then calls updateStar, which each subclass overrides to choose the smiley's frame.
 * Playing again goes back through the welcome screen.
 */
#include "games/crumpla/screens/ResultScreens_Crumpla.h"

#include "engine/display/TextField.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla {

ResultScreen_Crumpla::ResultScreen_Crumpla(const char* pointerEvent, int music)
    : ScreenClip(pointerEvent) {
  addFrameScript(1, [this] { stop(); });
  // The lambda copies `music`, since it runs long after the constructor has returned.
  addFrameScript(2, [this, music] {
    stop();
    if (!Crumpla::soundController) return;
    Crumpla::soundController->stopMusic(music);
    Crumpla::soundController->stopAllSoundEffects();
  });
}

void ResultScreen_Crumpla::init() {
  armPointer();
  showPointer();
  updateScore();
  Crumpla::currentLevel = 1;
}

void ResultScreen_Crumpla::updateScore() {
  if (auto text = child<engine::TextField>("finalScore")) {
    // The cast applies to the finished sum, so fractions in the level scores would add up before
    // being cut off.
    Crumpla::finalScore = static_cast<int>(Crumpla::totalScore1 + Crumpla::totalScore2 +
                                           Crumpla::totalScore3 + Crumpla::totalScore4);
    text->setText(std::to_string(Crumpla::finalScore));
  }
  updateStar();
}

void ResultScreen_Crumpla::remove() {
  disarmPointer();
}

void ResultScreen_Crumpla::showFace(int frame) {
  if (auto face = child<engine::MovieClip>("mySmiley")) face->gotoAndStop(frame);
}

void ResultScreen_Crumpla::onButton(const std::string& name) {
  if (name == "BtnMoreGame") {
    playClick();
    return;
  }
  if (name != "BtnPlayAgain") return;
  Crumpla* doc = document();
  if (!doc) return;
  doc->createWelcome();
  playClick();
  remove();
}

YouWin_Crumpla::YouWin_Crumpla()
    : ResultScreen_Crumpla(engine::MouseEvent::MOUSE_DOWN, SoundController_Crumpla::MUSIC_YOUWIN) {}

int YouWin_Crumpla::faceFor(double star) {
  if (star >= 2) return 1;
  if (star > 1) return 2;
  return 3;
}

void YouWin_Crumpla::updateStar() {
  // Averages over the four levels; dividing by 4.0 keeps the fraction, so a count of 7 gives 1.75
  // and face 2, while 8 gives 2 and face 1.
  Crumpla::star = Crumpla::starCount / 4.0;
  // Raises the stored value only: 0 and 1 both lead to face 3.
  if (Crumpla::star == 0) Crumpla::star = 1;
  showFace(faceFor(Crumpla::star));
}

YouLose_Crumpla::YouLose_Crumpla()
    : ResultScreen_Crumpla(engine::MouseEvent::CLICK, SoundController_Crumpla::MUSIC_GAMEOVER) {}

void YouLose_Crumpla::updateStar() {
  showFace(kLoseFace);
}

}  // namespace crumpla
