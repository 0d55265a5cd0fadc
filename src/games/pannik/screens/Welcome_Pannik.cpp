/*
 * Readies the welcome screen for taps and answers its more-games button.
 */
#include "games/pannik/screens/Welcome_Pannik.h"

#include "games/pannik/Pannik.h"

template class common::screens::WelcomeScreen<pannik::Pannik>;

namespace pannik {

void Welcome_Pannik::init() {
  armListeners();
  // The check lets init run while no sound controller exists yet.
  if (Pannik::soundController) Pannik::soundController->stopAllSoundEffects();
}

bool Welcome_Pannik::onOwnButton(const std::string& name, Pannik& game) {
  if (name != "funNestPlays") return false;
  game.playMoreGames();
  return true;
}

}  // namespace pannik
