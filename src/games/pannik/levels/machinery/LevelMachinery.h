#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/MachineryCore.h"
#include "games/common/levels/ScoreBar.h"
#include "games/pannik/levels/machinery/LevelHooks.h"
#include "games/pannik/levels/machinery/LevelParams.h"

namespace pannik {
class Pannik;
}

namespace pannik::machinery {

// Where a hover tip shows: the `tool` clip's label and its position.
struct ToolTip {
  const char* label;
  double x;
  double y;
};

// Plays (stops) an effect of the game's sound controller, if there is one.
void playSound(int id);
void stopSound(int id);

// The machinery every kitchen level runs: clock, score, happiness bar, hint
// bubble with its "canAct" gate, impatience ladder, pick-up and drop with the
// fly-back of a wrong drop, hand cursor, pause button, cues, level-up panel
// and the end of the level. Each level class holds one, made with its own
// values (LevelParams) and, as the hooks for what differs, the level itself,
// and calls its steps from its own tick and tap handlers in the order that
// level needs. The clock, score and bar, request slot and carried copy are
// the shared level pieces.
//
// The helper reaches the scene by instance names below the level: `bigHand`,
// `btnPause`, `bubble` (with `hint`), `gameBar`, `levelUp` (with
// `scoreBox.levelScore`, `scoreBox.happyScore`, `scoreBox.mySmiley`),
// `scoreText`, `txtTime`, `tool` and `soundPannel`. A missing instance is
// skipped.
class LevelMachinery : public common::levels::MachineryCore<LevelParams, LevelHooks>,
                       public common::levels::LevelClock,
                       public common::levels::ScoreBar,
                       public common::levels::BubbleSlot,
                       public common::levels::DragCopy {
 public:
  using MachineryCore::MachineryCore;

  // --- state shared by the four levels, besides the shared pieces' ---
  bool endGame = false;
  bool levelPop = false;
  int waitingTime = 0;
  bool isWaiting = false;
  bool isHappy = false;
  int happyCnt = 0;
  bool canShow = false;
  int orderWait = 0;
  bool showHand = true;
  bool rejectTool = false;
  // The level's bonus at the level-up (level 1 keeps it as `bonusScore`).
  int bonusScore = 0;

  // --- scene lookup (besides the core's find, clip and text) ---
  engine::MovieClip* face() const;
  // The document class, when it is the level's grandparent.
  Pannik* game() const;
  // The pointer in the level's coordinates.
  engine::Point pointerInLevel() const;

  // --- construction and start ---
  // Constructor work: the clock length on the clock.
  void construct();
  // Creates the two fly-back tweens (t1's finish calls onMotionFinish).
  void initTweens();
  // The same, with the level's own end of a flight.
  using DragCopy::initTweens;

  // --- tick steps, in the order the level calls them ---
  void writeScore();
  // Sends btnPause to frame 1 unless the game is paused; true while paused.
  bool pausedStep();
  void loopStops();
  // Counts the first-request delay; at its end runs `chooseFirst`.
  void firstRequestStep(const std::function<void()>& chooseFirst);
  // While a copy is carried the sound panel takes taps and bigHand hides.
  void carriedCopyStep();
  // The clock, with the time-out test.
  void clockStep();
  // The bar window after a success.
  void barWindowStep();
  // The bubble delay. `sendHint`: send `hint` to nextAction when it opens.
  void bubbleStep(bool sendHint);
  // One tick of the impatience ladder.
  void BabyReaction();

  // --- score and bar ---
  void updateScoreBar();
  void countDown1();
  void loseBar(int frames);
  void fillBar();
  void getGameTime(int lTime);

  // --- requests and the bubble ---
  bool canAct() const;
  void closeBubble();

  // --- face and cues ---
  void faceTo(const std::string& label);
  // The jump up the ladder after a wrong drop.
  void ladderJump();
  void playEffects(const std::string& mySound);

  // --- picking up and dropping ---
  void attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                        const std::shared_ptr<engine::Sprite>& object);
  // A tap refused outright: the level has ended or a fly-back runs.
  bool tapRefused() const;
  // The wrong drop: the copy flies from the pointer to (homeX, homeY).
  void setTweenValue(double homeX, double homeY);
  void onMotionFinish();
  void removeDragObject();

  // --- cursor ---
  void attachHand();
  void hideMouse() {}
  void showMouse();

  // --- taps that every level answers the same way ---
  // btnPause, btnNext and the two link buttons; the tap goes on afterwards.
  void commonTap(const std::string& name);
  void pauseTap();
  void nextTap();
  // Hover tip for the object named `name`; off screen when not in `table`.
  void showTip(const std::string& name, std::span<const std::pair<const char*, ToolTip>> table);
  void hideTip(double offX);

  // --- the end ---
  void showLevelUp();
  int calculateStar() const;
  void gameOver(int n);

 private:
  void timeOut();
  void writeTotalWithoutBonus();
};

}  // namespace pannik::machinery
