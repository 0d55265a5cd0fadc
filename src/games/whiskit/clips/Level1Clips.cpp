/*
 * Gives the hint bubbles and the toy box their frame actions, and registers the classes and
 * scripted clips of levels 1 and 2. The constructors only attach actions; the work is done when a
 * clip reaches the frame.
 */
#include "games/whiskit/clips/Level1Clips.h"

#include <utility>

#include "games/common/levels/ClipCallbacks.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/Step5_Whiskit.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"

namespace whiskit::clips {

HintBubble::HintBubble(int level) {
  common::levels::stopAt(*this, 1);
  addFrameScript(3, [this, level] {
    stop();
    // A bubble built with 2 calls actHint only when its parent level's parameters also say 2;
    // otherwise it just stops.
    auto* owner = common::levels::levelAt<machinery::LevelHost>(*this, 1);
    if (owner && owner->machinery().params().level == level) owner->machinery().actHint();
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
  // Both symbols share one class and differ only in the level number each factory copies.
  for (const auto& [symbol, level] :
       {std::pair{"hintbubbletvk1step5_461", 1}, std::pair{"hintbubbletvk1_563", 2}})
    r.registerClass(symbol, [level = level] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<HintBubble>(level));
    });
  r.registerClass<toys_338>("toys_338");
  registerScripts(r, level1Scripts());
  registerScripts(r, level2Scripts());
  registerScripts(r, sharedScripts());
}

}  // namespace whiskit::clips
