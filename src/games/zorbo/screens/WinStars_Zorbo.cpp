/*
 * Drives the star animation by frame scripts: a star's first frame plays its sound, and its last
 * frame asks stopAt whether to halt there.
 */
#include "games/zorbo/screens/WinStars_Zorbo.h"

#include <algorithm>
#include <cmath>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;

void playStar(int id) {
  if (Zorbo::soundController) Zorbo::soundController->playSound(id);
}
}  // namespace

// Halves round up, so 2.5 gives 3; a rating of 0.25 rounds to 0 and is raised to 1.
int WinStars_Zorbo::starsFor(double star) {
  return static_cast<int>(std::clamp(std::lround(star), 1L, 3L));
}

WinStars_Zorbo::WinStars_Zorbo() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [] { playStar(SC::SOUND_LEVELUP_STAR1); });
  addFrameScript(8, [this] { stopAt(1); });
  addFrameScript(9, [] { playStar(SC::SOUND_LEVELUP_STAR2); });
  addFrameScript(15, [this] { stopAt(2); });
  addFrameScript(16, [] { playStar(SC::SOUND_LEVELUP_STAR3); });
  addFrameScript(22, [this] { stopAt(3); });
}

// At a rating of 1.75, frame 8 is passed and frame 15 stops; the third star stops without a check.
void WinStars_Zorbo::stopAt(int stars) {
  if (stars < 3 && starsFor(Zorbo::star) != stars) return;
  stop();
  Zorbo::clickLevelup = true;
}

}  // namespace zorbo
