/*
 * Runs the title screen: each tap arrives in onButton, which opens a link or has the document
 * class build the next screen.
 */
#include "games/crumpla/screens/Welcome_Crumpla.h"

#include "games/crumpla/Crumpla.h"

namespace crumpla {

Welcome_Crumpla::Welcome_Crumpla() : ScreenClip(engine::MouseEvent::MOUSE_DOWN) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    stop();
    if (Crumpla::soundController) Crumpla::soundController->stopAllSoundEffects();
  });
}

void Welcome_Crumpla::init() {
  armPointer();
}

void Welcome_Crumpla::remove() {
  disarmPointer();
}

void Welcome_Crumpla::onButton(const std::string& name) {
  // The two buttons handled before the document lookup work without a parent.
  if (name == "BtnMoreGame") {
    links().openAPKMoreGames();
    playClick();
    return;
  }
  if (name == "BtnAddGame") {
    playClick();
    return;
  }
  Crumpla* doc = document();
  if (!doc) return;
  if (name == "BtnPlay") {
    // Disarms first, so this screen hears no more taps while the next one is built.
    remove();
    doc->createTutorial();
  } else if (name == "BtnInstruction") {
    remove();
    doc->createInstruction();
  } else if (name == "BtnCredit") {
    remove();
    doc->createCreditScreen();
  } else {
    // An unknown name makes no click sound.
    return;
  }
  playClick();
}

}  // namespace crumpla
