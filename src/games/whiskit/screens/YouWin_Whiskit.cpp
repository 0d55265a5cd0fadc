#include "games/whiskit/screens/YouWin_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

double YouWin_Whiskit::finalScore() const {
  // Level 1's points are part of totalScore2, which carries them on.
  return Whiskit::totalScore2 + Whiskit::totalScore3 + Whiskit::totalScore4 + Whiskit::totalScore5;
}

void YouWin_Whiskit::updateStar() {
  // The average rating stays unrounded; the display picks its nearest picture.
  Whiskit::star = Whiskit::starCount / 4.0;
  if (auto stars = child<engine::MovieClip>("mySmiley")) stars->gotoAndPlay(2);
}

}  // namespace whiskit
