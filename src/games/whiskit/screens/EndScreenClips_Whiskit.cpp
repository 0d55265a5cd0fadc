/*
 * Gives the animated parts of the win and lose screens their frame scripts. The constructors only
 * attach the scripts; the work happens when the playhead reaches a frame. Sounds go through the
 * shared Whiskit::soundController and are skipped while it is null. Some clips first check which
 * screen they sit on, two levels up.
 */
#include "games/whiskit/screens/EndScreenClips_Whiskit.h"

#include <algorithm>
#include <cmath>

#include "games/whiskit/Whiskit.h"
#include "games/whiskit/screens/YouLose_Whiskit.h"
#include "games/whiskit/screens/YouWin_Whiskit.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit {

namespace {
using SC = SoundController_Whiskit;

void playEffect(int id) {
  if (Whiskit::soundController) Whiskit::soundController->playSound(id);
}
void stopEffect(int id) {
  if (Whiskit::soundController) Whiskit::soundController->stopSound(id);
}

// The rig lies between the clip and its screen, hence the parent's parent. A rig without a parent
// gives false, since dynamic_cast of null is null.
template <class Screen>
bool grandparentIs(const engine::DisplayObject& clip) {
  const auto* holder = clip.parent();
  return holder && dynamic_cast<const Screen*>(holder->parent()) != nullptr;
}
}  // namespace

Mc_QXuwin_976::Mc_QXuwin_976() {
  addFrameScript(1, [this] {
    stop();
    stopEffect(SC::SOUND_LAUGH);
    stopEffect(SC::SOUND_THANKS);
    stopEffect(SC::SOUND_MOMTASTY);
  });
}

Mc_momuwin_975::Mc_momuwin_975() {
  addFrameScript(1, [this] {
    stop();
    stopEffect(SC::SOUND_MOMTASTY);
  });
}

QX_Normallookmom_149::QX_Normallookmom_149() {
  // Off the win screen this returns before stop(), so the clip simply plays on.
  addFrameScript(1, [this] {
    if (!onWinScreen()) return;
    stop();
    stopEffect(SC::SOUND_THANKS);
    stopEffect(SC::SOUND_LAUGH);
  });
  addFrameScript(13, [this] {
    // The loop returns to frame 2, because frame 1 would stop it again.
    if (onWinScreen()) gotoAndPlay(2);
  });
}

bool QX_Normallookmom_149::onWinScreen() const {
  return grandparentIs<YouWin_Whiskit>(*this);
}

QX_eggbreaklose_944::QX_eggbreaklose_944() {
  addFrameScript(1, [this] { stop(); });
  // The egg stops on any screen, but the rig around it is advanced one frame only on the lose
  // screen.
  addFrameScript(17, [this] {
    stop();
    if (!grandparentIs<YouLose_Whiskit>(*this)) return;
    if (auto* holder = parent() ? parent()->asMovieClip() : nullptr) holder->nextFrame();
  });
}

// Halves round away from zero and the ends are clamped: 1.4 gives 1, 2.5 gives 3, and 0 gives 1.
int star_appe4_01_978::ratingShown(double star) {
  return static_cast<int>(std::clamp(std::lround(star), 1L, 3L));
}

// The rating is read as frames 7 and 12 are reached, so Whiskit::star must be set before then. A
// star of 2.4 counts as 2: it passes frame 7, sounds the second star at 8 and stops at 12.
star_appe4_01_978::star_appe4_01_978() {
  addFrameScript(1, [this] {
    stop();
    stopEffect(SC::SOUND_STAR1);
    stopEffect(SC::SOUND_STAR2);
    stopEffect(SC::SOUND_STAR3);
  });
  addFrameScript(2, [] { playEffect(SC::SOUND_STAR1); });
  addFrameScript(7, [this] {
    if (ratingShown(Whiskit::star) == 3) stop();
  });
  addFrameScript(8, [] { playEffect(SC::SOUND_STAR2); });
  addFrameScript(12, [this] {
    if (ratingShown(Whiskit::star) == 2) stop();
  });
  addFrameScript(13, [] { playEffect(SC::SOUND_STAR3); });
  addFrameScript(18, [this] { stop(); });
}

void registerEndScreenClips(engine::ModuleRegistrar& r) {
  r.registerClasses<Mc_QXuwin_976, Mc_momuwin_975, QX_Normallookmom_149, QX_eggbreaklose_944,
                    star_appe4_01_978>();
}

}  // namespace whiskit
