/*
 * Leaves the choice of face to the inherited showWinFace.
 */
#include "games/pannik/screens/YouWin_Pannik.h"

#include "games/pannik/Pannik.h"

namespace pannik {

void YouWin_Pannik::updateStar() {
  showWinFace();
}

}  // namespace pannik
