#pragma once

#include <string>
#include <string_view>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 1 of the story: the family living room, visited three times
// (Zorbo::currentStep1Level). Visit 1: the TV on with the remote, Nillo's
// sticks, the mother's channel and the zoom into the news. Visit 2: the
// mother feeds Nillo, the cartoon channel, the dance, the knock and the
// door. Visit 3: the parcel is taken to the bedroom by the circle icon.
class Step1_Zorbo : public machinery::ActivityScene<Step1_Zorbo> {
 public:
  Step1_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- what the scene's clips call ---

  void afterChangingChannel();
  void afterToviTalk();
  void afterMomAsk();
  void afterOpenDoor();
  void afterTVTransition();
  void circleGoOff();
  void activityDoorKnock();
  void actHint();

  // --- the scene's script ---
  void setInitState();
  void nextActivity() override;
  int currentSubLevel() const override;
  void clickActivity(const std::string& name);
  void attachDragObject(const std::string& name);
  void showHint(const std::string& label, double x, double y);
  void resetHint();
  void babyReaction();
  void niloReaction();
  void momReaction();
  void stopBabyReaction();
  void stopNiloReaction();

  int visit() const { return visit_; }

  bool askNilo = false;
  bool askMom = false;
  int responseTime_Nilo = 0;
  bool niloHintCalled = false;
  bool momHintCalled = false;
  int laughCnt = 0;
  int glowCnt = 0;

 private:
  void dropRules(const std::string& copy);
  engine::MovieClip* heroine() const { return m.currentBaby; }
  void demand(const std::string& name, int wait) { m.setDemand(name, wait); }
  void tvMusic(bool low);
  // The heroine's timed ladder marks the open hint; one mark clears the others.
  void mark(bool tovi, bool nilo, bool mom);

  int visit_ = 1;
};

}  // namespace zorbo
