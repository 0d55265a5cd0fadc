#pragma once

#include <span>

#include "games/common/sound/GameSound.h"

namespace pannik {

using SoundTag = common::GameSoundTag<"Pannik">;
using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the kitchen game Pannik: one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Pannik : public common::SoundController<SoundTag> {
 public:
  static constexpr int MUSIC_WELCOME = 0;
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME2 = 2;
  static constexpr int MUSIC_INGAME3 = 3;
  static constexpr int MUSIC_INGAME4 = 4;
  static constexpr int MUSIC_YOUWIN = 5;
  static constexpr int MUSIC_GAMEOVER = 6;

  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  static constexpr int SOUND_CRY = 2;
  static constexpr int SOUND_CLAP = 3;
  static constexpr int SOUND_LAUGH = 4;
  static constexpr int SOUND_SOB = 5;
  static constexpr int SOUND_NO = 6;
  static constexpr int SOUND_CLICK = 7;
  static constexpr int SOUND_DROP = 8;
  static constexpr int SOUND_BOIL = 9;
  static constexpr int SOUND_MIX = 10;
  static constexpr int SOUND_GRIND = 11;
  static constexpr int SOUND_LOLLY = 12;
  static constexpr int SOUND_TEDDY = 13;
  static constexpr int SOUND_EAT = 14;
  static constexpr int SOUND_DRINK = 15;
  static constexpr int SOUND_RATTLE = 16;
  static constexpr int SOUND_UGLY = 17;
  static constexpr int SOUND_COOKIE = 18;
  static constexpr int SOUND_COUGH = 19;
  static constexpr int SOUND_GUAVA = 20;
  static constexpr int SOUND_RABBIT = 21;

  SoundController_Pannik();
  ~SoundController_Pannik();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace pannik
