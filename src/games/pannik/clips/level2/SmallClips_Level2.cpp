#include "games/pannik/clips/level2/SmallClips_Level2.h"

#include "games/pannik/levels/Step2_Pannik.h"

namespace pannik::clips {

namespace {
Step2_Pannik* levelHolding(const engine::DisplayObject& clip) {
  return dynamic_cast<Step2_Pannik*>(clip.parent());
}
}  // namespace

hintanimation2_331::hintanimation2_331() {
  addFrameScript(1, [this] {
    stop();
    showHint(false);
  });
  addFrameScript(2, [this] { showHint(true); });
  addFrameScript(kOpenFrame, [this] {
    stop();
    showHint(true);
    if (Step2_Pannik* level = levelHolding(*this)) level->actProp();
  });
}

void hintanimation2_331::showHint(bool shown) {
  if (auto hint = getChildByName("hint")) hint->setVisible(shown);
}

Mc_emptybowl3copy6_302::Mc_emptybowl3copy6_302() {
  setMouseChildren(false);
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { stop(); });
}

bodyBabysayingno_327::bodyBabysayingno_327() {
  addFrameScript(kEndFrame, [this] {
    auto* face = parent() ? parent()->asMovieClip() : nullptr;
    if (face && levelHolding(*face)) face->gotoAndStop("normal");
  });
}

demo_446::demo_446() {
  addFrameScript(1, [this] {
    stop();
    if (Step2_Pannik* level = levelHolding(*this)) level->actProp();
  });
}

}  // namespace pannik::clips
