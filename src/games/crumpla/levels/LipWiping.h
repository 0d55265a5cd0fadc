#pragma once

#include "games/crumpla/levels/machinery/LevelMachinery.h"

namespace crumpla {

// The bedroom's lip wiping: while the tissue is carried under the open "h_move"
// bubble, every eighth pointer move inside the child's hit area lowers the
// opacity of her lips' dirt by one, so a fully opaque layer clears at once.
// Moves outside the hit area count nothing and reset nothing.
class LipWiping {
 public:
  static constexpr int kMovesPerWipe = 8;

  // One pointer move; true on the move that leaves the lips clean.
  bool onMove(const machinery::LevelMachinery& m);

  int moveTimer = 0;
};

}  // namespace crumpla
