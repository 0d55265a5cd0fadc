/*
 * Counts pointer moves that meet three conditions at once, fades the dirt layer on every eighth,
 * and reports when none of it is left.
 */
#include "games/crumpla/levels/LipWiping.h"

namespace crumpla {

bool LipWiping::onMove(const machinery::LevelMachinery& m) {
  if (m.carried() != "Dtissue" || !m.bubbleOpen("h_move") || !m.pointerIn("tovi2.tovihit"))
    return false;
  if (++moveTimer < kMovesPerWipe) return false;
  moveTimer = 0;
  engine::DisplayObject* dirt = m.find("tovi2.lipbaby.dirt");
  if (!dirt) return false;
  dirt->setAlpha(dirt->alpha() - 1);
  return dirt->alpha() <= 0;
}

}  // namespace crumpla
