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
std::vector<std::pair<std::string, std::string>> libraries();
}

namespace zorbo {

void registerModule(engine::ModuleRegistrar& r) {
  r.addLibraries(zorbo_data::libraries());
  r.registerClass<Zorbo>("Zorbo");
  r.registerClass<Container_Zorbo>("Container_Zorbo");
  r.registerClass<Welcome_Zorbo>("Welcome_Zorbo");
  r.registerClass<Instruction_Zorbo>("Instruction_Zorbo");
  r.registerClass<CreditScreen_Zorbo>("CreditScreen_Zorbo");
  r.registerClass<SettingScreen_Zorbo>("SettingScreen_Zorbo");
  r.registerClass<Tutorial_Zorbo>("Tutorial_Zorbo");
  r.registerClass<Selection_Zorbo>("Selection_Zorbo");
  r.registerClass<YouWin_Zorbo>("YouWin_Zorbo");
  r.registerClass<YouLose_Zorbo>("YouLose_Zorbo");
  r.registerClass<PauseScreen_Zorbo>("PauseScreen_Zorbo");
  registerScreenClips(r);
  r.registerClass<Step1_Zorbo>("Step1_Zorbo");
  clips::registerStep1Clips(r);
  clips::registerWidgetClips(r);
  r.registerClass<Step2_Zorbo>("Step2_Zorbo");
  clips::registerStep2Clips(r);
  r.registerClass<Step3_Zorbo>("Step3_Zorbo");
  clips::registerStep3Clips(r);
  r.registerClass<Step4_Zorbo>("Step4_Zorbo");
  clips::registerStep4Clips(r);
  r.registerClass<Step5_Zorbo>("Step5_Zorbo");
  clips::registerStep5Clips(r);
  r.registerClass<Step6_Zorbo>("Step6_Zorbo");
  clips::registerStep6Clips(r);
  r.registerClass<Step7_Zorbo>("Step7_Zorbo");
  clips::registerStep7Clips(r);
  r.registerClass<LeavingRoom_Zorbo>("LeavingRoom_Zorbo");
  clips::registerLivingRoomClips(r);
  r.registerClass<BedRoom_Zorbo>("BedRoom_Zorbo");
  clips::registerBedRoomClips(r);
  r.registerClass<Kitchen_Zorbo>("Kitchen_Zorbo");
  clips::registerKitchenClips(r);
  r.registerClass<BathRoom_Zorbo>("BathRoom_Zorbo");
  clips::registerBathRoomClips(r);
  registerSoundClasses(r);
  r.setRootClass("Zorbo");
}

}  // namespace zorbo
