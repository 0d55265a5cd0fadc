#include "games/zorbo/screens/Welcome_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

using SC = SoundController_Zorbo;

void Welcome_Zorbo::init() {
  armTaps(engine::MouseEvent::CLICK);
  showPointer();
}

void Welcome_Zorbo::remove() {
  disarmTaps();
  stopSound(SC::SOUND_TOVI_BLIX);
}

void Welcome_Zorbo::playEffects(const std::string& cue) {
  if (cue == "toviSays_blix") playSound(SC::SOUND_TOVI_BLIX);
}

void Welcome_Zorbo::callNextActivity() {
  wait = true;
  cnt = 0;
}

void Welcome_Zorbo::onButton(const std::string& name, Zorbo& game) {
  // Leaving for another screen: listeners off first, then the heroine is
  // silenced, then the document class moves on. No click sound in this game.
  auto leave = [this] {
    remove();
    wait = false;
    stopAllEffects();
  };
  if (name == "BtnPlay") {
    leave();
    game.createTutorial();
  } else if (name == "BtnInstruction") {
    leave();
    game.createInstruction();
  } else if (name == "BtnCredit") {
    leave();
    game.createCreditScreen();
  } else if (name == "BtnSetting") {
    game.createSetting();
  } else if (name == "BtnAddGame") {
    game.addMoreGames();
  } else if (name == "funNestPlays") {
    game.mainSiteURL();
  } else if (name == "BtnClose") {
    game.goingToClose = true;
    game.closeGame();
  }
  // BtnMoreGame is a link clip that acts on its own tap.
}

}  // namespace zorbo
