/*
 * Ties C++ classes to the string names under which the registrar knows them, each string repeating
 * its class name without the namespace. Clips shared by several levels are registered in one
 * function of their own, while Levels 1 and 2 each add their level class first and their timeline
 * scripts after it. A renamed class needs its string checked as well.
 */
#include "games/crumpla/levels/LevelRegistration.h"

#include "games/crumpla/clips/common/StateClips.h"
#include "games/crumpla/clips/level1/Level1Clips.h"
#include "games/crumpla/clips/level2/Level2Clips.h"
#include "games/crumpla/levels/Step1_Crumpla.h"
#include "games/crumpla/levels/Step2_Crumpla.h"

namespace crumpla {

void registerLevelClips(engine::ModuleRegistrar& r) {
  r.registerClass<clips::babyonsofa_01_129>("babyonsofa_01_129");
  r.registerClass<clips::babyforcraft_359>("babyforcraft_359");
  r.registerClass<clips::tjiinkitchen_701>("tjiinkitchen_701");
  r.registerClass<clips::tjileftchair_730>("tjileftchair_730");
  r.registerClass<clips::babynearfridge_548>("babynearfridge_548");
  r.registerClass<clips::tjiwithant_Crumpla>("tjiwithant_Crumpla");
  r.registerClass<clips::Levelup_486>("Levelup_486");
  r.registerClass<clips::Symbol10icopy_1407>("Symbol10icopy_1407");
  r.registerClass<clips::Symbol10i_478>("Symbol10i_478");
}

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step1_Crumpla>("Step1_Crumpla");
  clips::registerLevel1Scripts(r);
}

void registerLevel2(engine::ModuleRegistrar& r) {
  r.registerClass<Step2_Crumpla>("Step2_Crumpla");
  clips::registerLevel2Scripts(r);
}

}  // namespace crumpla
