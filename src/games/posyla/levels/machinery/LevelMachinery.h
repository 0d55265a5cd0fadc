#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/LevelScene.h"
#include "games/common/levels/ScoreBar.h"
#include "games/posyla/levels/machinery/LevelHooks.h"
#include "games/posyla/levels/machinery/LevelParams.h"

namespace posyla {
class Posyla;
}

namespace posyla::machinery {

// A cue of the level's sound table: play or stop one effect.
struct Cue {
  std::string_view name;
  int id;
  bool stop = false;
};

// A mood step: a character at label `from` goes to `to` and `cue` plays. A
// `from` starting with "*" matches any label holding the rest ("*ExpNormal");
// a `to` of "+1" or "-1" steps the clip one frame on or back (the frames of an
// expression run).
struct Mood {
  std::string_view from;
  std::string_view to;
  std::string_view cue;
};

// Which labels keep each looping mood sound running (besides the expression
// runs: "ExpSobbing" keeps the sob, "ExpTense" the tense sound).
struct LoopKeeps {
  std::span<const std::string_view> cry, sob, watch, tense;
  bool stopAllWhileCarried = true;
};

// A level's tables: its own cues (those all three levels have are the
// machinery's), the impatience ladders and jumps of child and dad, and which
// labels keep the mood sounds running.
struct LevelTables {
  std::span<const Cue> cues;
  std::span<const Mood> childLadder, childJump, dadLadder, dadJump;
  LoopKeeps loopKeeps;
  // The homes that step back one frame at the end of a flight home (besides
  // those the level's hook names).
  std::span<const std::string_view> shelfItems;
};

// Whether `name` is one of `names`.
bool among(std::span<const std::string_view> names, std::string_view name);

// The machinery of the first three levels: the child's request slot
// (`nextAction`, bubble `bubble`) and the dad's (`nextAction1`, `bubble1`),
// each opening its bubble a few ticks after a request and armed at the
// bubble's "canAct"; the clock, score and happiness bar; tap to pick up a
// copy and tap to drop it, with the fly-back of a wrong drop; the impatience
// ladders of child and dad; the cursor hand; the level-up panel and the end.
// Each level class holds one, made with its row of values (LevelParams), its
// tables and, as the hooks for its own script, the level itself. Instances
// are found by their names below the level.
class LevelMachinery : public common::levels::LevelScene,
                       public common::levels::LevelClock,
                       public common::levels::ScoreBar,
                       public common::levels::BubbleSlot,
                       public common::levels::DragCopy {
 public:
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, const LevelTables& tables,
                 LevelHooks& hooks);
  LevelMachinery(const LevelMachinery&) = delete;
  LevelMachinery& operator=(const LevelMachinery&) = delete;

  const LevelParams& params() const { return params_; }

  // --- the dad's slot and the ladders ---
  std::string nextAction1;
  bool showBubble1 = false;
  int bubbleCnt1 = 0;
  bool isWaiting = true;
  bool isWaiting1 = true;
  int waitingTime = 0;
  int waitingTime1 = 0;
  engine::MovieClip* currentBaby = nullptr;
  engine::MovieClip* currentDad = nullptr;

  // --- the run of the level ---
  int bonusScore = 0;
  bool endGame = false;
  bool levelPop = false;
  bool canShow = false;
  int orderWait = 0;
  bool isHappy = false;
  int happyCnt = 0;
  bool canPick = true;
  bool showHand = true;
  int loopCnt = 0;
  std::string str;

  // --- the container's calls ---
  void init();
  void onDown(engine::MouseEvent& e);
  void onEnter();

  // --- what clips call ---
  void playEffects(const std::string& mySound);
  void actHint();
  void actHint1();

  // --- scene lookup (find, clip, text and probe: LevelScene) ---
  std::shared_ptr<engine::Sprite> sprite(std::string_view path) const;
  Posyla* game() const;
  engine::Point pointer() const;
  // The pointer lies inside the bounds of the instance at `path` (its
  // visibility and tap flags do not matter).
  bool pointerIn(std::string_view path) const;
  bool carrying(std::string_view copy) const;
  std::string carriedName() const;

  // --- scene helpers ---
  void to(std::string_view path, const std::string& label) const;
  void toFrame(std::string_view path, int frame) const;
  void show(std::string_view path, bool visible = true) const;
  void tappable(std::string_view path, bool on) const;
  void moveTo(std::string_view path, double x, double y) const;
  void hand(int frame) const { toFrame("hand1", frame); }
  void placeBubble(const char* bubble, double scaleX, double x, double y) const;

  // --- slots ---
  void requestChild(const std::string& key);
  void requestDad(const std::string& key);
  void idleChild();
  void idleDad();
  bool childCanAct() const;
  bool dadCanAct() const;
  // The success of a demand of either slot: the copy parked, the slot's
  // bubble closed, the hand at frame 1, +100 and the bar window, the slot
  // idle with its counter at 0.
  void metChild();
  void metDad();
  // The dad carried to where he asked to be: his demand met, the drop area
  // `area` closed, `dad` at "normal" as the current dad, with his bubble
  // mirrored at (x, y), and the loop counter back to 0.
  void meetDad(const char* area, const char* dad, double x, double y);

  // --- picks ---
  // A generic pick: `home` shelved (one frame on) or hidden, `copy` carried.
  void attachDragObject(const std::string& copyName, const std::shared_ptr<engine::Sprite>& home,
                        bool shelf);
  // A character picked: its instance to "blank", its copy on the pointer with
  // no home, its slot idle and its bubble closed.
  void pickCharacter(std::string_view instance, const char* copyName, bool dad);
  // A copy put on the pointer directly, with no home.
  void carryWithoutHome(const char* copyName, int frame = 0);
  void removeDragObject();

  // --- bar and moods ---
  void updateScoreBar();
  void loseBar(int frames);
  void moodStep(engine::MovieClip* who, std::span<const Mood> rungs);

  // --- the end ---
  void showLevelUp();
  int calculateStar() const;
  void gameOver(int n);
  // The final laugh of levels 1 and 2: the laugh stops and the panel comes up.
  void finalLaugh();

 private:
  // Where a copy flies back to unless the level says: its home, in the
  // level's coordinates.
  engine::Point homePoint() const;
  void setTweenValue();
  void onMotionFinish();
  void happyStep();
  void attachHand();
  void showMouse() const;
  void hideMouse() const;
  void pauseTap();
  void nextTap();
  void clockStep();
  void BabyReaction();
  void DadReaction();
  void stopToviLoopSounds();
  void writeTotal(double total) const;

  engine::MovieClip& level_;
  LevelParams params_;
  LevelTables tables_;
  LevelHooks& hooks_;
};

}  // namespace posyla::machinery
