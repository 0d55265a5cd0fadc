#include "games/posyla/screens/YouWin_Posyla.h"

#include "games/posyla/Posyla.h"

namespace posyla {

namespace {
constexpr int kLevels = 4;
}

void YouWin_Posyla::updateStar() {
  showFace(winFaceFrame(Posyla::starCount, kLevels, Posyla::star));
}

}  // namespace posyla
