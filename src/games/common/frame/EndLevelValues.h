#pragma once

#include "games/common/frame/PauseOverSnapshot.h"
#include "games/common/levels/LevelEntry.h"

namespace common::frame {

// The values an endLevel game's frame table holds beyond its levels, in one
// constant written with designated initialisers.
struct EndLevelValues {
  const char* gameName;
  PauseVolumes pauseVolumes;
  int soundStoppedOnLose;      // an effect stopped by the lose screen, or -1
  const char* portalOnItsOwn;  // the portal set when no clip holds the game, or nullptr
  bool followsFocus;           // whether the game pauses when the application loses focus
};

// A frame table for EndLevelGame from the game's classes (a ScreenClasses),
// its level table (one row per level, each with its music) and its values:
// the names EndLevelGame reads. The number of levels, and so of per-level
// scores, is the number of rows.
template <class Classes, const auto& Levels, const EndLevelValues& V>
struct EndLevelTraits : Classes {
  static constexpr const char* kGameName = V.gameName;
  static constexpr auto kLevelMusic = common::levels::levelMusic(Levels);
  static constexpr int kMaxLevel = static_cast<int>(kLevelMusic.size());
  static constexpr PauseVolumes kPauseVolumes = V.pauseVolumes;
  static constexpr int kSoundStoppedOnLose = V.soundStoppedOnLose;
  static constexpr const char* kPortalOnItsOwn = V.portalOnItsOwn;
  static constexpr bool kFollowsFocus = V.followsFocus;
};

}  // namespace common::frame
