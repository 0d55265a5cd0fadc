#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/LevelScene.h"
#include "games/common/levels/ScoreBar.h"
#include "games/crumpla/levels/machinery/LevelHooks.h"
#include "games/crumpla/levels/machinery/LevelParams.h"

namespace crumpla {
class Crumpla;
}

namespace crumpla::machinery {

// A row of a level's hand table for carried copies: while `copy` is carried
// under the request `hint` of `bubble`, the hand shows `frame`. `open`: the
// bubble must be shown too; a carried character's pick hid her bubble, so
// for her the bubble standing at "end" suffices.
struct CopyHand {
  std::string_view copy, bubble, hint;
  bool open;
  int frame;
};

// The machinery every tea-party level runs: clock, score and happiness bar,
// hint bubble with its delay and pointing hand, carried copies with their
// fly-back, the heroine's impatience ladder (and level 1's cat), cues, the
// goal wait, the level-up panel and the end of the level, with the fixed
// order of the frame tick and of the tap handler. Each level class holds one,
// made with its row of the level table and, as the hooks for its own script,
// the level itself.
//
// The helper reaches the scene by instance names below the level: `bighand`,
// `hint` (with its inner `hint`), `hand`, `gameBar`, `scoreText`, `txtTime`,
// `levelUp` (with `scoreBox.levelScore`, `scoreBox.bonusScore`,
// `scoreBox.mySmiley` and `btnNext`), `tool`, the level's pets and the goal clip. A
// missing instance is skipped.
class LevelMachinery : public common::levels::LevelScene,
                       public common::levels::LevelClock,
                       public common::levels::ScoreBar,
                       public common::levels::DragCopy {
 public:
  LevelMachinery(engine::MovieClip& level, const LevelParams& params);
  // A machinery with no hooks of a level: every hook does nothing.
  LevelMachinery(engine::MovieClip& level, const LevelParams& params, LevelHooks& hooks);
  LevelMachinery(const LevelMachinery&) = delete;
  LevelMachinery& operator=(const LevelMachinery&) = delete;
  ~LevelMachinery();

  const LevelParams& params() const { return params_; }

  // --- fields besides the shared pieces' ---
  int bonusScore = 0;
  int responseTime = 0;
  int catresponseTime = 0;
  bool hintBubble = false;
  int hintCount = 0;
  bool toviHintCalled = false;
  bool isClickable = false;
  engine::MovieClip* currentBaby = nullptr;
  std::string str;

  // --- scene lookup ---
  std::shared_ptr<engine::Sprite> sprite(const std::string& name) const;
  // The document class, when it is the level's grandparent.
  Crumpla* game() const;
  // The open bubble's hint label ("" when the bubble is not open).
  std::string openHint(const char* bubble = "hint") const;
  // The bubble stands at "end" (visible or not) with the inner clip at `label`.
  bool hintAtEnd(std::string_view label, const char* bubble = "hint") const;
  bool bubbleOpen(std::string_view label, const char* bubble = "hint") const;
  // The pointer (or, with `of`, the bounds of `of`) hits the bounds of `path`.
  bool pointerIn(const std::string& path) const;
  // Scene changes by instance name; a missing instance is skipped.
  void show(const std::string& name, bool on) const;
  void takesTaps(const std::string& name, bool on) const;
  void to(const std::string& name, const std::string& label) const;
  void toFrame(const std::string& name, int frame) const;
  // Opens a bubble at once on `label`, without the delay.
  void openNow(const std::string& bubble, const std::string& label) const;
  // Multiplies the object's horizontal scale by -1.
  void mirror(const std::string& name) const;
  void moveTo(const std::string& name, double x, double y) const;
  bool copyHits(const std::string& path) const;

  // --- start ---
  // Clock, texts, the game's flags, the two fly-back tweens, then the level's
  // starting scene.
  void init();

  // --- the frame tick and the tap handler, in their fixed order ---
  void onEnter();
  void onDown(const std::string& name);
  // The tapped object's instance name goes to the tap handler.
  void onDown(engine::MouseEvent& e);

  // --- steps ---
  void getGameTime(int seconds);
  void countDown();
  void countDown1();
  void updateScoreBar();
  void showHint(const std::string& label);
  void playHintAnim();
  void actHint();
  void SetHand();
  void handTo(int frame);
  // The first of `rows` for the carried copy whose request stands on its
  // bubble; none while nothing is carried or no row matches.
  const CopyHand* carriedHand(std::span<const CopyHand> rows) const;
  void babyReaction();
  void catReaction();
  void wrongDropStep();
  void playEffects(const std::string& cue);
  void stopEffects(const int* first, const int* last);

  // --- copies ---
  // Picks `copy` (by instance name) from `home` ("" for a copy without one).
  bool pick(const std::string& copy, const std::string& home);
  void attachDragObject();
  void removeDragObject();
  void setTweenValue();
  void onMotionFinish();
  // The carried copy's instance name, or "".
  std::string carried() const;

  // --- the end ---
  void ShowLevelUp();
  void calculateStar();
  void showScore();
  void gameOver(int code);
  // Stops the fly-back for good: a flight still under way when the level is
  // taken apart finishes nowhere.
  void tearDown();

  bool levelUpShown() const { return panelShown_; }
  bool ended() const { return ended_; }

 private:
  bool stepsHome(const engine::Sprite& home) const;
  void setBabyHappy(bool on);

  LevelParams params_;
  LevelHooks ownHooks_;
  LevelHooks* hooks_;
  bool panelShown_ = false;
  bool ended_ = false;
};

}  // namespace crumpla::machinery
