#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 7 of the story, by Zorbo::currentStep7Level: 1 the memory of the
// crash (watched); 2 the hunt for the seven rocket parts, each found part
// flying onto its place on the rocket, then the finished rocket carried onto
// its stand.
class Step7_Zorbo : public machinery::ActivityScene<Step7_Zorbo> {
 public:
  Step7_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void afterLand();
  void afterAlienRun();
  void afterExp();
  void nextActivity() override;
  int currentSubLevel() const override;
  // The tween pair carries a found part onto its place.
  bool motionFinished() override {
    onMotionFinish();
    return true;
  }
  void findObjects(const std::string& name);
  void showExp();
  void showHandHint();
  void onMotionFinish();

  std::vector<std::string> partArray;
  std::vector<std::string> expArray;
  int searchCnt = 0;
  bool canPick = false;
  bool isVisible = false;
  bool showHint = false;
  int hintTime = 0;
  engine::DisplayObject* zoomMC = nullptr;

  static constexpr const char* kParts[] = {"tail",     "circle",   "red",       "backTail",
                                           "feather1", "feather2", "rocketBody"};

 private:
  void say(const std::string& label);

  int subLevel_ = 1;
  engine::DisplayObject* placing_ = nullptr;  // the silhouette being filled
};

}  // namespace zorbo
