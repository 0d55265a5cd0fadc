#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the scenes away from the rooms (level 6): the news, the
// surprise rocket, the launch and the landing. Each finds its owner two
// parents up and acts only for an owner of its class; otherwise it only stops.
class panel_875 : public engine::MovieClip {
 public:
  panel_875();
};
class Nanny_Talking_on_Tv_885 : public engine::MovieClip {
 public:
  Nanny_Talking_on_Tv_885();
};
class Mc_Zip_734 : public engine::MovieClip {
 public:
  Mc_Zip_734();
};
class Babystnd_surprise_for_alien_747 : public engine::MovieClip {
 public:
  Babystnd_surprise_for_alien_747();
};
class Baby_stand_take_fgh_733 : public engine::MovieClip {
 public:
  Baby_stand_take_fgh_733();
};
class Mc_alien_Happy_611 : public engine::MovieClip {
 public:
  Mc_alien_Happy_611();
};
class MC_Rocket_Go_Erth_830 : public engine::MovieClip {
 public:
  MC_Rocket_Go_Erth_830();
};
class MC_Rocket_818 : public engine::MovieClip {
 public:
  MC_Rocket_818();
};
class Mc_alien_jump___clap_719 : public engine::MovieClip {
 public:
  Mc_alien_jump___clap_719();
};

void registerStep6Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
