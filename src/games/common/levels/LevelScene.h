#pragma once

#include <string_view>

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

  engine::DisplayObject* find(std::string_view path) const { return findPath(*level_, path); }
  engine::MovieClip* clip(std::string_view path) const { return clipAt(*level_, path); }
  engine::TextField* text(std::string_view path) const { return textAt(*level_, path); }

 protected:
  engine::MovieClip* level_;
};

}  // namespace common::levels
