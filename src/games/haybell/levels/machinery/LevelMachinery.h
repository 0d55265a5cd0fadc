#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/LevelScene.h"
#include "games/common/levels/ScoreBar.h"
#include "games/haybell/levels/machinery/LevelHooks.h"
#include "games/haybell/levels/machinery/LevelParams.h"

namespace haybell {
class Haybell;
}

namespace haybell::machinery {

// A one-shot delay of a level: started, it counts its own ticks from its
// start and fires once after `ticks` of them. Several may run at once.
struct Delay {
  bool on = false;
  int cnt = 0;

  void start() {
    on = true;
    cnt = 0;
  }
  // One tick; true on the tick at which the delay is over.
  bool tick(int ticks) { return common::levels::delayDone(on, cnt, ticks); }
};

// Stops an effect of the game's sound controller; nothing without one.
void stopSound(int id);

// Who asks a request: the child (keys ending "_h") or her uncle ("_u").
enum class Asker { Child, Uncle };

// The machinery every farm level runs: the request key with the child's and
// the uncle's bubbles, the impatience ladders, pick and drop with the
// fly-back of a wrong drop, the big-hand cursor, the pause and next buttons,
// clock, score, bar, cues and the level's end. Each level class holds one,
// made with its row of LevelParams and, as the hooks for what differs, the
// level itself, and calls its steps from its own tick and tap handlers in the
// order that level needs.
//
// The scene is reached by instance names below the level: `bigHand`,
// `btnPause`, the child's bubble (`hint` in level 1, `hintH` later), `hintU`,
// `hand`, `gameBar`, `levelUp` (with `scoreBox.levelScore`,
// `scoreBox.bonusScore`, `scoreBox.mySmiley`), `scoreText` and `txtTime`. A
// missing instance is skipped.
class LevelMachinery : public common::levels::LevelScene,
                       public common::levels::LevelClock,
                       public common::levels::ScoreBar,
                       public common::levels::DragCopy {
 public:
  // A machinery with no hooks of a level: every hook does nothing.
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, const char* childBubble);
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, const char* childBubble,
                 LevelHooks& hooks);
  LevelMachinery(const LevelMachinery&) = delete;
  LevelMachinery& operator=(const LevelMachinery&) = delete;

  const LevelParams& params() const { return params_; }

  // --- request state ---
  std::string nextAction;
  bool isWaitingH = true;
  bool isWaitingU = true;
  int responseTimeH = 0;
  int responseTimeU = 0;
  bool showBubbleH = false;
  bool showBubbleU = false;
  int bubbleCntH = 0;
  int bubbleCntU = 0;
  bool changeExp = false;

  // --- gates ---
  bool canPick = true;
  bool busy = false;
  bool endGame = false;
  bool levelPop = false;
  bool showHand = true;
  int bonusScore = 0;
  bool canShow = false;
  int orderWait = 0;
  bool isHappy = false;
  int happyCnt = 0;
  // The instance name of the last tapped object.
  std::string str;

  // --- scene lookup (find, clip, text and probe: LevelScene) ---
  engine::Sprite* sprite(const std::string& path) const;
  std::shared_ptr<engine::Sprite> shared(const std::string& name) const;
  engine::MovieClip* childBubble() const { return clip(childBubble_); }
  engine::MovieClip* uncleBubble() const { return clip("hintU"); }
  engine::MovieClip* bubbleOf(Asker who) const {
    return who == Asker::Child ? childBubble() : uncleBubble();
  }
  // The document class, when it is the level's grandparent.
  Haybell* game() const;
  // Sends `name` to `label` (or frame), stopped; a missing clip is skipped.
  void to(const std::string& name, const std::string& label) const;
  void to(const std::string& name, int frame) const;
  // Shows or hides `name`; `taps`: whether it then takes taps (its parts not).
  void show(const std::string& name, bool shown = true) const;
  void tappable(const std::string& name, bool taps = true) const;
  // `name` stands at `label`; `name` is shown; the pointing hand's label.
  bool shows(const std::string& name, const char* label) const;
  bool visible(const std::string& name) const;
  std::string handLabel() const;
  // Moves a bubble beside a speaker's new place: a NaN value stays as it
  // was; the request inside a mirrored bubble is mirrored back, so it reads.
  void placeBubble(const std::string& bubble, double sx, double sy, double x, double y) const;

  // --- construction and start ---
  void construct();
  // Sets up the fly-back tween; `onFinish` runs when a flight home ends (the
  // level's restorations, which call removeDragObject).
  void initTweens(std::function<void()> onFinish);

  // --- tick steps, in the order the level calls them ---
  void writeScore();
  // While the game is paused the cursor is parked; true then.
  bool pausedStep();
  void pauseButtonUp();
  void attachHand();
  // The child on the swing: "normal" to "tense" to "sob"; a timed step from
  // "sob" goes back to "tense". Each step plays its cue.
  void swingRung(engine::MovieClip& child, bool timed);
  // For the current child clip, stops each mood sound its label lacks.
  void stopToviLoopSounds();
  void firstRequestStep(const std::function<void()>& chooseFirst);
  void carriedCopyStep();
  void BabyReaction();
  void UncleReaction();
  // One tick of the clock; true when it has just run out.
  bool clockTick();
  void barWindowStep();
  void bubbleStep();

  // --- requests ---
  // Makes `key` the open request of `who`: the bubble opens after the delay.
  void ask(Asker who, const std::string& key);
  // `who` waits: no live request, no ladder.
  void waits(Asker who);
  void bothWait();
  bool bubbleAt(Asker who, const char* label) const;
  bool canAct(Asker who) const;
  // The bubble shows `key` (it has at least begun opening).
  bool bubbleOpenOn(Asker who, const std::string& key) const;
  void closeBubble(Asker who);
  // The common steps of an answered request of `who`.
  void answered(Asker who);
  void stopMoodSounds();
  // `actHint`: the live request is armed.
  void armed() { changeExp = true; }

  // --- cues ---
  void playEffects(const std::string& mySound);

  // --- pick and drop ---
  bool tapRefused() const;
  // Picks `copy` from `home`; `hideHome`: the home is hidden meanwhile.
  bool attachDragObject(const std::shared_ptr<engine::Sprite>& copy,
                        const std::shared_ptr<engine::Sprite>& home, bool hideHome = true);
  // The wrong drop: the copy flies to `homeAt` (level coordinates), and the
  // armed live requests pay their cost.
  void setTweenValue(engine::Point homeAt);
  void removeDragObject();
  // The copy `copy` is carried; the carried copy's frame (1 without frames).
  bool carrying(const char* copy) const;
  int copyFrame() const;
  // Where `home` stands, in the level's coordinates.
  engine::Point homeOf(const engine::Sprite& home) const;
  engine::Point pointerInLevel() const;
  bool pointerOver(const std::string& name) const;

  // --- buttons ---
  // True when `name` was the pause button, taken or refused.
  bool pauseTap(const std::string& name);
  bool nextTap(const std::string& name);
  // The first steps of every level's tap: the tapped name kept in `str`,
  // then the pause and next buttons. True when the tap ends there; a
  // refused pause while a copy is carried goes on as a drop at the button.
  bool buttonTap(const engine::MouseEvent& e);

  // --- the end ---
  void timeOut();
  // The level's goal is reached: the level-up panel. A second call does
  // nothing, so a level rates once.
  void gameEnd();
  void showLevelUp();
  int calculateStar();
  void gameOver(int n);
  bool ended() const { return endGame; }

 private:
  void climbChild(bool timed);
  void climbUncle();
  void writeTotal(double total);

  LevelParams params_;
  const char* childBubble_;
  LevelHooks ownHooks_;
  LevelHooks* hooks_;
  bool rated_ = false;
};

}  // namespace haybell::machinery
