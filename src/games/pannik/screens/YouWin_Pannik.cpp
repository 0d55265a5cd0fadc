#include "games/pannik/screens/YouWin_Pannik.h"

#include "games/pannik/Pannik.h"

namespace pannik {

namespace {
constexpr int kLevels = 4;
}

void YouWin_Pannik::updateStar() {
  showFace(winFaceFrame(Pannik::starCount, kLevels, Pannik::star));
}

}  // namespace pannik
