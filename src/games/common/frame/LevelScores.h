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
  static double totalScores() { return 0.0; }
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

// Level N's three fields on top of the levels before it. The names are the
// ones scripts read, so they are spelt out by the preprocessor.
#define TOVI_LEVEL_SCORES(N, BEFORE)                                              \
  template <class Game>                                                           \
  struct LevelScores<Game, N> : LevelScores<Game, BEFORE> {                       \
    static inline double totalScore##N = 0, levelScore##N = 0, bonusScore##N = 0; \
    static StateFields levelScores() {                                            \
      return level_scores_detail::withLevel<LevelScores<Game, BEFORE>>(           \
          N, &totalScore##N, &levelScore##N, &bonusScore##N);                     \
    }                                                                             \
    /* The level totals summed from level 1 on: the run's final score. */         \
    static double totalScores() {                                                 \
      return LevelScores<Game, BEFORE>::totalScores() + totalScore##N;            \
    }                                                                             \
  };

TOVI_LEVEL_SCORES(1, 0)
TOVI_LEVEL_SCORES(2, 1)
TOVI_LEVEL_SCORES(3, 2)
TOVI_LEVEL_SCORES(4, 3)
TOVI_LEVEL_SCORES(5, 4)

#undef TOVI_LEVEL_SCORES

// Level n's field named `stem` + n ("totalScore" and 2: totalScore2) of the
// game's per-level scores, or null when the game has no such level.
template <class Scores>
double* levelScoreField(const std::string& stem, int n) {
  const std::string name = stem + std::to_string(n);
  for (const StateField& f : Scores::levelScores())
    if (f.name == name)
      if (double* const* field = std::get_if<double*>(&f.field)) return *field;
  return nullptr;
}

}  // namespace common::frame
