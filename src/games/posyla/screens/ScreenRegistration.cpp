/*
 * Hands the module registrar the game's screens together with the link, logo and baby clips, as
 * one list of types.
 */
#include "games/posyla/screens/ScreenRegistration.h"

#include "games/posyla/screens/CreditScreen_Posyla.h"
#include "games/posyla/screens/Instruction_Posyla.h"
#include "games/posyla/screens/LinkClips_Posyla.h"
#include "games/posyla/screens/PauseScreen_Posyla.h"
#include "games/posyla/screens/Tutorial_Posyla.h"
#include "games/posyla/screens/Welcome_Posyla.h"
#include "games/posyla/screens/YouLose_Posyla.h"
#include "games/posyla/screens/YouWin_Posyla.h"

namespace posyla {

void registerScreenClasses(engine::ModuleRegistrar& r) {
  // ResultScreen_Posyla is not listed: its constructor is protected, and the win and lose screens
  // derived from it are registered instead. A new screen needs its header above and an entry here.
  r.registerClasses<Welcome_Posyla, Instruction_Posyla, CreditScreen_Posyla, Tutorial_Posyla,
                    YouWin_Posyla, YouLose_Posyla, PauseScreen_Posyla, Symbol20ghkhjkjhk_546,
                    Symbol2logo_383, fbbutton_996, gp_1194, imglink1_540, imglink2_542, linkk_2,
                    Babynormaldropcoincopy_1182>();
}

}  // namespace posyla
