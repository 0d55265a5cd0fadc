/*
 * Turns on the hand pointer from a script on frame 1 and answers the one button this game adds to
 * the shared pause screen.
 */
#include "games/pannik/screens/PauseScreen_Pannik.h"

#include "games/pannik/Pannik.h"

template class common::screens::PauseScreen<pannik::Pannik>;

namespace pannik {

PauseScreen_Pannik::PauseScreen_Pannik()
    : PauseScreen({"bighand", common::screens::PauseLook::Pointer::kLeft}) {
  // The whole screen shows the hand pointer.
  addFrameScript(1, [this] { setButtonMode(true); });
}

// The result tells whether the name was handled here.
bool PauseScreen_Pannik::onOwnButton(const std::string& name, Pannik& game) {
  if (name != "funNestPlays") return false;
  game.playMoreGames();
  return true;
}

}  // namespace pannik
