#pragma once

#include <array>

#include "games/common/frame/PauseOverSnapshot.h"

namespace common::frame {

// The values an endLevel game's frame table holds, in one constant written
// with designated initialisers; `Levels` is the number of levels.
template <int Levels>
struct EndLevelValues {
  const char* gameName;
  std::array<int, Levels> levelMusic;  // the music id of each level, from level 1
  PauseVolumes pauseVolumes;
  int soundStoppedOnLose;      // an effect stopped by the lose screen, or -1
  const char* portalOnItsOwn;  // the portal set when no clip holds the game, or nullptr
  bool followsFocus;           // whether the game pauses when the application loses focus
};

// A frame table for EndLevelGame from the game's classes (a ScreenClasses)
// and its values: the names EndLevelGame reads, each from `V`.
template <class Classes, const auto& V>
struct EndLevelTraits : Classes {
  static constexpr const char* kGameName = V.gameName;
  static constexpr int kMaxLevel = static_cast<int>(V.levelMusic.size());
  static constexpr auto kLevelMusic = V.levelMusic;
  static constexpr PauseVolumes kPauseVolumes = V.pauseVolumes;
  static constexpr int kSoundStoppedOnLose = V.soundStoppedOnLose;
  static constexpr const char* kPortalOnItsOwn = V.portalOnItsOwn;
  static constexpr bool kFollowsFocus = V.followsFocus;
};

}  // namespace common::frame
