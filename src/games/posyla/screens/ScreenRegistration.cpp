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
  r.registerClass<Welcome_Posyla>("Welcome_Posyla");
  r.registerClass<Instruction_Posyla>("Instruction_Posyla");
  r.registerClass<CreditScreen_Posyla>("CreditScreen_Posyla");
  r.registerClass<Tutorial_Posyla>("Tutorial_Posyla");
  r.registerClass<YouWin_Posyla>("YouWin_Posyla");
  r.registerClass<YouLose_Posyla>("YouLose_Posyla");
  r.registerClass<PauseScreen_Posyla>("PauseScreen_Posyla");
  r.registerClass<Symbol20ghkhjkjhk_546>("Symbol20ghkhjkjhk_546");
  r.registerClass<Symbol2logo_383>("Symbol2logo_383");
  r.registerClass<fbbutton_996>("fbbutton_996");
  r.registerClass<gp_1194>("gp_1194");
  r.registerClass<imglink1_540>("imglink1_540");
  r.registerClass<imglink2_542>("imglink2_542");
  r.registerClass<linkk_2>("linkk_2");
  r.registerClass<Babynormaldropcoincopy_1182>("Babynormaldropcoincopy_1182");
}

}  // namespace posyla
