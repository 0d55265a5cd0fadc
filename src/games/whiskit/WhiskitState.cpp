// The class-wide game state: its reset and its names for scripts.

#include <functional>

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptValue.h"
#include "games/whiskit/URLHandler.h"
#include "games/whiskit/Whiskit.h"

namespace whiskit {

// Puts the shared game state back to its starting values. Methods that use the sound controller
// check for null first, so they skip their sound work until a new one is set.
void Whiskit::resetState() {
  soundController.reset();
  // Level 1 makes startGame call startLevel; from 2 on it would call nextLevel.
  currentLevel = 1;
  Paused = false;
  star = 0;
  starCount = 0;
  // With both mute flags off, handleActive and clearPauseScreen may raise the volumes to 80 again.
  musicOff = false;
  soundOff = false;
  isLevelUp = false;
  mcExt.reset();
  totalScore = levelScore = bonusScore = 0;
  totalScore1 = totalScore2 = totalScore3 = totalScore4 = totalScore5 = 0;
  levelScore1 = levelScore2 = levelScore3 = levelScore4 = levelScore5 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = bonusScore4 = bonusScore5 = 0;
  levelup = false;
  babyHappy = false;
  // The one flag here that starts out true.
  startPause = true;
  clickLevelup = false;
  isReplayCalled = false;
  pauseHome = false;
  isPause = false;
  finalScore = 0;
  currentTime = 0;
  currentBarFrame = 0;
  currentScore = 0;
  GameState = "menu";
  URLHandler::portal.clear();
}

namespace {

// Captures the field by reference, so each read gives its value at that moment. The field must
// outlive the registration; a temporary or a local variable must not be passed.
template <class T>
void expose(const char* field, const T& value) {
  engine::Runtime::current().state().set(
      std::string("Whiskit.") + field,
      [&value]() -> std::optional<engine::ScriptValue> { return engine::ScriptValue(value); });
}

}  // namespace

// Each field gets the script name "Whiskit." plus its own, so `star` is read as "Whiskit.star". As
// reads go to the live field, resetState needs no new registration: a star of 3 reads as 0 right
// after it.
void Whiskit::registerState() {
  expose("currentLevel", currentLevel);
  expose("Paused", Paused);
  expose("star", star);
  expose("starCount", starCount);
  expose("musicOff", musicOff);
  expose("soundOff", soundOff);
  expose("isLevelUp", isLevelUp);
  expose("totalScore", totalScore);
  expose("levelScore", levelScore);
  expose("bonusScore", bonusScore);
  expose("totalScore1", totalScore1);
  expose("totalScore2", totalScore2);
  expose("totalScore3", totalScore3);
  expose("totalScore4", totalScore4);
  expose("totalScore5", totalScore5);
  expose("levelScore1", levelScore1);
  expose("levelScore2", levelScore2);
  expose("levelScore3", levelScore3);
  expose("levelScore4", levelScore4);
  expose("levelScore5", levelScore5);
  expose("bonusScore1", bonusScore1);
  expose("bonusScore2", bonusScore2);
  expose("bonusScore3", bonusScore3);
  expose("bonusScore4", bonusScore4);
  expose("bonusScore5", bonusScore5);
  expose("levelup", levelup);
  expose("babyHappy", babyHappy);
  expose("startPause", startPause);
  expose("clickLevelup", clickLevelup);
  expose("isReplayCalled", isReplayCalled);
  expose("pauseHome", pauseHome);
  expose("finalScore", finalScore);
  expose("currentTime", currentTime);
  expose("currentBarFrame", currentBarFrame);
  expose("currentScore", currentScore);
  expose("GameState", GameState);
  // Object fields, read through the live root while it exists.
  engine::Runtime::current().state().set(
      "Whiskit.goingToClose",
      [this]() -> std::optional<engine::ScriptValue> { return engine::ScriptValue(goingToClose); });
}

}  // namespace whiskit
