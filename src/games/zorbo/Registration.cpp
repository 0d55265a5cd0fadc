/*
 * Hands the whole game to the engine's registrar through one function, registerModule(). The
 * symbol libraries go first, then the document class with its container and screens, the level
 * classes, the clips by step and room, and the sound classes; the root class is named last.
 * Classes are either listed here or left to a group's own register function, so a new class has to
 * be added to one of these to be registered.
 */
#include "games/zorbo/Registration.h"

#include "games/zorbo/Container_Zorbo.h"
#include "games/zorbo/Zorbo.h"
#include "games/zorbo/clips/Step1Clips.h"
#include "games/zorbo/clips/Step2Clips.h"
#include "games/zorbo/clips/Step3Clips.h"
#include "games/zorbo/clips/Step4Clips.h"
#include "games/zorbo/clips/Step5Clips.h"
#include "games/zorbo/clips/Step6Clips.h"
#include "games/zorbo/clips/Step7Clips.h"
#include "games/zorbo/clips/WidgetClips.h"
#include "games/zorbo/clips/rooms/BathRoomClips.h"
#include "games/zorbo/clips/rooms/BedRoomClips.h"
#include "games/zorbo/clips/rooms/KitchenClips.h"
#include "games/zorbo/clips/rooms/LivingRoomClips.h"
#include "games/zorbo/levels/BathRoom_Zorbo.h"
#include "games/zorbo/levels/BedRoom_Zorbo.h"
#include "games/zorbo/levels/Kitchen_Zorbo.h"
#include "games/zorbo/levels/LeavingRoom_Zorbo.h"
#include "games/zorbo/levels/Step1_Zorbo.h"
#include "games/zorbo/levels/Step2_Zorbo.h"
#include "games/zorbo/levels/Step3_Zorbo.h"
#include "games/zorbo/levels/Step4_Zorbo.h"
#include "games/zorbo/levels/Step5_Zorbo.h"
#include "games/zorbo/levels/Step6_Zorbo.h"
#include "games/zorbo/levels/Step7_Zorbo.h"
#include "games/zorbo/screens/CreditScreen_Zorbo.h"
#include "games/zorbo/screens/Instruction_Zorbo.h"
#include "games/zorbo/screens/PauseScreen_Zorbo.h"
#include "games/zorbo/screens/ScreenClips_Zorbo.h"
#include "games/zorbo/screens/Selection_Zorbo.h"
#include "games/zorbo/screens/SettingScreen_Zorbo.h"
#include "games/zorbo/screens/Tutorial_Zorbo.h"
#include "games/zorbo/screens/Welcome_Zorbo.h"
#include "games/zorbo/screens/YouLose_Zorbo.h"
#include "games/zorbo/screens/YouWin_Zorbo.h"
#include "games/zorbo/sound/SoundRegistration.h"

namespace zorbo_data {
// Declared by hand rather than through a header, so the compiler cannot compare it with its
// definition; keep the name, namespace and return type the same in both.
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace zorbo {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(zorbo_data::libraries());
  r.registerClasses<Zorbo, Container_Zorbo, Welcome_Zorbo, Instruction_Zorbo, CreditScreen_Zorbo,
                    SettingScreen_Zorbo, Tutorial_Zorbo, Selection_Zorbo, YouWin_Zorbo,
                    YouLose_Zorbo, PauseScreen_Zorbo>();
  registerScreenClips(r);
  // The seven steps and the four rooms. The level class is spelled LeavingRoom_Zorbo, while the
  // clip function below says LivingRoom, so a search needs both spellings.
  r.registerClasses<Step1_Zorbo, Step2_Zorbo, Step3_Zorbo, Step4_Zorbo, Step5_Zorbo, Step6_Zorbo,
                    Step7_Zorbo, LeavingRoom_Zorbo, BedRoom_Zorbo, Kitchen_Zorbo, BathRoom_Zorbo>();
  clips::registerStep1Clips(r);
  clips::registerWidgetClips(r);
  clips::registerStep2Clips(r);
  clips::registerStep3Clips(r);
  clips::registerStep4Clips(r);
  clips::registerStep5Clips(r);
  clips::registerStep6Clips(r);
  clips::registerStep7Clips(r);
  clips::registerLivingRoomClips(r);
  clips::registerBedRoomClips(r);
  clips::registerKitchenClips(r);
  clips::registerBathRoomClips(r);
  registerSoundClasses(r);
  // The root is given as a string, which the compiler does not check against the class Zorbo
  // registered above; a rename has to change both.
  r.setRootClass("Zorbo");
}

}  // namespace zorbo
