/*
 * Turns a score sum into the whole number that is both kept in Whiskit::finalScore and shown on
 * the screen.
 */
#include "games/whiskit/screens/FinalScore_Whiskit.h"

#include <string>

#include "engine/display/TextField.h"
#include "games/whiskit/Whiskit.h"

namespace whiskit {

void showFinalScore(engine::MovieClip& screen, double sum) {
  auto text = screen.child<engine::TextField>("finalScore");
  if (!text) return;
  // The cast drops the fraction rather than rounding: 87.9 becomes 87.
  Whiskit::finalScore = static_cast<int>(sum);
  text->setText(std::to_string(Whiskit::finalScore));
}

}  // namespace whiskit
