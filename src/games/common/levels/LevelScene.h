#pragma once

#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/levels/MissingPart.h"
#include "games/common/levels/SceneLookup.h"

namespace common::levels {

// The scene a level's machinery works on: the level clip, and what stands
// below it by dotted instance names ("hint.hint"). A missing part gives null
// and says so on the console (a level step that names a part its scene does
// not have is a fault of the scene); `probe` asks without a word, for parts
// that only some scenes have.
class LevelScene {
 public:
  explicit LevelScene(engine::MovieClip& level) : level_(&level) {}

  engine::DisplayObject* find(std::string_view path) const { return partOrSaid(*level_, path); }
  engine::MovieClip* clip(std::string_view path) const {
    engine::DisplayObject* found = find(path);
    return found ? found->asMovieClip() : nullptr;
  }
  engine::TextField* text(std::string_view path) const {
    return dynamic_cast<engine::TextField*>(find(path));
  }
  engine::DisplayObject* probe(std::string_view path) const { return findPath(*level_, path); }
  engine::MovieClip* probeClip(std::string_view path) const { return clipAt(*level_, path); }

 protected:
  engine::MovieClip* level_;
};

}  // namespace common::levels
