#pragma once

#include "games/common/frame/FrameState.h"

namespace common::frame {

// The per-level score fields of a game with `Levels` levels, under the names
// its screens and scripts use: totalScore1, levelScore1, bonusScore1, ...
// totalScore<Levels>. `Game` keys them, so each game has its own. A document
// class derives from LevelScores<Game, N>; levelScores() lists the fields for
// the reset and the names for scripts.
template <class Game, int Levels>
struct LevelScores;

template <class Game>
struct LevelScores<Game, 0> {
  static StateFields levelScores() { return {}; }
};

namespace level_scores_detail {
// The fields of the levels before, then level n's three.
template <class Before>
StateFields withLevel(int n, double* total, double* level, double* bonus) {
  StateFields fields = Before::levelScores();
  const std::string number = std::to_string(n);
  fields.push_back({"totalScore" + number, total, 0.0});
  fields.push_back({"levelScore" + number, level, 0.0});
  fields.push_back({"bonusScore" + number, bonus, 0.0});
  return fields;
}
}  // namespace level_scores_detail

template <class Game>
struct LevelScores<Game, 1> : LevelScores<Game, 0> {
  static inline double totalScore1 = 0, levelScore1 = 0, bonusScore1 = 0;
  static StateFields levelScores() {
    return level_scores_detail::withLevel<LevelScores<Game, 0>>(1, &totalScore1, &levelScore1,
                                                                &bonusScore1);
  }
};

template <class Game>
struct LevelScores<Game, 2> : LevelScores<Game, 1> {
  static inline double totalScore2 = 0, levelScore2 = 0, bonusScore2 = 0;
  static StateFields levelScores() {
    return level_scores_detail::withLevel<LevelScores<Game, 1>>(2, &totalScore2, &levelScore2,
                                                                &bonusScore2);
  }
};

template <class Game>
struct LevelScores<Game, 3> : LevelScores<Game, 2> {
  static inline double totalScore3 = 0, levelScore3 = 0, bonusScore3 = 0;
  static StateFields levelScores() {
    return level_scores_detail::withLevel<LevelScores<Game, 2>>(3, &totalScore3, &levelScore3,
                                                                &bonusScore3);
  }
};

template <class Game>
struct LevelScores<Game, 4> : LevelScores<Game, 3> {
  static inline double totalScore4 = 0, levelScore4 = 0, bonusScore4 = 0;
  static StateFields levelScores() {
    return level_scores_detail::withLevel<LevelScores<Game, 3>>(4, &totalScore4, &levelScore4,
                                                                &bonusScore4);
  }
};

template <class Game>
struct LevelScores<Game, 5> : LevelScores<Game, 4> {
  static inline double totalScore5 = 0, levelScore5 = 0, bonusScore5 = 0;
  static StateFields levelScores() {
    return level_scores_detail::withLevel<LevelScores<Game, 4>>(5, &totalScore5, &levelScore5,
                                                                &bonusScore5);
  }
};

}  // namespace common::frame
