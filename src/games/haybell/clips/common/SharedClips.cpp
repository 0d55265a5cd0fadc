#include "games/haybell/clips/common/SharedClips.h"

#include "games/common/levels/BarClip.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/haybell/levels/machinery/LevelParams.h"

namespace haybell::clips {

using common::levels::stopAndCallLevel;
using common::levels::stopAt;

Levelup_345::Levelup_345() {
  addFrameScript(1, [this] {
    stop();
    // Resting, the panel is out of sight; the level fills it meanwhile.
    setVisible(false);
  });
  addFrameScript(2, [this] { setVisible(true); });
  // The host that holds the game may offer a popup at the panel's entrance;
  // no host here does, so frame 2 only plays on.
  stopAt(*this, machinery::kPanelShown);
}

Mc_pausebutton_341::Mc_pausebutton_341() {
  addFrameScript(1, [this] {
    stop();
    common::levels::asButton(*this);
  });
  stopAt(*this, 2);
}

Mc_HintinS1_318::Mc_HintinS1_318() {
  // Closed, the bubble shows no request.
  addFrameScript(1, [this] {
    stop();
    if (auto inner = child<engine::MovieClip>("hint")) inner->gotoAndStop(1);
  });
  stopAndCallLevel(*this, 3, "actHint", {1, 1});
}

gr_hand_cursor_60::gr_hand_cursor_60() {
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

handCursor_level1_384::handCursor_level1_384() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(false);
  });
}

void registerSharedClips(engine::ModuleRegistrar& r) {
  r.registerClass<Levelup_345>("Levelup_345");
  r.registerClass<common::levels::BarClip>("GameBar_Haybell");
  r.registerClass<Mc_pausebutton_341>("Mc_pausebutton_341");
  r.registerClass<Mc_HintinS1_318>("Mc_HintinS1_318");
  r.registerClass<gr_hand_cursor_60>("gr_hand_cursor_60");
  r.registerClass<handCursor_level1_384>("handCursor_level1_384");
}

}  // namespace haybell::clips
