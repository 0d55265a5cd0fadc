#include "games/whiskit/screens/YouLose_Whiskit.h"

#include "games/whiskit/Whiskit.h"

namespace whiskit {

double YouLose_Whiskit::finalScore() const {
  // A run can end in level 2, so its own points count instead of totalScore2.
  return Whiskit::totalScore1 + Whiskit::levelScore2 + Whiskit::totalScore3 + Whiskit::totalScore4 +
         Whiskit::totalScore5;
}

}  // namespace whiskit
