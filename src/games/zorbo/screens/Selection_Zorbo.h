#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Filters.h"
#include "engine/events/Event.h"
#include "games/zorbo/screens/Screen_Zorbo.h"

namespace zorbo {

// The map of the story: four level stops and four mini-level stops, of which
// the first one whose flag is set (`Zorbo::startLevel1` ... `startMiniLevel4`)
// takes taps and pulses with a green glow and a sound. A level stop opens the
// tutorial screen of the current level; a mini-level stop starts it at once.
class Selection_Zorbo : public Screen_Zorbo {
 public:
  void init();
  void remove();
  void onOver(engine::MouseEvent& e);
  void onOut(engine::MouseEvent& e);
  void onEnter1(engine::Event& e);
  // One tick of the glow on `clip`; nothing without a clip.
  void setGlow(const std::shared_ptr<engine::DisplayObject>& clip);

  std::vector<std::shared_ptr<engine::DisplayObject>> alphaArray;
  std::vector<std::shared_ptr<engine::InteractiveObject>> blockArray;
  std::shared_ptr<engine::DisplayObject> gObject;
  bool isGlow = false;
  int glowCnt = 0;
  int glowCntI = 0;
  int timeToBlink = 20;
  int glowFreq = 2;
  std::shared_ptr<engine::GlowFilter> gf;

 protected:
  void onButton(const std::string& name, Zorbo& game) override;

 private:
  void applyGlow(engine::DisplayObject& clip);
};

}  // namespace zorbo
