#include "games/zorbo/screens/ButtonFaces_Zorbo.h"

namespace zorbo {

// The frame action also runs at construction, so the face is whole before
// the first tick.
FULLBUTTON_16_40::FULLBUTTON_16_40() {
  setMouseChildren(false);
  addFrameScript(1, [this] { setMouseChildren(false); });
}

sadfssdf_24::sadfssdf_24() {
  setMouseChildren(false);
  setButtonMode(true);
  addFrameScript(1, [this] {
    setMouseChildren(false);
    setButtonMode(true);
  });
}

MusicBTcopy2_47::MusicBTcopy2_47() {
  for (int frame = 1; frame <= 2; ++frame) {
    addFrameScript(frame, [this] {
      stop();
      setButtonMode(true);
    });
  }
}

block1_663::block1_663() {
  addFrameScript(1, [this] { setButtonMode(true); });
}

}  // namespace zorbo
