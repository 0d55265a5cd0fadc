/*
 * Adds to the shared welcome screen a laugh timed by frame ticks and two link buttons. init()
 * starts the tick handler, onEnter() counts and switches the laugh on and off, and remove() ends
 * both.
 */
#include "games/haybell/screens/Welcome_Haybell.h"

#include "games/common/links/LinkSettings.h"
#include "games/haybell/Haybell.h"

template class common::screens::WelcomeScreen<haybell::Haybell>;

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
  // At kLeft the counter is spent, so onEnter() does nothing even if init() arms it again.
  cnt = kLeft;
  // The laugh loops, so leaving between its start and its end would otherwise let it play on.
  if (Haybell::soundController) Haybell::soundController->stopSound(SC::SOUND_LAUGH);
}

void Welcome_Haybell::onEnter(engine::Event&) {
  if (cnt >= kLeft) return;
  // Counted before the controller check: time passes without sound too, and a laugh whose start
  // tick is missed is not made up.
  ++cnt;
  if (!Haybell::soundController) return;
  // With the values 20 and 55 the loop runs for 35 ticks; the equality tests make each call happen
  // once.
  if (cnt == kLaughStart) Haybell::soundController->playSound(SC::SOUND_LAUGH);
  if (cnt == kLaughEnd) Haybell::soundController->stopSound(SC::SOUND_LAUGH);
}

bool Welcome_Haybell::onOwnButton(const std::string& name, Haybell& game) {
  if (name == "BtnMoreGame") {
    game.playMoreGames();
    return false;  // the shared button plays the click
  }
  if (name != "button_FB") return false;
  openPage(common::links::LinkSettings::kFNPFacebook);
  return true;
}

}  // namespace haybell
