#pragma once

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/levels/SceneLookup.h"

namespace common::levels {

// The scene a level's machinery works on: the level clip, and what stands
// below it by dotted instance names ("hint.hint"); a missing part gives null.
class LevelScene {
 public:
  explicit LevelScene(engine::MovieClip& level) : level_(&level) {}

  engine::DisplayObject* find(const std::string& path) const { return findPath(*level_, path); }
  engine::MovieClip* clip(const std::string& path) const { return clipAt(*level_, path); }
  engine::TextField* text(const std::string& path) const { return textAt(*level_, path); }

 protected:
  engine::MovieClip* level_;
};

}  // namespace common::levels
