/*
 * Registers one hint bubble symbol for each of levels 3, 4 and 5 through a factory, since
 * HintBubble needs its level number when it is built, then registers level 3's own clips.
 */
#include "games/whiskit/clips/Levels3to5Clips.h"

#include <memory>
#include <utility>

#include "games/whiskit/clips/Level1Clips.h"
#include "games/whiskit/clips/Level3Clips.h"

namespace whiskit::clips {

void registerLevels3to5(engine::ModuleRegistrar& r) {
  for (const auto& [symbol, level] :
       {std::pair{"hintbubbletvk2_829", 3}, std::pair{"hintbubblestep7_905", 4},
        std::pair{"hintbubbletvk3_275", 5}})
    r.registerClass(symbol, [level = level] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<HintBubble>(level));
    });
  registerLevel3(r);
}

}  // namespace whiskit::clips
