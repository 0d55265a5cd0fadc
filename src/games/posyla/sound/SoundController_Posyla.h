/*
 * Defines the integer ids by which the game's code names its music and effects, and the controller
 * that turns those ids into sounds. Callers such as the welcome screen and its baby clip pass an
 * effect id to the shared controller to play or stop it. Music and effects are numbered
 * separately, both from 0, so an id has meaning only together with the kind of call it goes to.
 * The tag type gives this game its own instantiation of the shared sound templates.
 */
#pragma once

#include <span>

#include "games/common/sound/GameSound.h"

namespace posyla {

using SoundTag = common::GameSoundTag<"Posyla">;
using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the game Posyla: one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Posyla : public common::SoundController<SoundTag> {
 public:
  // Music ids run from 0 to 6 without gaps, matching the 7 rows of the music table in order.
  static constexpr int MUSIC_WELCOME = 0;
  // An in-game track's id equals the number in its name: MUSIC_INGAME3 is 3.
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME2 = 2;
  static constexpr int MUSIC_INGAME3 = 3;
  static constexpr int MUSIC_INGAME4 = 4;
  static constexpr int MUSIC_YOUWIN = 5;
  static constexpr int MUSIC_GAMEOVER = 6;

  // Numbering starts again here: 0 is MUSIC_WELCOME among the music but SOUND_WATCH among the
  // effects.
  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  static constexpr int SOUND_CRY = 2;
  static constexpr int SOUND_CLAP = 3;
  static constexpr int SOUND_LAUGH = 4;
  static constexpr int SOUND_SOB = 5;
  static constexpr int SOUND_CLICK = 6;
  static constexpr int SOUND_DROP = 7;
  static constexpr int SOUND_BLAST = 8;
  static constexpr int SOUND_TOVITALK = 9;
  static constexpr int SOUND_MOMLAUGH = 10;
  static constexpr int SOUND_GRANNYLAUGH = 11;
  static constexpr int SOUND_DADLAUGH = 12;
  static constexpr int SOUND_BOYCRY = 13;
  static constexpr int SOUND_MOMTHANKS = 14;
  static constexpr int SOUND_BOYLAUGH = 15;
  static constexpr int SOUND_WATER = 16;
  static constexpr int SOUND_NO = 17;
  static constexpr int SOUND_DOOROPEN = 18;
  static constexpr int SOUND_DOORCLOSE = 19;
  static constexpr int SOUND_CHAIR = 20;
  static constexpr int SOUND_DRAWER = 21;
  static constexpr int SOUND_YEH = 22;
  static constexpr int SOUND_COIN = 23;
  static constexpr int SOUND_COIN1 = 24;
  static constexpr int SOUND_OK = 25;
  static constexpr int SOUND_HURRAY = 26;
  static constexpr int SOUND_JUMP = 27;
  static constexpr int SOUND_HMM = 28;
  static constexpr int SOUND_PIGI = 29;
  static constexpr int SOUND_YUMMY = 30;
  static constexpr int SOUND_BEAT = 31;
  static constexpr int SOUND_EGGBREAK = 32;
  static constexpr int SOUND_SPRAY = 33;
  static constexpr int SOUND_OVEN = 34;
  static constexpr int SOUND_TAP = 35;
  static constexpr int SOUND_MILK = 36;
  static constexpr int SOUND_BAKE = 37;
  static constexpr int SOUND_KNOCK = 38;
  static constexpr int SOUND_DOOR1 = 39;
  static constexpr int SOUND_SHU = 40;
  static constexpr int SOUND_SLEEP = 41;
  static constexpr int SOUND_SHOCK = 42;
  static constexpr int SOUND_SHOOT = 43;
  static constexpr int SOUND_MOBILE = 44;
  static constexpr int SOUND_TOVIWISH = 45;
  static constexpr int SOUND_DADWISH = 46;
  static constexpr int SOUND_NILLOTALK = 47;
  // Its table row names no asset; the id remains so that those after it still match their rows.
  static constexpr int SOUND_MOMOK = 48;
  static constexpr int SOUND_GRANNYTHANKS = 49;
  static constexpr int SOUND_APPEAR = 50;
  static constexpr int SOUND_MSOB = 51;
  static constexpr int SOUND_TOVI = 52;
  // The highest effect id, one less than the table's 54 rows. The next new effect would be 54,
  // with its row added at the end of the table.
  static constexpr int SOUND_STATUE = 53;

  SoundController_Posyla();
  ~SoundController_Posyla();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  // Row i carries id i, so soundTable()[4] describes SOUND_LAUGH.
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace posyla
