/*
 * Leaves the choice of face to the shared showWinFace(), where the lose screen names a fixed one.
 */
#include "games/haybell/screens/YouWin_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

void YouWin_Haybell::updateStar() {
  showWinFace();
}

}  // namespace haybell
