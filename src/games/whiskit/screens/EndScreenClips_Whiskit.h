#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace whiskit {

// The win screen's baby rig (`animbaby`, holding `inbaby`): at rest it keeps
// the thank-you, laugh and tasty voices quiet.
class Mc_QXuwin_976 : public engine::MovieClip {
 public:
  Mc_QXuwin_976();
};

// The win screen's mother rig (`animmom`, holding `inmom`).
class Mc_momuwin_975 : public engine::MovieClip {
 public:
  Mc_momuwin_975();
};

// The baby watching her mother: on the win screen it loops frames 2 to 13;
// placed anywhere else it has no actions.
class QX_Normallookmom_149 : public engine::MovieClip {
 public:
  QX_Normallookmom_149();

 private:
  bool onWinScreen() const;
};

// The lose screen's broken egg: at its end it moves the baby rig on.
class QX_eggbreaklose_944 : public engine::MovieClip {
 public:
  QX_eggbreaklose_944();
};

// The win screen's star display, played from frame 2: one star appears at a
// time with its sound, and it stops after one star for the weakest rating
// (`star` 3), two for `star` 2 and three for the best (`star` 1).
class star_appe4_01_978 : public engine::MovieClip {
 public:
  star_appe4_01_978();
  // The rating a fractional average shows: the nearest of 1, 2 and 3.
  static int ratingShown(double star);
};

// Registers the clips above under their symbol names.
void registerEndScreenClips(engine::ModuleRegistrar& registrar);

}  // namespace whiskit
