#pragma once

#include "engine/display/MovieClip.h"
#include "games/common/levels/LevelScene.h"

namespace common::levels {

// What a game's level machinery starts from: the level it runs, its row of
// values and the hooks of the level (a machinery made without them runs the
// hooks' do-nothing defaults), on the scene below the level (`LevelScene`).
template <class Params, class Hooks>
class MachineryCore : public LevelScene {
 public:
  MachineryCore(engine::MovieClip& level, const Params& params)
      : LevelScene(level), params_(params), hooks_(&ownHooks_) {}
  MachineryCore(engine::MovieClip& level, const Params& params, Hooks& hooks)
      : LevelScene(level), params_(params), hooks_(&hooks) {}
  MachineryCore(const MachineryCore&) = delete;
  MachineryCore& operator=(const MachineryCore&) = delete;

  const Params& params() const { return params_; }

 protected:
  ~MachineryCore() = default;

  Params params_;
  Hooks ownHooks_;
  Hooks* hooks_;
};

}  // namespace common::levels
