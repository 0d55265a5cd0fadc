#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the parcel at the door (level 2). Each acts only when the
// named ancestor is one of its owners; otherwise it only stops.
class Mc_Open_Door_1031 : public engine::MovieClip {
 public:
  Mc_Open_Door_1031();
};
class Babystnd_Open_1021 : public engine::MovieClip {
 public:
  Babystnd_Open_1021();
};
class MC_Box_Shaking_1036 : public engine::MovieClip {
 public:
  MC_Box_Shaking_1036();
};
class Babystnd_Shoking_1024 : public engine::MovieClip {
 public:
  Babystnd_Shoking_1024();
};
// Also the heroine's line in the bedroom, which calls back afterToviWakeUp.
class Babystnd3_4_Talk_To_User_Do_U_Knw_1025 : public engine::MovieClip {
 public:
  Babystnd3_4_Talk_To_User_Do_U_Knw_1025();
};

void registerStep2Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
