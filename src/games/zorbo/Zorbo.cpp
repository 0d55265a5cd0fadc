// The game's frame: the shared story frame made for this game's classes, and
// what only this game has.

#include "games/zorbo/Zorbo.h"

#include "games/common/frame/StoryGameImpl.h"
#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/screens/CreditScreen_Zorbo.h"
#include "games/zorbo/screens/Instruction_Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/screens/Selection_Zorbo.h"
#include "games/zorbo/screens/SettingScreen_Zorbo.h"
#include "games/zorbo/screens/Tutorial_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "games/zorbo/screens/YouLose_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

// Generates the members of the shared frame for this game here, where the template bodies and the
// full screen classes are included. It stands outside namespace zorbo because an explicit
// instantiation has to be in a namespace that encloses its template.
template class common::frame::StoryGame<zorbo::Zorbo, zorbo::ZorboFrame>;

namespace zorbo {

// Pairs each story field's name with its address and its start value. The start values repeat the
// initialisers in the class, so change both together: currentBedroomLevel, for instance, is 3 in
// each. The text value is wrapped in std::string to give it the field's own type instead of a
// character pointer.
common::frame::StateFields Zorbo::gameFields() {
  return {
      {"commonGameScore", &commonGameScore, 0},
      {"commonBar", &commonBar, 1},
      {"commonTime", &commonTime, 0},
      {"currentStep1Level", &currentStep1Level, 1},
      {"currentStep3Level", &currentStep3Level, 1},
      {"currentStep4Level", &currentStep4Level, 1},
      {"currentStep5Level", &currentStep5Level, 1},
      {"currentStep6Level", &currentStep6Level, 1},
      {"currentStep7Level", &currentStep7Level, 1},
      {"currentBedroomLevel", &currentBedroomLevel, 3},
      {"isTV", &isTV, false},
      {"isTV1", &isTV1, false},
      {"currentLevelStart", &currentLevelStart, std::string("step1")},
      {"startLevel1", &startLevel1, true},
      {"startLevel2", &startLevel2, false},
      {"startLevel3", &startLevel3, false},
      {"startLevel4", &startLevel4, false},
      {"startMiniLevel1", &startMiniLevel1, false},
      {"startMiniLevel2", &startMiniLevel2, false},
      {"startMiniLevel3", &startMiniLevel3, false},
      {"startMiniLevel4", &startMiniLevel4, false},
  };
}

// Like mainSiteURL(), leaves the link to URLHandler's class-wide functions and touches no game
// state itself.
void Zorbo::addMoreGames() {
  URLHandler::openAddMoreGames();
}
void Zorbo::mainSiteURL() {
  URLHandler::openMainSiteURL();
}

}  // namespace zorbo
