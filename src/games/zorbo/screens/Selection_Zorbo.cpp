/*
 * Leads the player to the story's next stop. init arms the listeners, turns off taps on the
 * blocks, then searches the stop table for the first raised flag, enables that stop's block and
 * remembers its clip in gObject. From then on each frame tick passes that clip to setGlow, whose
 * counters drive the green pulse and its sound. A tap on the enabled block makes onButton open the
 * tutorial or start the level and take the listeners down.
 */
#include "games/zorbo/screens/Selection_Zorbo.h"

#include <array>

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {
using SC = SoundController_Zorbo;

// The stops in the order their flags are tested: the flag, the tappable
// block, the clip that glows, and whether the map clears the flag.
struct Stop {
  // Points at the static flag itself, so writing through it changes the game's state and not a
  // copy.
  bool* flag;
  const char* block;
  const char* clip;
  // False for levels 2 and 3, whose flags Tutorial_Zorbo::init clears at levels 8 and 9; until
  // then the map finds them set again.
  bool clears;
};

std::array<Stop, 8> stops() {
  return {{{&Zorbo::startLevel1, "block1", "step1", true},
           {&Zorbo::startLevel2, "block2", "step2", false},
           {&Zorbo::startLevel3, "block3", "step3", false},
           {&Zorbo::startLevel4, "block4", "step4", true},
           {&Zorbo::startMiniLevel1, "mblock1", "mb1", true},
           {&Zorbo::startMiniLevel2, "mblock2", "mb2", true},
           {&Zorbo::startMiniLevel3, "mblock3", "mb3", true},
           {&Zorbo::startMiniLevel4, "mblock4", "mb4", true}}};
}

bool isLevelBlock(const std::string& name) {
  return name == "block1" || name == "block2" || name == "block3" || name == "block4";
}

bool isMiniBlock(const std::string& name) {
  return name == "mblock1" || name == "mblock2" || name == "mblock3" || name == "mblock4";
}
}  // namespace

void Selection_Zorbo::init() {
  showPointer();
  armTaps(engine::MouseEvent::CLICK);
  if (!hasEventListener(engine::MouseEvent::MOUSE_OVER))
    addEventListener(engine::MouseEvent::MOUSE_OVER, this, &Selection_Zorbo::onOver, false, 0,
                     true);
  if (!hasEventListener(engine::MouseEvent::MOUSE_OUT))
    addEventListener(engine::MouseEvent::MOUSE_OUT, this, &Selection_Zorbo::onOut, false, 0, true);
  if (!hasEventListener(engine::Event::ENTER_FRAME))
    addEventListener(engine::Event::ENTER_FRAME, this, &Selection_Zorbo::onEnter1, false, 0, true);

  alphaArray.clear();
  for (const char* name : {"step1", "step2", "step3", "step4"})
    alphaArray.push_back(getChildByName(name));
  blockArray.clear();
  for (const char* name :
       {"block1", "block2", "block3", "block4", "mblock1", "mblock2", "mblock3", "mblock4"})
    blockArray.push_back(child<engine::InteractiveObject>(name));
  // The blocks are turned off before the search, so at most one of them takes taps, and none when
  // no flag is set.
  for (auto& block : blockArray)
    if (block) block->setMouseEnabled(false);

  for (auto& clip : alphaArray)
    if (clip && clip->name() != Zorbo::currentLevelStart) clip->setAlpha(0.5);

  for (const Stop& s : stops()) {
    if (!*s.flag) continue;
    isGlow = true;
    if (auto block = child<engine::InteractiveObject>(s.block)) block->setMouseEnabled(true);
    gObject = getChildByName(s.clip);
    if (s.clears) *s.flag = false;
    // The first set flag wins; a later one stays set for another visit.
    break;
  }

  gotoAndStop(Zorbo::currentLevel);
}

void Selection_Zorbo::remove() {
  disarmTaps();
  if (hasEventListener(engine::MouseEvent::MOUSE_OVER))
    removeEventListener(engine::MouseEvent::MOUSE_OVER, this, &Selection_Zorbo::onOver);
  if (hasEventListener(engine::MouseEvent::MOUSE_OUT))
    removeEventListener(engine::MouseEvent::MOUSE_OUT, this, &Selection_Zorbo::onOut);
  if (hasEventListener(engine::Event::ENTER_FRAME))
    removeEventListener(engine::Event::ENTER_FRAME, this, &Selection_Zorbo::onEnter1);
}

void Selection_Zorbo::onOver(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  if (target && target->name() == "BtnPlay") playSound(SC::SOUND_MOUSEOVER);
}

void Selection_Zorbo::onOut(engine::MouseEvent& e) {
  auto* target = dynamic_cast<engine::DisplayObject*>(e.target());
  if (target && target->name() == "BtnPlay") stopSound(SC::SOUND_MOUSEOVER);
}

void Selection_Zorbo::onEnter1(engine::Event&) {
  if (isGlow) setGlow(gObject);
}

// With timeToBlink at 20, glowCntI climbs from 1 to 10 on ticks 1 to 10 and falls from 9 to 0 on
// ticks 11 to 20, where both counters restart. The filter is renewed on even values only, so the
// pulse ends at strength 0.
void Selection_Zorbo::setGlow(const std::shared_ptr<engine::DisplayObject>& clip) {
  if (!clip) return;
  ++glowCnt;
  if (glowCnt <= timeToBlink / 2) {
    ++glowCntI;
    if (glowCntI == 5) {
      stopSound(SC::SOUND_GLOW);
      playSound(SC::SOUND_GLOW);
    }
    if (glowCntI % 2 == 0) applyGlow(*clip);
  } else if (glowCnt <= timeToBlink) {
    --glowCntI;
    if (glowCntI % 2 == 0) applyGlow(*clip);
    if (glowCnt == timeToBlink) {
      glowCnt = 0;
      glowCntI = 0;
      stopSound(SC::SOUND_GLOW);
    }
  }
}

// At the peak glowCntI is 10, so k is 5, the blur 9 and the strength 3.5; at 0 the blur is 5 and
// the strength 0.
void Selection_Zorbo::applyGlow(engine::DisplayObject& clip) {
  const double k = static_cast<double>(glowCntI) / glowFreq;
  const double blur = 0.8 * k + 5;
  gf = std::make_shared<engine::GlowFilter>(0x00FF00, 1, blur, blur, 0.7 * k, false, false);
  clip.setFilters({gf});
}

void Selection_Zorbo::onButton(const std::string& name, Zorbo& game) {
  if (isLevelBlock(name) || isMiniBlock(name)) {
    // The effects are silenced before the click is played, or the click would be cut off with
    // them.
    stopAllEffects();
    if (isLevelBlock(name)) {
      game.createTutorial();
    } else {
      game.startGame();
    }
    playSound(SC::SOUND_CLICK);
    remove();
  } else if (name == "funNestPlays") {
    game.mainSiteURL();
  }
}

}  // namespace zorbo
