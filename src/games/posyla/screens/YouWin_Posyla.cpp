/*
 * Lets showWinFace choose the face, where the lose screen passes a fixed one.
 */
#include "games/posyla/screens/YouWin_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

void YouWin_Posyla::updateStar() {
  showWinFace();
}

}  // namespace posyla
