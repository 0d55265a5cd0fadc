#pragma once

#include <utility>

namespace common::levels {

// A hook of a level's machinery that only runs one of the level's methods:
// `toMethod(this, &Level::getOrder)` in place of a lambda that forwards.
template <class Level, class R, class... Args>
auto toMethod(Level* level, R (Level::*method)(Args...)) {
  return
      [level, method](Args... args) -> R { return (level->*method)(std::forward<Args>(args)...); };
}

template <class Level, class R, class... Args>
auto toMethod(const Level* level, R (Level::*method)(Args...) const) {
  return
      [level, method](Args... args) -> R { return (level->*method)(std::forward<Args>(args)...); };
}

}  // namespace common::levels
