#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/zorbo/levels/machinery/ActivityScene.h"

namespace zorbo {

// Level 8 of the story: the living room. The heroine leaves the alien in the
// player's care; it is stroked, answered by the shaking video game or the
// TV, carried to the chair, given the remote, the juice and the video game,
// falls asleep, and the bedroom icon hands the story to the night.
class LeavingRoom_Zorbo : public machinery::ActivityScene<LeavingRoom_Zorbo> {
 public:
  LeavingRoom_Zorbo();

  void init() override;
  void onDown(engine::MouseEvent& e) override { roomPress(e); }
  void onEnter(engine::Event& e) override;

  // --- callbacks of the room's clips ---
  void afterToviTalk();
  void afterEntreInRoom();
  void afterHello();
  void afterStroke();
  void stopShaking();
  void afterTVOn();
  void afterRemoteActivity();
  void afterEnjoy();
  void afterDrinkJuice();
  void callCircleDialog();
  void afterPopupGoOff();
  void quitPopup();
  void actHint();
  void circleGoOff();

  void nextActivity() override;

  // --- the room's rules, run by the shared press ---
  bool drop(const std::string& name);
  bool clickActivity(const std::string& name);
  bool pick(const std::string& name);

  std::string currentTxt;
  bool isPopup = false;
  bool _nowGo = false;
  bool firstStroke = false;
  bool canAct = false;
  bool isRandom = false;
  // Set once the shaking has been answered (the video game taken or the TV
  // tapped): a shake that ends after it no longer restarts the shaking.
  bool answered = false;
  std::vector<engine::MovieClip*> randomArray;
  bool videoGameActivity = false;
  int glowCnt = 0;

 private:
  void randomStep();
  void shake();
  void ladder();
};

}  // namespace zorbo
