#pragma once

#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "games/common/levels/SceneLookup.h"

namespace common::levels {

// What a game's level machinery starts from: the level it runs, its row of
// values and the hooks of the level (a machinery made without them runs the
// hooks' do-nothing defaults), and the lookups of the scene below the level
// by dotted instance names (a missing instance is null).
template <class Params, class Hooks>
class MachineryCore {
 public:
  MachineryCore(engine::MovieClip& level, const Params& params)
      : level_(&level), params_(params), hooks_(&ownHooks_) {}
  MachineryCore(engine::MovieClip& level, const Params& params, Hooks& hooks)
      : level_(&level), params_(params), hooks_(&hooks) {}
  MachineryCore(const MachineryCore&) = delete;
  MachineryCore& operator=(const MachineryCore&) = delete;

  const Params& params() const { return params_; }

  engine::DisplayObject* find(std::string_view path) const { return findPath(*level_, path); }
  engine::MovieClip* clip(std::string_view path) const { return clipAt(*level_, path); }
  engine::TextField* text(std::string_view path) const { return textAt(*level_, path); }

 protected:
  ~MachineryCore() = default;

  engine::MovieClip* level_;
  Params params_;
  Hooks ownHooks_;
  Hooks* hooks_;
};

}  // namespace common::levels
