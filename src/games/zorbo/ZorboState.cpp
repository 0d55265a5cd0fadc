// The class-wide game state: its reset and its names for scripts.

#include <functional>

#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptValue.h"
#include "games/zorbo/URLHandler.h"
#include "games/zorbo/Zorbo.h"

namespace zorbo {

// Returns the class-wide fields to their first-run values by assigning them in place, so the
// getters set up by registerState() keep reading the right storage. goingToClose belongs to the
// object and is not touched here.
void Zorbo::resetState() {
  // Releases the sound controller first; the sound code in playLevelSound(), afterResume() and
  // handleActive() then returns early until a new one is set.
  soundController.reset();
  currentLevel = 1;
  Paused = false;
  star = 0;
  starCount = 0;
  musicOff = false;
  soundOff = false;
  isLevelUp = false;
  mcExt.reset();
  totalScore = levelScore = bonusScore = 0;
  totalScore1 = totalScore2 = totalScore3 = totalScore4 = 0;
  levelScore1 = levelScore2 = levelScore3 = levelScore4 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = bonusScore4 = 0;
  levelup = false;
  babyHappy = false;
  startPause = true;
  clickLevelup = false;
  isReplayCalled = false;
  pauseHome = false;
  isPause = false;
  finalScore = 0;
  currentTime = 0;
  currentBarFrame = 0;
  currentScore = 0;
  commonGameScore = 0;
  commonBar = 1;
  commonTime = 0;
  currentStep1Level = currentStep3Level = currentStep4Level = 1;
  currentStep5Level = currentStep6Level = currentStep7Level = 1;
  // Differs from beforeWelcome(), which sets 2, so the bedroom step depends on which of the two
  // ran last.
  currentBedroomLevel = 3;
  isTV = false;
  isTV1 = false;
  currentLevelStart = "step1";
  startLevel1 = true;
  startLevel2 = startLevel3 = startLevel4 = false;
  startMiniLevel1 = startMiniLevel2 = startMiniLevel3 = startMiniLevel4 = false;
  GameState = "menu";
  // This value lives in another class, yet it is cleared along with the game's own state.
  URLHandler::portal.clear();
}

namespace {

// Registers a getter that reads the field at each lookup instead of a copy taken now: after star
// changes from 0 to 3, "Zorbo.star" gives 3. The lambda keeps a reference, so the argument must
// outlive the registration; a temporary would leave it dangling. The field name is used only
// during the call, to build the full key.
template <class T>
void expose(const char* field, const T& value) {
  engine::Runtime::current().state().set(
      std::string("Zorbo.") + field,
      [&value]() -> std::optional<engine::ScriptValue> { return engine::ScriptValue(value); });
}

}  // namespace

// Gives scripts their view of the state, one key per field. The keys are plain strings that the
// compiler does not tie to the fields, so a renamed field needs its key checked by hand. isPause
// and mcExt are reset above but get no key here.
void Zorbo::registerState() {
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
  expose("levelScore1", levelScore1);
  expose("levelScore2", levelScore2);
  expose("levelScore3", levelScore3);
  expose("levelScore4", levelScore4);
  expose("bonusScore1", bonusScore1);
  expose("bonusScore2", bonusScore2);
  expose("bonusScore3", bonusScore3);
  expose("bonusScore4", bonusScore4);
  // A separate field from isLevelUp, with its own key; the two are set independently.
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
  expose("commonGameScore", commonGameScore);
  expose("commonBar", commonBar);
  expose("commonTime", commonTime);
  expose("currentStep1Level", currentStep1Level);
  expose("currentStep3Level", currentStep3Level);
  expose("currentStep4Level", currentStep4Level);
  expose("currentStep5Level", currentStep5Level);
  expose("currentStep6Level", currentStep6Level);
  expose("currentStep7Level", currentStep7Level);
  expose("currentBedroomLevel", currentBedroomLevel);
  expose("isTV", isTV);
  expose("isTV1", isTV1);
  expose("currentLevelStart", currentLevelStart);
  expose("startLevel1", startLevel1);
  expose("startLevel2", startLevel2);
  expose("startLevel3", startLevel3);
  expose("startLevel4", startLevel4);
  expose("startMiniLevel1", startMiniLevel1);
  expose("startMiniLevel2", startMiniLevel2);
  expose("startMiniLevel3", startMiniLevel3);
  expose("startMiniLevel4", startMiniLevel4);
  expose("GameState", GameState);
  // Object fields, read through the live root while it exists.
  engine::Runtime::current().state().set(
      "Zorbo.goingToClose",
      [this]() -> std::optional<engine::ScriptValue> { return engine::ScriptValue(goingToClose); });
}

}  // namespace zorbo
