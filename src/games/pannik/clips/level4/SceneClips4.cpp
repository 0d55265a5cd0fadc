#include "games/pannik/clips/level4/SceneClips4.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/levels/Step4_Pannik.h"

namespace pannik {

namespace {

constexpr double kOffScreenX = -700;

Step4_Pannik* owner(const engine::MovieClip& clip) {
  return common::levels::levelAt<Step4_Pannik>(clip, 1);
}

void stopWithoutChildEvents(engine::MovieClip& clip, int frame) {
  clip.addFrameScript(frame, [&clip] {
    clip.stop();
    clip.setMouseChildren(false);
  });
}

}  // namespace

hintanimation4_553::hintanimation4_553() {
  common::levels::stopAt(*this, 1);
  addFrameScript(4, [this] {
    stop();
    if (auto* level = owner(*this)) level->actProp();
  });
}

Mc_pureebowlcopy_574::Mc_pureebowlcopy_574() {
  stopWithoutChildEvents(*this, 1);
  addFrameScript(12, [this] {
    stop();
    setMouseEnabled(false);
  });
  addFrameScript(22, [this] {
    stop();
    setX(kOffScreenX);
  });
}

Mc_vegpureebowlcopy_564::Mc_vegpureebowlcopy_564() {
  stopWithoutChildEvents(*this, 1);
  addFrameScript(13, [this] {
    stop();
    setMouseEnabled(false);
  });
  addFrameScript(21, [this] {
    stop();
    if (auto* level = owner(*this)) level->checkToCall();
    setX(kOffScreenX);
  });
}

Mc_rabbit_looking_541::Mc_rabbit_looking_541() {
  addFrameScript(18, [this] {
    stop();
    common::levels::holderTo(*this, "normal");
  });
}

Mc_rabbit_smell_544::Mc_rabbit_smell_544() {
  addFrameScript(21, [this] { common::levels::holderTo(*this, "normal"); });
}

mc_carrot_573::mc_carrot_573() {
  stopWithoutChildEvents(*this, 1);
  stopWithoutChildEvents(*this, 2);
  common::levels::stopAt(*this, 3);
}

guavabowl_566::guavabowl_566() {
  stopWithoutChildEvents(*this, 1);
  stopWithoutChildEvents(*this, 2);
  common::levels::stopAt(*this, 3);
}

table3_536::table3_536() {
  addFrameScript(1, [this] {
    setMouseEnabled(true);
    setMouseChildren(false);
  });
}

}  // namespace pannik
