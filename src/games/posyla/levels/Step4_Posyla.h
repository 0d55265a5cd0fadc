#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/ScoreBar.h"
#include "games/posyla/Step_Posyla.h"

namespace posyla {

class Posyla;

// Level 4, the surprise for mom: two bubbles (`hint` for the child, `ohint`
// for the others), orders drawn at random, objects picked whatever the
// bubbles show and dropped by the overlap of the copy with its target, and
// the win or lose screen shown by the level itself.
class Step4_Posyla : public Step_Posyla,
                     public common::levels::LevelHost,
                     public common::levels::LevelClock,
                     public common::levels::ScoreBar,
                     public common::levels::DragCopy {
 public:
  Step4_Posyla();

  int bonusScore = 0;
  bool hintBubble = false;
  int hintCount = 0;
  bool dadAsk = false;
  bool toviHintCalled = false;
  bool dadHintCalled = false;
  std::vector<std::string> orderArray;
  std::vector<std::string> orderArray1;
  std::string currentDemand;
  bool busy = true;
  int orderTime = 30;
  int totalToyCount = 0;
  std::string str;
  engine::MovieClip* currentBaby = nullptr;
  int responseTime = 0;
  engine::MovieClip* currentDad = nullptr;
  int dadresponseTime = 0;
  int laughCount = 0;
  int talkCount = 0;
  int playCount = 0;
  bool isClickable = false;

  void init() override;
  void onDown(engine::MouseEvent& e) override;
  void onEnter(engine::Event& e) override;

  // --- what clips call ---
  void playEffects(const std::string& mySound) override;
  bool callLevel(const std::string& method) override;
  void showHint(const std::string& currenthint);
  void showOHint(const std::string& currenthint);
  void actHint();
  void SetHand();
  void checkComplete();
  void afterLaugh();

  // --- scene ---
  engine::DisplayObject* find(std::string_view path) const;
  engine::MovieClip* clip(std::string_view path) const;
  engine::TextField* text(std::string_view path) const;
  void to(std::string_view path, const std::string& label) const;
  void toFrame(std::string_view path, int frame) const;
  void show(std::string_view path, bool visible = true) const;
  void tappable(std::string_view path, bool on) const;
  // Moves a bubble; `mirror` negates its horizontal scale.
  void placeBubble(const char* bubble, double x, double y, bool mirror) const;
  Posyla* game() const;

  void ShowLevelUp();
  int calculateStar() const;
  void gameOver(int i);

 private:
  void setInitState();
  void getOrder();
  void clickActivity(const std::string& strng);
  void attachDragObject();
  bool dropTest();
  void removeDragObject();
  void setTweenValue();
  void onMotionFinish();
  void babyReaction();
  void dadReaction();
  void showScore();
  void succeed(const char* bubble);
  void pickCharacter(const char* rig, const char* copy, int frame, const char* spot,
                     bool hideBubble);
  // The bubble shows `key` at its label "end" (and is visible, when asked).
  bool open(const char* bubble, std::string_view key, bool mustBeVisible = true) const;
  bool copyOver(std::string_view target) const;
  bool pointerIn(std::string_view path) const;
  bool carrying(std::string_view copy) const;
  bool at(const char* rig, std::string_view label) const;
  void raise(engine::DisplayObject* o);

  bool levelUpShown_ = false;
};

}  // namespace posyla
