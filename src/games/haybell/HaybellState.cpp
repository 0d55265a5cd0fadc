/*
 * Returns the game's shared fields to their starting values and publishes them by name in the
 * runtime's state registry. The registry receives readers rather than values, so a query sees a
 * field as it is at that moment. The fields are class-wide, so the readers need no game object.
 */
#include <optional>

#include "engine/runtime/Runtime.h"
#include "games/haybell/Haybell.h"

namespace haybell {

// Also lets go of the sound controller, so a new one must be set before methods such as
// createWelcome use it.
void Haybell::resetState() {
  soundController.reset();
  currentLevel = 1;
  Paused = false;
  star = 0;
  starCount = 0;
  musicOff = false;
  soundOff = false;
  isLevelUp = false;
  mcExt.reset();
  pauseFlag = false;
  totalScore = levelScore = bonusScore = 0;
  totalScore1 = totalScore2 = totalScore3 = 0;
  levelScore1 = levelScore2 = levelScore3 = 0;
  bonusScore1 = bonusScore2 = bonusScore3 = 0;
}

namespace {

// Captures the field's address, so the field must outlive the registry entry. The name gets the
// class as prefix: "star" is found as "Haybell.star".
template <class T>
void expose(engine::StateRegistry& registry, const char* field, const T* value) {
  registry.set(std::string("Haybell.") + field, [value]() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(*value);
  });
}

}  // namespace

void Haybell::registerState() {
  engine::StateRegistry& r = engine::Runtime::current().state();
  expose(r, "currentLevel", &currentLevel);
  expose(r, "Paused", &Paused);
  expose(r, "star", &star);
  expose(r, "starCount", &starCount);
  expose(r, "musicOff", &musicOff);
  expose(r, "soundOff", &soundOff);
  expose(r, "isLevelUp", &isLevelUp);
  expose(r, "pauseFlag", &pauseFlag);
  expose(r, "totalScore", &totalScore);
  expose(r, "levelScore", &levelScore);
  expose(r, "bonusScore", &bonusScore);
  expose(r, "totalScore1", &totalScore1);
  expose(r, "totalScore2", &totalScore2);
  expose(r, "totalScore3", &totalScore3);
  expose(r, "levelScore1", &levelScore1);
  expose(r, "levelScore2", &levelScore2);
  expose(r, "levelScore3", &levelScore3);
  expose(r, "bonusScore1", &bonusScore1);
  expose(r, "bonusScore2", &bonusScore2);
  expose(r, "bonusScore3", &bonusScore3);
  // An object is published only as present or absent: true while the pointer is set.
  r.set("Haybell.mcExt", []() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(mcExt != nullptr);
  });
  r.set("Haybell.soundController", []() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(soundController != nullptr);
  });
}

}  // namespace haybell
