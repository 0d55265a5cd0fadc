#include "games/haybell/clips/common/SharedClips.h"

#include "games/common/levels/BarClip.h"
#include "games/haybell/clips/common/HaybellClips.h"
#include "games/haybell/levels/machinery/LevelParams.h"

namespace haybell::clips {

namespace {

std::vector<ClipScript> sharedScripts() {
  return {
      // Resting, the panel is out of sight; the level fills it meanwhile. The
      // host that holds the game may offer a popup at the panel's entrance; no
      // host here does, so frame 2 only plays on.
      {"Levelup_345",
       {{1, {stop(), visible(false)}}, {2, {visible(true)}}, {machinery::kPanelShown, {stop()}}}},
      {"Mc_pausebutton_341", {{1, {stop(), button()}}, {2, {stop()}}}},
      // Closed, the bubble shows no request.
      {"Mc_HintinS1_318",
       {{1, {stop(), inner("hint", 1)}}, {3, kOnLevel, {stop(), call("actHint")}}}},
      {"gr_hand_cursor_60", {{1, {pointer(false), children(false)}}}},
      {"handCursor_level1_384", {{1, {stop(), pointer(false), children(false)}}}},
  };
}

}  // namespace

void registerSharedClips(engine::ModuleRegistrar& r) {
  registerScripts(r, sharedScripts());
  r.registerClass<common::levels::BarClip>("GameBar_Haybell");
}

}  // namespace haybell::clips
