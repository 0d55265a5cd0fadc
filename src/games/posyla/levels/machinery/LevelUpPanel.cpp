/*
 * Opens the level-up panel, fills in score, bonus and smiley, and leaves the result in the game's
 * static state for the code that follows. It must run once per level, because each call adds the
 * star to the running count again.
 */
#include "games/posyla/levels/machinery/LevelUpPanel.h"

#include <string>

#include "games/common/levels/SceneLookup.h"
#include "games/posyla/Posyla.h"

namespace posyla::machinery {

void openLevelUpPanel(const engine::DisplayObject& level, int score, int bonus, int star) {
  using common::levels::clipAt;
  using common::levels::textAt;
  // The panel's score box is drawn from its frame 2 on: it opens first.
  if (auto* panel = clipAt(level, "levelUp")) panel->gotoAndPlay(2);
  if (auto* field = textAt(level, "levelUp.scoreBox.levelScore"))
    field->setText(std::to_string(score));
  if (auto* field = textAt(level, "levelUp.scoreBox.happyScore"))
    field->setText(std::to_string(bonus));
  Posyla::star = star;
  // The star is also the smiley's frame number.
  if (auto* smiley = clipAt(level, "levelUp.scoreBox.mySmiley")) smiley->gotoAndStop(star);
  Posyla::starCount += star;
  if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
  Posyla::isLevelUp = true;
}

}  // namespace posyla::machinery
