/*
 * Runs the level 3 clips whose frames need more than a script row: the oven keypad zoom, the egg
 * breaking and the spoon dip. Each looks up the level above it when a frame is entered, one parent
 * up for the zoom and two for the others, and skips the level's part when it is not found. They
 * then work on the level's own clips and state, such as its egg count and keypad.
 */
#include "games/whiskit/clips/Level3Clips.h"

#include <string>
#include <utility>

#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/clips/Scripts.h"
#include "games/whiskit/levels/Step2_Whiskit.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit::clips {

namespace {

using SC = SoundController_Whiskit;

// The level-3 class the clip's parent's parent is, or null.
Step2_Whiskit* ownerTwoUp(const engine::MovieClip& clip) {
  return common::levels::levelAt<Step2_Whiskit>(clip, 2);
}

// Stops at the last frame: a clip on frame 4 of 4 stays there. Null, or an object that is not a
// movie clip, is ignored.
void nextFrameOf(engine::DisplayObject* o) {
  auto* clip = o ? o->asMovieClip() : nullptr;
  if (clip) clip->gotoAndStop(std::min(clip->currentFrame() + 1, clip->totalFrames()));
}

}  // namespace

TIMER_ZOOM_819::TIMER_ZOOM_819() {
  addFrameScript(1, [this] {
    stop();
    keypadShown(false);
  });
  // The keypad is already visible while the zoom runs, before setTemp is called at frame 4.
  addFrameScript(2, [this] { keypadShown(true); });
  addFrameScript(4, [this] {
    stop();
    if (auto* owner = common::levels::levelAt<Step2_Whiskit>(*this, 1)) {
      effects::stop(SC::SOUND_SWISH);
      owner->setTemp();
    }
  });
  addFrameScript(7, [this] {
    stop();
    keypadShown(false);
    if (auto* owner = common::levels::levelAt<Step2_Whiskit>(*this, 1)) owner->keypad.showOnOven();
  });
}

void TIMER_ZOOM_819::keypadShown(bool shown) {
  if (auto pad = child<engine::MovieClip>("intimer")) pad->setVisible(shown);
}

QX_eggbreak_733::QX_eggbreak_733() {
  addFrameScript(1, [this] {
    auto* owner = ownerTwoUp(*this);
    auto bowl = child<engine::MovieClip>("inbowl");
    if (!owner || !bowl) return;
    static constexpr const char* kContents[] = {"withham", "egg1", "egg2"};
    // The count already includes the egg being broken: 1 shows "withham", 2 "egg1" and 3 "egg2".
    // Other counts leave the bowl as it is, which also keeps the index inside the array.
    if (owner->eggCount >= 1 && owner->eggCount <= 3)
      bowl->gotoAndStop(kContents[owner->eggCount - 1]);
  });
  addFrameScript(11, [this] {
    if (auto* owner = ownerTwoUp(*this)) owner->playEffects("egg");
  });
  addFrameScript(19, [this] {
    // The egg lands: the bowl in this clip moves on one frame, as the table's bowl does at frame
    // 23.
    nextFrameOf(child<engine::MovieClip>("inbowl").get());
    effects::stop(SC::SOUND_EGG);
  });
  addFrameScript(23, [this] {
    stop();
    auto* owner = ownerTwoUp(*this);
    if (!owner) return;
    machinery::LevelMachinery& m = owner->m;
    if (auto* bowl = m.find("bowl1")) {
      bowl->setVisible(true);
      nextFrameOf(bowl);
    }
    if (auto* table = m.find("table1")) table->setVisible(true);
    auto* host = dynamic_cast<engine::MovieClip*>(parent());
    // With eggCount at 1 or 2 the egg demand shows again and the response time restarts from 0; at
    // 3 Tovi laughs instead.
    if (owner->eggCount >= 3) {
      owner->playEffects("laugh");
      if (host) host->gotoAndStop("laugh");
    } else {
      m.showHint("h_egg");
      m.responseTime = 0;
      if (host) host->gotoAndStop("normal");
    }
  });
}

spoonmixirpick_750::spoonmixirpick_750() {
  common::levels::stopAt(*this, 1);
  // The parent here is the bowl, whose content drops by one frame partway through the dip.
  addFrameScript(6, [this] { nextFrameOf(parent()); });
  addFrameScript(8, [this] {
    stop();
    auto* owner = ownerTwoUp(*this);
    if (!owner) return;
    if (auto* demand = owner->m.clip("hint.hint")) demand->gotoAndStop("h_spoon");
    if (auto* spoon = owner->m.clip("Dspoon")) spoon->gotoAndStop(1);
    owner->attachSpoon();
  });
}

void registerLevel3(engine::ModuleRegistrar& r) {
  r.registerClass<TIMER_ZOOM_819>("TIMER_ZOOM_819");
  r.registerClass<QX_eggbreak_733>("QX_eggbreak_733");
  r.registerClass<spoonmixirpick_750>("spoonmixirpick_750");
  registerScripts(r, level3Scripts());
}

}  // namespace whiskit::clips
