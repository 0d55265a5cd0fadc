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
#include "games/common/levels/HintClock.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/MachineryCore.h"
#include "games/common/levels/ScoreBar.h"
#include "games/whiskit/levels/machinery/LevelHooks.h"
#include "games/whiskit/levels/machinery/LevelParams.h"

namespace whiskit {
class Whiskit;
}

namespace whiskit::machinery {

// The frame both of Whiskit's episode levels carry: the per-tick work, clock,
// score and happiness bar, the road of a tap, picking and dropping with the
// carried copy and its fly-back, the hint bubble and pointing hand, the
// impatience ladder, the level end with the level-up panel and the cue gate.
// Each level class owns one, made with its column of the level table and, as
// the hooks for what only that level does, the level itself.
//
// The helper reaches the scene by instance names below the level: `hint`
// (with its inner `hint`), `hand`, `bighand`, `gameBar`, `txtTime`,
// `scoreText`, `btnPause` and `levelUp` (with `scoreBox.levelScore`,
// `scoreBox.bonusScore`). A missing instance is skipped.
class LevelMachinery : public common::levels::MachineryCore<LevelParams, LevelHooks>,
                       public common::levels::LevelClock,
                       public common::levels::HintClock,
                       public common::levels::ScoreBar,
                       public common::levels::DragCopy {
 public:
  using Pick = machinery::Pick;

  // A machinery with no hooks of a level: every hook keeps the default.
  LevelMachinery(engine::MovieClip& level, const LevelParams& params);
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, LevelHooks& hooks);
  LevelMachinery(const LevelMachinery&) = delete;
  LevelMachinery& operator=(const LevelMachinery&) = delete;

  // --- the level's fields ---
  int gameScore1 = 0;  // points carried in from level 1 (the table's offset)
  int bonusScore = 0;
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
  // The bubble's inner label and where it stands.
  Demand demand() const;

  // --- ladder ---
  void babyReaction();
  // The wrong drop's step of the current character.
  void wrongDropStep();

  // --- picking and dropping ---
  void attachDragObject();
  void carry(const Pick& pick);
  void removeDragObject();
  // A right drop: the copy is parked where it was carried (its home keeps
  // its frame) and a success is counted.
  void dropped();
  // The label the carried copy shows ("" when none is carried or it is no clip).
  std::string carriedLabel() const;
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

  // Whether the carried copy's home let its parts take taps before it was
  // picked; it does so again once the copy has flown home.
  bool homeChildrenTookTaps_ = false;
};

}  // namespace whiskit::machinery
