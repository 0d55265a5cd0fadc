#include "games/whiskit/clips/Level1Clips.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/Step5_Whiskit.h"

namespace whiskit::clips {

hintbubbletvk1step5_461::hintbubbletvk1step5_461() {
  common::levels::stopAt(*this, 1);
  addFrameScript(3, [this] {
    stop();
    if (auto* level = common::levels::levelAt<Step5_Whiskit>(*this, 1)) level->m.actHint();
  });
}

toys_338::toys_338() {
  addFrameScript(1, [this] {
    stop();
    setMouseEnabled(true);
    setMouseChildren(false);
  });
  addFrameScript(2, [this] {
    stop();
    setMouseEnabled(false);
    setMouseChildren(true);
  });
}

void registerLevel1(engine::ModuleRegistrar& r) {
  r.registerClass<Step5_Whiskit>("Step5_Whiskit");
  r.registerClass<hintbubbletvk1step5_461>("hintbubbletvk1step5_461");
  r.registerClass<toys_338>("toys_338");
  registerScripts(r, level1Scripts());
  registerScripts(r, sharedScripts());
}

}  // namespace whiskit::clips
