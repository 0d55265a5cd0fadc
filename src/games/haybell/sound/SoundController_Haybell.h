/*
 * Names the game's music and effects by number and declares the controller that plays them.
 * Screens and level rows refer to a sound by these constants, and the tables in the source file
 * tie each one to its asset. Music and effects are numbered separately, so the same number means
 * different sounds: 5 is MUSIC_YOUWIN in one list and SOUND_LAUGH in the other.
 */
#pragma once

#include <span>

#include "games/common/sound/GameSound.h"

namespace haybell {

using SoundTag = common::GameSoundTag<"Haybell">;
using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the farm-visit game Haybell: one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Haybell : public common::SoundController<SoundTag> {
 public:
  static constexpr int MUSIC_WELCOME = 0;
  // The level rows in kLevelParams take these three in order, so each level's music id equals its
  // level number.
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME2 = 2;
  static constexpr int MUSIC_INGAME3 = 3;
  // The numbering skips 4: six tracks reach up to id 6, so a list indexed by id needs seven
  // places.
  static constexpr int MUSIC_YOUWIN = 5;
  static constexpr int MUSIC_GAMEOVER = 6;

  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  static constexpr int SOUND_SOB = 2;
  static constexpr int SOUND_CRY = 3;
  static constexpr int SOUND_CLAP = 4;
  static constexpr int SOUND_LAUGH = 5;
  static constexpr int SOUND_TALK = 6;
  static constexpr int SOUND_EAT = 7;
  static constexpr int SOUND_MILK = 8;
  static constexpr int SOUND_THANKU = 9;
  static constexpr int SOUND_NO = 10;
  // Played by the screens' shared playClick().
  static constexpr int SOUND_CLICK = 11;
  static constexpr int SOUND_DROP = 12;
  static constexpr int SOUND_HURRAY = 13;
  static constexpr int SOUND_OK = 14;
  static constexpr int SOUND_DRINK = 15;
  static constexpr int SOUND_TRACTORM = 16;
  static constexpr int SOUND_LAUGHU = 17;
  static constexpr int SOUND_TALKU = 18;
  static constexpr int SOUND_WOOLM = 19;
  static constexpr int SOUND_BABYDUCK = 20;
  static constexpr int SOUND_COW = 21;
  static constexpr int SOUND_EGG = 22;
  static constexpr int SOUND_HEN = 23;
  static constexpr int SOUND_MILKM = 24;
  static constexpr int SOUND_PIG = 25;
  static constexpr int SOUND_SHEEP = 26;
  static constexpr int SOUND_TRACTORS = 27;
  static constexpr int SOUND_WATERPOUR = 28;
  static constexpr int SOUND_APPEAR = 29;
  static constexpr int SOUND_TAPW = 30;
  static constexpr int SOUND_LICK = 31;
  static constexpr int SOUND_MUDR = 32;
  static constexpr int SOUND_BROOM = 33;
  // The numbering skips 34: the 44 effects reach up to id 44, so a list indexed by id needs 45
  // places, and a loop over all ids meets one without a sound.
  static constexpr int SOUND_EAT1 = 35;
  static constexpr int SOUND_SHOCK = 36;
  static constexpr int SOUND_CRIB = 37;
  static constexpr int SOUND_SWING = 38;
  static constexpr int SOUND_DOORO = 39;
  static constexpr int SOUND_DOORC = 40;
  static constexpr int SOUND_SWICHON = 41;
  static constexpr int SOUND_SPRAY = 42;
  static constexpr int SOUND_WATER = 43;
  static constexpr int SOUND_DOLLMILK = 44;

  SoundController_Haybell();
  ~SoundController_Haybell();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace haybell
