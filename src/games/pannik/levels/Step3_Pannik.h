#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/display/MovieClip.h"
#include "games/pannik/Step_Pannik.h"

namespace pannik {

class Pannik;

// Level 3 of the kitchen game: setting the baby's table. Four table items go
// onto their places, each bowl gets its spoon, two treats come in between and
// the bib ends the level.
class Step3_Pannik : public Step_Pannik {
 public:
  static constexpr int kClockLength = 150;
  static constexpr int kTicksPerSecond = 31;
  static constexpr int kBonusFactor = 5;
  static constexpr int kFirstRequestDelay = 30;
  static constexpr int kBubbleDelay = 20;
  static constexpr int kBarStep = 6;
  static constexpr int kBarWindow = 65;
  static constexpr int kWrongDropCost = 3;
  static constexpr int kImpatienceStep = 170;
  static constexpr int kReactionHold = 80;

  Step3_Pannik();

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onMove(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  void playEffects(const std::string& mySound);
  void gameOver(int n);
  void showLevelUp();
  int calculateStar();
  void BabyReaction();
  void attachHand();
  void hideMouse() {}
  void showMouse();
  void updateScoreBar();
  void attachDragObject(const std::shared_ptr<engine::MovieClip>& copy,
                        const std::shared_ptr<engine::MovieClip>& object);
  void setTweenValue();
  void onMotionFinish(engine::Event& e);
  void removeDragObject();

  void decideFirstAction();
  void decideOrder();
  void decideRefreshment();
  void actProp();
  void onBabyClick();
  void teddyDone();
  void lollyDone();

  // --- level state ---
  int levelTime = kClockLength;
  int tempTime = 0;
  int gameScore = 0;
  bool endGame = false;
  bool levelPop = false;
  std::shared_ptr<engine::MovieClip> dragObject;
  std::shared_ptr<engine::MovieClip> targetObject;
  std::shared_ptr<engine::Tween> t1;
  std::shared_ptr<engine::Tween> t2;
  std::string nextAction;
  bool showBubble = false;
  int bubbleCnt = 0;
  int waitingTime = 0;
  bool isWaiting = false;
  bool barFilling = false;
  bool babyHappy = false;
  int timeCounter1 = 0;
  int happyCount = 0;
  bool isHappy = false;
  int happyCnt = 0;
  bool canShow = false;
  int orderWait = 0;
  bool showHand = true;
  bool rejectTool = false;
  std::vector<std::string> itemArray;
  std::vector<std::string> refreshArray;
  int orderCount = 0;
  int lollyCnt = 0;
  int teddyCnt = 0;
  bool canPick = true;

 private:
  void countDown1();
  void getGameTime(int lTime);

  // A scene instance by name; null when the scene has none (or the level
  // has been torn down). Held here so that a level ended inside its own
  // handler still finds what it touches before it returns.
  engine::MovieClip* mc(const std::string& name) const;
  engine::DisplayObject* part(const std::string& name) const;
  void setText(const std::string& field, const std::string& text) const;
  Pannik* game() const;
  void stepBar(int frames);
  void jumpLadder();
  void afterPlacement();
  void runHold();
  void runBubbleDelay();
  void handleLinks(const std::string& name);
  bool tryPlacement(double x, double y);
  void tryPick(const std::string& name);
  std::string randomTake(std::vector<std::string>& list);
  void request(const std::string& key);
  // The pointer in the level's coordinates.
  engine::Point pointerHere() const;

  std::map<std::string, std::shared_ptr<engine::DisplayObject>> scene_;
  std::shared_ptr<engine::Object> tweenPlaceholder_;
};

}  // namespace pannik
