#include "games/haybell/screens/Welcome_Haybell.h"

#include "games/common/links/LinkSettings.h"
#include "games/haybell/Haybell.h"

namespace haybell {

using SC = SoundController_Haybell;

void Welcome_Haybell::init() {
  armListeners();
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &Welcome_Haybell::onEnter, false, 0, true);
}

void Welcome_Haybell::remove() {
  disarmListeners();
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &Welcome_Haybell::onEnter);
  cnt = kLeft;
  if (Haybell::soundController) Haybell::soundController->stopSound(SC::SOUND_LAUGH);
}

void Welcome_Haybell::onEnter(engine::Event&) {
  if (cnt >= kLeft) return;
  ++cnt;
  if (!Haybell::soundController) return;
  if (cnt == kLaughStart) Haybell::soundController->playSound(SC::SOUND_LAUGH);
  if (cnt == kLaughEnd) Haybell::soundController->stopSound(SC::SOUND_LAUGH);
}

void Welcome_Haybell::onButton(const std::string& name, Haybell& game) {
  if (name == "BtnPlay") {
    remove();
    game.createTutorial();
    playClick();
  } else if (name == "BtnInstruction") {
    remove();
    game.createInstruction();
    playClick();
  } else if (name == "BtnCredit") {
    remove();
    game.createCreditScreen();
    playClick();
  } else if (name == "BtnMoreGame") {
    game.playMoreGames();
    playClick();
  } else if (name == "button_FB") {
    openPage(common::links::LinkSettings::kFNPFacebook);
  } else if (name == "btnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
}

}  // namespace haybell
