// The game's frame: the shared endLevel frame made for this game's classes,
// and what only this game has.

#include "games/posyla/Posyla.h"

#include "games/common/frame/EndLevelGameImpl.h"
#include "games/posyla/Container_Posyla.h"
#include "games/posyla/screens/CreditScreen_Posyla.h"
#include "games/posyla/screens/Instruction_Posyla.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/Welcome_Posyla.h"
#include "games/posyla/screens/YouLose_Posyla.h"
#include "games/posyla/screens/YouWin_Posyla.h"

// Instantiated here because the screens, the container and the shared implementation are all
// included, so their types are complete.
template class common::frame::EndLevelGame<posyla::Posyla, posyla::PosylaFrame>;

namespace posyla {

// Each row gives a name, the field's address and a value equal to the field's initial one; keep
// that value in step with the header.
common::frame::StateFields Posyla::gameFields() {
  return {{"levelup", &levelup, false},
          {"babyHappy", &babyHappy, false},
          {"startPause", &startPause, true}};
}

void Posyla::playAnimBaby() {
  if (!welcome) return;
  if (auto baby = welcome->child<engine::MovieClip>("animBaby")) baby->gotoAndPlay(2);
}

// A thin pass to the link handler, so that screens need only the document class.
void Posyla::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Posyla::siteURL() {
  URLHandler::openSiteURL();
}

}  // namespace posyla
