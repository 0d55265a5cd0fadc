// The game's frame: the shared endLevel frame made for this game's classes,
// and what only this game has.

#include "games/haybell/Haybell.h"

#include "games/common/frame/EndLevelGameImpl.h"
#include "games/haybell/Container_Haybell.h"
#include "games/haybell/screens/CreditScreen_Haybell.h"
#include "games/haybell/screens/Instruction_Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/Welcome_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "games/haybell/screens/YouWin_Haybell.h"

template class common::frame::EndLevelGame<haybell::Haybell, haybell::HaybellFrame>;

namespace haybell {

void Haybell::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Haybell::mainSiteURL() {
  URLHandler::openMainSiteURL();
}
void Haybell::playMoreGames() {
  URLHandler::openAPKMoreGames();
}
void Haybell::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace haybell
