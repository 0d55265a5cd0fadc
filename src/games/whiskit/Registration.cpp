/*
 * Assembles the whole game module in one pass over the registrar: first the symbol libraries, then
 * the document class, container, screens, clips, levels and sound switches, and last the root
 * class. Clip groups register themselves through their own functions, while the other classes are
 * listed here directly.
 */
#include "games/whiskit/Registration.h"

#include "games/common/levels/BarClip.h"
#include "games/whiskit/Container_Whiskit.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/clips/Level1Clips.h"
#include "games/whiskit/clips/Level4Clips.h"
#include "games/whiskit/clips/Level5Clips.h"
#include "games/whiskit/clips/LevelUpPanel.h"
#include "games/whiskit/clips/Levels3to5Clips.h"
#include "games/whiskit/clips/PageTurn.h"
#include "games/whiskit/clips/Rigs.h"
#include "games/whiskit/clips/ShoppingClips.h"
#include "games/whiskit/clips/TapStateProps.h"
#include "games/whiskit/levels/Step1_Whiskit.h"
#include "games/whiskit/levels/Step2_Whiskit.h"
#include "games/whiskit/levels/Step3_Whiskit.h"
#include "games/whiskit/levels/Step4_Whiskit.h"
#include "games/whiskit/screens/CreditScreen_Whiskit.h"
#include "games/whiskit/screens/Instruction_Whiskit.h"
#include "games/whiskit/screens/PauseScreen_Whiskit.h"
#include "games/whiskit/screens/ScreenClips_Whiskit.h"
#include "games/whiskit/screens/SettingScreen_Whiskit.h"
#include "games/whiskit/screens/Tutorial_Whiskit.h"
#include "games/whiskit/screens/Welcome_Whiskit.h"
#include "games/whiskit/screens/YouLose_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/SoundRegistration.h"

namespace whiskit_data {
// Declared by hand and not through a header, so this signature must be kept in step with the
// definition.
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace whiskit {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(whiskit_data::libraries());
  r.registerClasses<Whiskit, Container_Whiskit>();
  // The shared bar class has no game-specific name of its own, so the name this game uses for it
  // is given explicitly.
  r.registerClass<common::levels::BarClip>("GameBar_Whiskit");
  r.registerClasses<Welcome_Whiskit, Instruction_Whiskit, CreditScreen_Whiskit,
                    SettingScreen_Whiskit, Tutorial_Whiskit, YouWin_Whiskit, YouLose_Whiskit,
                    PauseScreen_Whiskit>();
  registerScreenClips(r);
  clips::registerRigs(r);
  clips::registerLevelUpPanel(r);
  r.registerClass<clips::QX_pagemove_590>("QX_pagemove_590");
  clips::registerLevel1(r);
  clips::registerLevels3to5(r);
  clips::registerLevel2(r);
  clips::registerLevel4(r);
  clips::registerLevel5(r);
  clips::registerTapStateProps(r);
  r.registerClasses<Step1_Whiskit, Step2_Whiskit, Step3_Whiskit, Step4_Whiskit>();
  registerSoundClasses(r);
  // Names the document class registered above. It is a plain string, so the compiler will not
  // notice if the class is renamed.
  r.setRootClass("Whiskit");
}

}  // namespace whiskit
