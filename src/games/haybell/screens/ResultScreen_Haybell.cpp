/*
 * Builds the shared result screen for this game and adds the more-games page to its buttons.
 */
#include "games/haybell/screens/ResultScreen_Haybell.h"

#include "games/haybell/Haybell.h"

template class common::screens::ResultScreen<haybell::Haybell>;

namespace haybell {

bool ResultScreen_Haybell::onOwnButton(const std::string& name, Haybell& game) {
  if (name == "BtnMoreGame") game.playMoreGames();
  // False even for BtnMoreGame, so that the shared handling of the button still follows.
  return false;
}

}  // namespace haybell
