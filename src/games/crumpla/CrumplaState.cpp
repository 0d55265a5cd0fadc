#include <optional>

#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"

namespace crumpla {

void Crumpla::resetState() {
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
  finalScore = 0;
  currentTime = 0;
  currentBarFrame = 0;
  currentScore = 0;
}

namespace {

template <class T>
void expose(engine::StateRegistry& registry, const char* field, const T* value) {
  registry.set(std::string("Crumpla.") + field, [value]() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(*value);
  });
}

}  // namespace

void Crumpla::registerState() {
  engine::Runtime* rt = engine::Runtime::currentOrNull();
  if (!rt) return;
  engine::StateRegistry& r = rt->state();
  expose(r, "currentLevel", &currentLevel);
  expose(r, "Paused", &Paused);
  expose(r, "star", &star);
  expose(r, "starCount", &starCount);
  expose(r, "musicOff", &musicOff);
  expose(r, "soundOff", &soundOff);
  expose(r, "isLevelUp", &isLevelUp);
  expose(r, "totalScore", &totalScore);
  expose(r, "levelScore", &levelScore);
  expose(r, "bonusScore", &bonusScore);
  expose(r, "totalScore1", &totalScore1);
  expose(r, "totalScore2", &totalScore2);
  expose(r, "totalScore3", &totalScore3);
  expose(r, "totalScore4", &totalScore4);
  expose(r, "levelScore1", &levelScore1);
  expose(r, "levelScore2", &levelScore2);
  expose(r, "levelScore3", &levelScore3);
  expose(r, "levelScore4", &levelScore4);
  expose(r, "bonusScore1", &bonusScore1);
  expose(r, "bonusScore2", &bonusScore2);
  expose(r, "bonusScore3", &bonusScore3);
  expose(r, "bonusScore4", &bonusScore4);
  expose(r, "levelup", &levelup);
  expose(r, "babyHappy", &babyHappy);
  expose(r, "startPause", &startPause);
  expose(r, "finalScore", &finalScore);
  expose(r, "currentTime", &currentTime);
  expose(r, "currentBarFrame", &currentBarFrame);
  expose(r, "currentScore", &currentScore);
  r.set("Crumpla.mcExt", []() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(mcExt != nullptr);
  });
  r.set("Crumpla.soundController", []() -> std::optional<engine::ScriptValue> {
    return engine::ScriptValue(soundController != nullptr);
  });
}

}  // namespace crumpla
