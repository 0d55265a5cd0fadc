/*
 * Drives the panel by three frame scripts: frame 1 hides and stops it, frame 2 undoes the hiding
 * as it plays on, and kShownFrame stops it.
 */
#include "games/pannik/clips/common/Levelup_221.h"

#include "engine/runtime/Runtime.h"

namespace pannik::clips {

Levelup_221::Levelup_221() {
  addFrameScript(1, [this] { rest(); });
  addFrameScript(2, [this] { setVisible(true); });
  addFrameScript(kShownFrame, [this] { stop(); });
}

void Levelup_221::rest() {
  stop();
  // Resting, the panel is out of sight.
  setVisible(false);
  engine::Runtime::current().pointer().setCursorVisible(true);
  setMouseChildren(true);
  setMouseEnabled(false);
}

}  // namespace pannik::clips
