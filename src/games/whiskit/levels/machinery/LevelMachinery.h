#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/ScoreBar.h"
#include "games/whiskit/levels/machinery/LevelParams.h"

namespace whiskit {
class Whiskit;
}

namespace whiskit::machinery {

// A cue of a level's table and the effect it plays.
struct Cue {
  std::string_view cue;
  int sound;
};

// The frame both of Whiskit's episode levels carry: the per-tick work, clock,
// score and happiness bar, the road of a tap, picking and dropping with the
// carried copy and its fly-back, the hint bubble and pointing hand, the
// impatience ladder, the level end with the level-up panel and the cue gate.
// Each level class owns one, made with its column of the level table and
// hooks for what only that level does.
//
// The helper reaches the scene by instance names below the level: `hint`
// (with its inner `hint`), `hand`, `bighand`, `gameBar`, `txtTime`,
// `scoreText`, `btnPause` and `levelUp` (with `scoreBox.levelScore`,
// `scoreBox.bonusScore`). A missing instance is skipped.
class LevelMachinery : public common::levels::LevelClock,
                       public common::levels::ScoreBar,
                       public common::levels::DragCopy {
 public:
  // A copy to carry and its home (none for a carried character).
  struct Pick {
    std::shared_ptr<engine::Sprite> copy;
    std::shared_ptr<engine::Sprite> home;
  };

  struct Hooks {
    // The level's cue table (besides none: a cue not in it plays nothing).
    std::span<const Cue> cues = {};
    // Tick step 5: the next demand is drawn (level 2's scheduler).
    std::function<void()> drawDemand = {};
    // Tick step 15: after the rest of the tick (level 2's car start).
    std::function<void()> afterTick = {};
    // The level's own named buttons; true when the tap was one of them and
    // the tap goes no further.
    std::function<bool(const std::string& name)> namedButton = {};
    // The drop tests for the carried copy; true when the drop succeeded.
    std::function<bool()> dropTests = {};
    // The level's single-tap actions (run while nothing is carried).
    std::function<void(const std::string& name)> clickActivity = {};
    // The copy a tap on `name` picks, by the level's rules; by default "D"
    // plus the name, with the tapped object as its home.
    std::function<std::optional<Pick>(const std::string& name)> pick = {};
    // After the tap's road (level 2's sliding doors).
    std::function<void(const std::string& name)> afterTap = {};
    // Where a wrongly dropped copy flies (by default its home's place).
    std::function<engine::Point()> flyBackPoint = {};
    // The wrong-drop row that comes before the table (level 2's zoomed Tovi);
    // true when it applied.
    std::function<bool()> wrongDropFirst = {};
    // The pointing hand's frame for the open demand (and the carried copy);
    // the level's hand tables. Empty: the hand stays.
    std::function<void()> setHand = {};
    // After the impatience ladder's tick (level 5's mother).
    std::function<void()> afterLadder = {};
    // After a wrong drop's fly-back has started and the pending demand's
    // cost is paid (level 5's mother).
    std::function<void()> afterWrongDrop = {};
    // A wrongly dropped copy has flown home and its home has gone back a
    // frame; the copy is still the carried one (level 3's slices).
    std::function<void(engine::DisplayObject& home)> afterFlyBack = {};
    // The time-out's test for the final state (level 2: the level at "end"
    // and the car at "gohome"); by default the column's goal state.
    std::function<bool()> finalStateShown = {};
  };

  LevelMachinery(engine::MovieClip& level, const LevelParams& params);
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, Hooks hooks);
  LevelMachinery(const LevelMachinery&) = delete;
  LevelMachinery& operator=(const LevelMachinery&) = delete;

  const LevelParams& params() const { return params_; }
  Hooks& hooks() { return hooks_; }

  // --- the level's fields ---
  int gameScore1 = 0;  // points carried in from level 1 (the table's offset)
  int bonusScore = 0;
  int responseTime = 0;
  bool hintBubble = false;
  int hintCount = 0;
  bool toviHintCalled = false;
  bool isClickable = false;
  bool levelup = false;  // set when the car leaves or the level-up starts
  bool showHand = true;
  bool busy = false;
  int totalToyCount = 0;
  int startCount = 0;
  std::string str;  // the name of the tapped object
  engine::MovieClip* currentBaby = nullptr;
  // The level-up ran (it runs once, whoever asks first).
  bool levelUpStarted = false;

  // --- scene lookup ---
  engine::DisplayObject* find(const std::string& path) const;
  engine::MovieClip* clip(const std::string& path) const;
  engine::TextField* text(const std::string& path) const;
  // The document class, when it is the level's grandparent.
  Whiskit* game() const;

  // --- start ---
  // The clock, score and shared flags of a new level, then the common set-up.
  void init();
  void getGameTime();
  void setInitState();

  // --- the frame tick and the tap ---
  void onEnter();
  void onDown(const std::string& name);

  // --- score and bar ---
  void updateScoreBar();
  void writeScore();

  // --- bubble and hand ---
  void showHint(const std::string& key);
  // A thinking key: the key first, then the bubble shown and sent to "end"
  // (so actHint reads this key, not the one before).
  void showThinking(const std::string& key);
  void playHintAnim();
  void setHintPos(double x, double y);
  void actHint();
  void resetHint();
  void SetHand();
  // The open bubble's inner label ("" when there is no bubble).
  std::string hintLabel() const;
  // The bubble is visible at "end" with the inner label `key`.
  bool demandOpen(std::string_view key) const;

  // --- ladder ---
  void babyReaction();
  // The wrong drop's step of the current character.
  void wrongDropStep();

  // --- picking and dropping ---
  void attachDragObject();
  void carry(const Pick& pick);
  void removeDragObject();
  void setTweenValue();
  void onMotionFinish();

  // --- the end ---
  void countDown();
  // The goal character of the level's column shows "happy".
  bool goalShown() const;
  // While the goal state shows: picking locked, bubble hidden, bar full, a
  // carried copy put back; the level-up once the end delay has passed.
  void goalStep();
  void ShowLevelUp();
  void calculateStar();
  // The panel's buttons; true when `name` was one of them.
  bool panelTap(const std::string& name);
  void showScore();
  void gameOver(int code);
  void removeListeners() {}

  // --- sound ---
  void playEffects(const std::string& cue);
  void stopBabySound();

 private:
  void clockStep();
  void timeOut();
  void pauseTap();

  engine::MovieClip* level_;
  LevelParams params_;
  Hooks hooks_;
  // Whether the carried copy's home let its parts take taps before it was
  // picked; it does so again once the copy has flown home.
  bool homeChildrenTookTaps_ = false;
};

}  // namespace whiskit::machinery
