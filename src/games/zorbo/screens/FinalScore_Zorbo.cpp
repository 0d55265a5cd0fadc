/*
 * Adds up the four chapter totals for an end screen and prints the result there.
 */
#include "games/zorbo/screens/FinalScore_Zorbo.h"

#include <string>

#include "engine/display/TextField.h"
#include "games/zorbo/Zorbo.h"

namespace zorbo {

void showFinalScore(engine::MovieClip& screen) {
  auto text = screen.child<engine::TextField>("finalScore");
  if (!text) return;
  // The cast follows the addition, so any fraction is dropped once from the sum, not from each
  // total.
  Zorbo::finalScore = static_cast<int>(Zorbo::totalScore1 + Zorbo::totalScore2 +
                                       Zorbo::totalScore3 + Zorbo::totalScore4);
  text->setText(std::to_string(Zorbo::finalScore));
}

}  // namespace zorbo
