#pragma once

#include "games/common/frame/FrameScreens.h"
#include "games/common/frame/FrameState.h"
#include "games/common/frame/LevelScores.h"

namespace common::frame {

// What every document class holds besides being the module's root clip: its
// screens (FrameScreens), its class-wide state (FrameState) and its
// per-level score fields (LevelScores, for `ScoreLevels` levels). `Game` is
// the document class deriving from this, directly or through a frame
// template (it keys the class-wide state); `Traits` is its frame table
// (kGameName and the classes that ScreenClasses names).
template <class Game, class Traits, int ScoreLevels>
class DocumentClass : public FrameScreens<Game, Traits>,
                      public FrameState<Game, typename Traits::SoundController>,
                      public LevelScores<Game, ScoreLevels> {
 public:
  using SC = typename Traits::SoundController;
  static constexpr const char* kGameName = Traits::kGameName;

 protected:
  using State = FrameState<Game, SC>;
};

}  // namespace common::frame
