#include "games/haybell/screens/YouWin_Haybell.h"

#include "games/haybell/Haybell.h"

namespace haybell {

namespace {
constexpr int kLevels = 3;
}

void YouWin_Haybell::updateStar() {
  showFace(winFaceFrame(Haybell::starCount, kLevels, Haybell::star));
}

}  // namespace haybell
