#include "games/pannik/clips/level1/Level1Clips.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/pannik/levels/Step1_Pannik.h"

namespace pannik::clips {

using common::levels::asButton;
using common::levels::levelAt;
using common::levels::stopAt;

namespace {

// The face clip, four parents above one of its animations.
engine::MovieClip* faceOf(Step1_Pannik& level) {
  return level.m.clip("baby.innerBaby.baby1");
}

// Stops on both frames and lets the section button inside take taps.
void sectionHolder(engine::MovieClip& clip) {
  for (int frame : {1, 2})
    clip.addFrameScript(frame, [&clip] {
      clip.stop();
      clip.setMouseChildren(true);
    });
}

// Where `rack1` stands at a frame of the shelves, in sections from the
// vegetables: frames 1 to 17 roll ahead, 17 to 33 roll back.
double sectionAt(int frame) {
  if (frame <= 17) return (frame - 1) / 4.0;
  return 4.0 - (frame - 17) / 4.0;
}

constexpr double kSectionWidth = 900;

}  // namespace

Symbol33_55::Symbol33_55() {
  stopAt(*this, 1);
  addFrameScript(17, [this] {
    stop();
    if (auto* level = levelAt<Step1_Pannik>(*this, 1)) level->moveRack();
  });
  addFrameScript(34, [this] {
    auto* level = levelAt<Step1_Pannik>(*this, 1);
    if (!level) return;
    level->canPick = true;
    level->m.faceTo("hereThere");
    level->changeButton();
    gotoAndStop(1);
  });
}

objrackanimation_135::objrackanimation_135() {
  for (int frame = 1; frame <= 33; ++frame) {
    const bool ahead = frame == 1 || frame == 5 || frame == 9 || frame == 13 || frame == 17;
    const bool back = frame == 21 || frame == 25 || frame == 29 || frame == 33;
    addFrameScript(frame, [this, ahead, back] {
      place();
      if (!ahead && !back) return;
      stop();
      auto* level = levelAt<Step1_Pannik>(*this, 1);
      if (!level) return;
      if (ahead)
        level->checkDestiny();
      else
        level->checkDestiny1();
    });
  }
}

void objrackanimation_135::place() {
  if (auto shelves = getChildByName("rack1"))
    shelves->setX(-kSectionWidth * sectionAt(currentFrame()));
}

hintanimation1_192::hintanimation1_192() {
  // The request shows only once the bubble is open.
  for (int frame = 1; frame <= 4; ++frame)
    addFrameScript(frame, [this, frame] {
      if (frame == 1 || frame == 4) stop();
      if (auto hint = getChildByName("hint")) hint->setVisible(frame == 4);
    });
}

bodyBabyhappymallcopy_77::bodyBabyhappymallcopy_77() {
  addFrameScript(1, [this] {
    if (auto* level = levelAt<Step1_Pannik>(*this, 4)) level->playEffects("watch");
  });
  addFrameScript(31, [this] {
    stop();
    if (auto* level = levelAt<Step1_Pannik>(*this, 4)) level->showOrder();
  });
}

bodyBabylaughmallcopy3_76::bodyBabylaughmallcopy3_76() {
  addFrameScript(9, [this] {
    stop();
    auto* level = levelAt<Step1_Pannik>(*this, 4);
    if (!level) return;
    level->m.waitingTime = 0;
    if (auto* face = faceOf(*level)) face->gotoAndStop("normal");
  });
}

bodyBabysayingnomall_73::bodyBabysayingnomall_73() {
  addFrameScript(17, [this] {
    if (auto* level = levelAt<Step1_Pannik>(*this, 4))
      if (auto* face = faceOf(*level)) face->gotoAndStop("normal");
  });
}

Symbol22_203::Symbol22_203() {
  sectionHolder(*this);
}
Symbol23_206::Symbol23_206() {
  sectionHolder(*this);
}
Symbol26_210::Symbol26_210() {
  sectionHolder(*this);
}

brinjalbunch_173::brinjalbunch_173() {
  addFrameScript(1, [this] { asButton(*this); });
}
tomatobunch_170::tomatobunch_170() {
  addFrameScript(1, [this] { asButton(*this); });
}
carrot001_128::carrot001_128() {
  addFrameScript(1, [this] {
    stop();
    asButton(*this);
  });
}
carrot01_127::carrot01_127() {
  addFrameScript(1, [this] { setButtonMode(false); });
}

}  // namespace pannik::clips
