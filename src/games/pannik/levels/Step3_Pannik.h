#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/display/MovieClip.h"
#include "engine/events/MouseEvent.h"
#include "games/pannik/levels/machinery/KitchenLevel.h"

namespace pannik {

// Level 3 of the kitchen game: setting the baby's table. Four table items go
// onto their places, each bowl gets its spoon, two treats come in between and
// the bib ends the level.
//
// Clock, score, bar, bubble, ladder and level-up run on the shared
// machinery `m`; the level's own state is below.
class Step3_Pannik : public machinery::KitchenLevel {
 public:
  Step3_Pannik();
  ~Step3_Pannik() override;

  // --- hooks called by the level container ---
  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- LevelHost ---
  bool callLevel(const std::string& method) override;

  // --- LevelHooks ---
  engine::MovieClip* face() const override { return m.clip("baby"); }
  bool ownCue(const std::string& cue) override;
  void afterFlyBack() override { onMotionFinish(); }

  // --- level operations ---
  void decideFirstAction();
  void decideOrder();
  void decideRefreshment();
  void actProp();
  void onBabyClick();
  // Picks up `copy`, taken from `object`, unless a pick is refused now.
  void attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                        const std::shared_ptr<engine::Sprite>& object);
  void removeDragObject() { m.removeDragObject(); }
  // The wrong drop: the copy flies back to the picked object's position.
  void setTweenValue();
  // The level's clean-up after a fly-back, once the machinery has put the
  // object back and parked the copy.
  void onMotionFinish();
  void attachHand() { m.attachHand(); }
  void hideMouse() {}

  // --- called by the timeline clips ---
  void teddyDone();
  void lollyDone();

  // --- level 3's names for the shared state, which lives in `m` ---
  int& levelTime = m.levelTime;
  int& tempTime = m.tempTime;
  int& gameScore = m.gameScore;
  bool& endGame = m.endGame;
  bool& levelPop = m.levelPop;
  std::shared_ptr<engine::Sprite>& dragObject = m.dragObject;
  std::shared_ptr<engine::Sprite>& targetObject = m.targetObject;
  std::shared_ptr<engine::Tween>& t1 = m.t1;
  std::shared_ptr<engine::Tween>& t2 = m.t2;
  std::string& nextAction = m.nextAction;
  bool& showBubble = m.showBubble;
  int& bubbleCnt = m.bubbleCnt;
  int& waitingTime = m.waitingTime;
  bool& isWaiting = m.isWaiting;
  bool& barFilling = m.barFilling;
  bool& babyHappy = m.babyHappy;
  int& timeCounter1 = m.timeCounter1;
  int& happyCount = m.happyCount;
  bool& isHappy = m.isHappy;
  int& happyCnt = m.happyCnt;
  bool& canShow = m.canShow;
  int& orderWait = m.orderWait;
  bool& showHand = m.showHand;
  bool& rejectTool = m.rejectTool;

  // --- level 3's own state ---
  std::vector<std::string> itemArray;
  std::vector<std::string> refreshArray;
  int orderCount = 0;
  int lollyCnt = 0;
  int teddyCnt = 0;
  bool canPick = true;

 private:
  // Tick steps of this level.
  void reactionHold();
  void endHold();

  // Requests.
  void request(const std::string& key);
  void afterPlacement();
  bool bowlWithoutSpoon(const std::string& place) const;
  std::string randomTake(std::vector<std::string>& list);

  // Taps.
  bool tryPlacement(double stageX, double stageY);
  void accepted();
  void tryPick(const std::string& name);
  void treatGiven(const std::string& faceLabel);
  void reactionDone(const std::string& treat);

  // The kind of the object the current pick took ("" when none), so that a
  // fly-back can undo what the pick showed.
  std::string picked_;
};

}  // namespace pannik
