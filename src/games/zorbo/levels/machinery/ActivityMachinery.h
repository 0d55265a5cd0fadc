#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/events/MouseEvent.h"
#include "games/common/levels/DragCopy.h"
#include "games/common/levels/HintClock.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/LevelClock.h"
#include "games/common/levels/LevelScene.h"
#include "games/common/levels/SceneLookup.h"
#include "games/common/levels/ScoreBar.h"
#include "games/zorbo/levels/machinery/ActivityHooks.h"
#include "games/zorbo/levels/machinery/ActivityValues.h"
#include "games/zorbo/levels/machinery/Scheduler.h"

namespace zorbo {
class Zorbo;
}

namespace zorbo::machinery {

// The time bonus of the level-up panel: the seconds left times `perSecond`,
// and never as much as the score (then the score less 100).
int levelUpBonus(int secondsLeft, int score, int perSecond);
// Stars by the seconds left: more than 30 three, 16 to 30 two, else one.
int starsFor(int secondsLeft);

// The heroine's timed ladder, from each start label to "watch" and up.
inline constexpr common::levels::Rung kHeroineLadder[] = {
    {"watch", "tense", "tense"}, {"tense", "sobbing", "sobbing"}, {"sobbing", "tense", "tense"}};

// The method set every story activity runs: the carried start, the clock,
// score and bar, the one-slot scheduler, the hint bubble and its marks, the
// impatience ladders and their sound stoppers, drag copies with the flight
// home, the pause button, the level-up panel, the time-out and the cue table.
// Each scene class holds one, made with its row of the activity table and,
// as the hooks for what it does itself, the scene, and calls its tick steps
// in its own order.
//
// The scene is reached by instance names below the activity: `gameBar`,
// `scoreText`, `txtTime`, `bighand`, `hand1`, `hint` (with its inner `hint`),
// `btnPause`, `levelUp` (with `scoreBox.levelScore`, `scoreBox.bonusScore`).
// A missing instance is skipped.
// `own` with the machinery's own cues (the ladders, their stoppers, the
// click) added as playing nothing: for activities without characters' moods.
CueTable withMachineryCuesSilent(CueTable own);

class ActivityMachinery : public common::levels::LevelScene,
                          public common::levels::LevelClock,
                          public common::levels::HintClock,
                          public common::levels::ScoreBar,
                          public common::levels::DragCopy,
                          public Scheduler {
 public:
  ActivityMachinery(engine::MovieClip& activity, const ActivityValues& values);
  // A machinery with no hooks of an activity: every hook keeps its default.
  ActivityMachinery(engine::MovieClip& activity, const ActivityValues& values,
                    ActivityHooks& hooks);
  ActivityMachinery(const ActivityMachinery&) = delete;
  ActivityMachinery& operator=(const ActivityMachinery&) = delete;

  const ActivityValues& values() const { return values_; }

  // --- fields of every activity besides the shared pieces' ---
  int bonusScore = 0;
  bool toviHintCalled = false;
  engine::MovieClip* currentBaby = nullptr;

  // --- scene lookup (find, clip, text and probe: LevelScene) ---
  void takesTaps(std::string_view path, bool on) const {
    common::levels::takesTaps(find(path), on);
  }
  // The document class, when it is the activity's grandparent.
  Zorbo* game() const;
  // The clip at `path` goes to and stops at `label`; a missing clip is skipped.
  void to(std::string_view path, std::string_view label) const;
  // The pointer lies within the bounds of the object at `path` (a drop place).
  bool pointerOver(std::string_view path) const;
  // The carried copy's bounds overlap those of the object at `path`.
  bool copyOverlaps(std::string_view path) const;
  // The object at `path` shows or hides; a missing one is skipped.
  void show(std::string_view path, bool on) const;
  // The label the clip at `path` stands at; empty for a missing clip.
  std::string labelOf(std::string_view path) const;
  // The clip at `path` stands at `label`, or at `frame`.
  bool at(std::string_view path, std::string_view label) const;
  bool atFrame(std::string_view path, int frame) const;
  // `hand1` back to its frame 1, where it points at nothing.
  void handTo1() const;
  // The character the ladders watch (`currentBaby`) goes to `label`.
  void babyTo(std::string_view label) const;

  // --- start ---
  // The carried score, bar and clock, the clock text and the tween pair.
  void init();

  // --- tick steps ---
  // A and B: true while the activity has ended or the game is paused.
  static bool stopsHere();
  // The opening of most ticks, A to D, F and G; false when the tick ends
  // there (the activity ended or paused, or the clock ran out just now).
  bool beginTick();
  // The close of most ticks, I and J.
  void endTick();
  // A tick while the level-up panel shows (or the time-out has come): the
  // cursor parks off the stage, hidden, and a carried copy stays where it is.
  void levelUpTick();
  // C: the cursor shows, the score text follows and the clock is copied into
  // the shared seconds.
  void showScore_C();
  // D: the clock, with the time-out.
  void clockStep();
  // E: the gradual bar (the window of the row).
  void barStep();
  // F: the bubble's delay.
  void hintStep();
  // G: the cursor follows the pointer and takes no taps.
  void cursorStep();
  // I: the cursor hides while a copy is carried.
  void carriedStep();
  // J: the scheduler; a due demand runs through the hook.
  void schedulerStep();

  // --- hint bubble ---
  void showHint(const std::string& label);
  // showHint, with the bubble placed at x, y.
  void hintAt(const std::string& label, double x, double y);
  void playHintAnim();
  void setHintPos(double x, double y);
  void resetHint();
  // The bubble guard: visible, at "end", its inner clip at `label`.
  bool bubbleAsks(std::string_view label) const;
  // The bubble is visible and resting at "end" (whose hint is open).
  bool bubbleOpen() const;
  // The hand guard: `hand1` at `label`; on success the hand goes to frame 1.
  bool handAt(std::string_view label) const;

  // --- ladders and stoppers ---
  // One tick of a timed ladder on `counter`: when due and `marked`, the
  // character climbs from a start label to `first` or along `ladder`.
  void reaction(engine::MovieClip* who, bool marked, int& counter,
                std::span<const std::string_view> startLabels, std::string_view first,
                std::string_view firstCue, common::levels::Ladder ladder);
  // The heroine's ladder (`currentBaby`, `toviHintCalled`, `responseTime`).
  void babyReaction(std::span<const std::string_view> startLabels);
  // A cue for each ladder sound whose label the character no longer shows.
  struct Stopper {
    std::string_view part;  // the label part that keeps the sound
    std::string_view cue;   // the cue that stops it
  };
  void stopReaction(engine::MovieClip* who, std::span<const Stopper> stoppers);

  // --- score and bar ---
  void updateScoreBar();
  void getGameTime(int seconds);

  // --- drag copies ---
  // Carries the copy at `copyPath` with its home at `homePath` (empty: none).
  // The home goes to its label "blank" when `homeLabel` is set, else to frame 2.
  bool attachDragObject(std::string_view copyPath, std::string_view homePath,
                        bool homeToBlank = false);
  void removeDragObject();
  // The carried copy's name; for the copy `labelled`, with its label after a
  // dot ("Dobj.soap"). Empty while nothing is carried.
  std::string carriedName(std::string_view labelled = {}) const;
  // The copy at `copyPath` shows, at `label` when one is given, and is
  // carried with no home.
  void carryCopy(std::string_view copyPath, std::string_view label = {});
  // The wrong drop of a copy with a home: it flies home; the heroine's
  // ladder steps from "normal" when the row says so.
  void setTweenValue();
  void onMotionFinish();

  // --- taps ---
  // The instance name of what a press met; nothing when it met no display
  // object.
  static std::optional<std::string> pressedName(engine::MouseEvent& e);
  // pressedName, with the pause button's work done.
  std::optional<std::string> press(engine::MouseEvent& e);
  // A press may pick a copy up: nothing is carried and the cursor shows.
  bool canPick() const;
  // The tap filter: unnamed parts and the scene's texts and bar take no taps.
  static bool filtered(const std::string& name);
  void pauseTap();
  // The panel's buttons by name; true when the name was one of them.
  bool panelTap(const std::string& name);

  // --- the end ---
  void ShowLevelUp();
  int calculateStar();
  void showScore();
  void gameOver(int code);
  // A hand-over: stores the carried state; false (nothing stored) when the
  // clock is at 0, where the time-out wins.
  bool handOver();
  // While the clock has time left: every effect stopped when `stopEffects`,
  // then the hand-over and the story's next beat after `level` in `sub`.
  void leaveFor(int level, int sub, bool stopEffects = false);

  // --- cues ---
  void playEffects(const std::string& cue);
  static void stopAllEffects();

 private:
  void timeOut();
  int chapter() const;

  engine::MovieClip* activity_;
  ActivityValues values_;
  ActivityHooks ownHooks_;
  ActivityHooks* hooks_;
};

}  // namespace zorbo::machinery
