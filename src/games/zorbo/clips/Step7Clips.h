#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the crash memory and the rocket-part hunt (level 7); the
// crashing rocket also comes down in the news (level 6), and the speech
// dialogs also talk in the living room.
class MC_Rocket_007___842 : public engine::MovieClip {
 public:
  MC_Rocket_007___842();
};
class Mc_Alien_Runing_007_853 : public engine::MovieClip {
 public:
  Mc_Alien_Runing_007_853();
};
class Baby_Says_nice_192 : public engine::MovieClip {
 public:
  Baby_Says_nice_192();
};
class Baby_says_keepit_up_197 : public engine::MovieClip {
 public:
  Baby_says_keepit_up_197();
};
class Baby_says_kesdfsdf_198 : public engine::MovieClip {
 public:
  Baby_says_kesdfsdf_198();
};
class Rpart2_851 : public engine::MovieClip {
 public:
  Rpart2_851();
};
class MC_TAz222_196 : public engine::MovieClip {
 public:
  MC_TAz222_196();
};
class MC_TAz_194 : public engine::MovieClip {
 public:
  MC_TAz_194();
};

void registerStep7Clips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
