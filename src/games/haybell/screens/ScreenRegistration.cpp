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
  r.registerClass<Welcome_Haybell>("Welcome_Haybell");
  r.registerClass<Instruction_Haybell>("Instruction_Haybell");
  r.registerClass<CreditScreen_Haybell>("CreditScreen_Haybell");
  r.registerClass<Tutorial_Haybell>("Tutorial_Haybell");
  r.registerClass<YouWin_Haybell>("YouWin_Haybell");
  r.registerClass<YouLose_Haybell>("YouLose_Haybell");
  r.registerClass<PauseScreen_Haybell>("PauseScreen_Haybell");
  r.registerClass<MC_quendor_894>("MC_quendor_894");
  r.registerClass<MC_lirrup_896>("MC_lirrup_896");
  r.registerClass<moregamesbatan_885>("moregamesbatan_885");
  r.registerClass<Symbol2logo_47>("Symbol2logo_47");
}

}  // namespace haybell
