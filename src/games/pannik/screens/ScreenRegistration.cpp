/*
 * Gives the registrar the module's screens, overlay and clips in one call, by type.
 * ResultScreen_Pannik is left out, as it serves only as the base of the two end screens. A new
 * class that has to be found through the registrar must be added here.
 */
#include "games/pannik/screens/ScreenRegistration.h"

#include "games/pannik/screens/CreditScreen_Pannik.h"
#include "games/pannik/screens/Instruction_Pannik.h"
#include "games/pannik/screens/LinkClips_Pannik.h"
#include "games/pannik/screens/MyTransitionManager.h"
#include "games/pannik/screens/PauseScreen_Pannik.h"
#include "games/pannik/screens/Tutorial_Pannik.h"
#include "games/pannik/screens/Welcome_Pannik.h"
#include "games/pannik/screens/YouLose_Pannik.h"
#include "games/pannik/screens/YouWin_Pannik.h"

namespace pannik {

void registerScreenClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<Welcome_Pannik, Instruction_Pannik, CreditScreen_Pannik, Tutorial_Pannik,
                    YouWin_Pannik, YouLose_Pannik, PauseScreen_Pannik, MyTransitionManager,
                    Symbol2externallogo_35, Symbol41_604, imglink1copy_602, linkk_15, moregames_595,
                    handcursorcopy_287>();
}

}  // namespace pannik
