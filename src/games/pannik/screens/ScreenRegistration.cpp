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
  r.registerClass<Welcome_Pannik>("Welcome_Pannik");
  r.registerClass<Instruction_Pannik>("Instruction_Pannik");
  r.registerClass<CreditScreen_Pannik>("CreditScreen_Pannik");
  r.registerClass<Tutorial_Pannik>("Tutorial_Pannik");
  r.registerClass<YouWin_Pannik>("YouWin_Pannik");
  r.registerClass<YouLose_Pannik>("YouLose_Pannik");
  r.registerClass<PauseScreen_Pannik>("PauseScreen_Pannik");
  r.registerClass<MyTransitionManager>("MyTransitionManager");
  r.registerClass<Symbol2externallogo_35>("Symbol2externallogo_35");
  r.registerClass<Symbol41_604>("Symbol41_604");
  r.registerClass<imglink1copy_602>("imglink1copy_602");
  r.registerClass<linkk_15>("linkk_15");
  r.registerClass<moregames_595>("moregames_595");
  r.registerClass<handcursorcopy_287>("handcursorcopy_287");
}

}  // namespace pannik
