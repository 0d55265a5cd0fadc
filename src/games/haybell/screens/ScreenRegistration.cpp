/*
 * Registers the seven screens and the four link clips in one call, so a new class of either kind
 * has to join this list. ResultScreen_Haybell is left out: its constructor is protected and it
 * serves only as the base of the win and lose screens.
 */
#include "games/haybell/screens/ScreenRegistration.h"

#include "games/haybell/screens/CreditScreen_Haybell.h"
#include "games/haybell/screens/Instruction_Haybell.h"
#include "games/haybell/screens/LinkClips_Haybell.h"
#include "games/haybell/screens/PauseScreen_Haybell.h"
#include "games/haybell/screens/Tutorial_Haybell.h"
#include "games/haybell/screens/Welcome_Haybell.h"
#include "games/haybell/screens/YouLose_Haybell.h"
#include "games/haybell/screens/YouWin_Haybell.h"

namespace haybell {

void registerScreenClasses(engine::ModuleRegistrar& r) {
  r.registerClasses<Welcome_Haybell, Instruction_Haybell, CreditScreen_Haybell, Tutorial_Haybell,
                    YouWin_Haybell, YouLose_Haybell, PauseScreen_Haybell, MC_quendor_894,
                    MC_lirrup_896, moregamesbatan_885, Symbol2logo_47>();
}

}  // namespace haybell
