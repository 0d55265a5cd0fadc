/*
 * Names the game's sounds by number and declares the controller that owns them. The screens and
 * the document class use these constants to play and stop sounds, while the matching rows in the
 * source file tie each number to an asset, a factor and a loop flag. Music and effects are
 * numbered separately, so the same number means a different sound in each group: 0 is
 * MUSIC_WELCOME and also SOUND_WATCH. Adding a sound takes a constant here and a row in the table.
 */
#pragma once

#include <span>

#include "games/common/sound/GameSound.h"

namespace crumpla {

using SoundTag = common::GameSoundTag<"Crumpla">;
using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the game Crumpla (both of its builds): one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Crumpla : public common::SoundController<SoundTag> {
 public:
  static constexpr int MUSIC_WELCOME = 0;
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME2 = 2;
  static constexpr int MUSIC_INGAME3 = 3;
  static constexpr int MUSIC_INGAME4 = 4;
  static constexpr int MUSIC_YOUWIN = 5;
  static constexpr int MUSIC_GAMEOVER = 6;
  // Numbered after the win and lose tracks, not next to the other in-game ones, and its row has no
  // asset. A loop from MUSIC_INGAME1 to this id would therefore also cover MUSIC_YOUWIN and
  // MUSIC_GAMEOVER.
  static constexpr int MUSIC_INGAME5 = 7;

  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  static constexpr int SOUND_CRY = 2;
  // The number 3 is unused: the ids go from 2 straight to 4.
  static constexpr int SOUND_LAUGH = 4;
  static constexpr int SOUND_SOB = 5;
  static constexpr int SOUND_CLAP = 6;
  // Has a row but no asset.
  static constexpr int SOUND_NO = 7;
  static constexpr int SOUND_CLICK = 8;
  static constexpr int SOUND_DROP = 9;
  static constexpr int SOUND_TALK = 10;
  static constexpr int SOUND_TOVIKISS = 11;
  static constexpr int SOUND_DADKISS = 12;
  // Plays the same asset as SOUND_LAUGH but does not loop, so the welcome baby's frame script
  // starts it anew on each pass.
  static constexpr int SOUND_WELLAUGH = 13;
  static constexpr int SOUND_COMB = 14;
  static constexpr int SOUND_YUCK = 15;
  static constexpr int SOUND_BOIL = 16;
  static constexpr int SOUND_HURRAY = 17;
  static constexpr int SOUND_MOMLAUGH = 18;
  static constexpr int SOUND_LICK = 19;
  static constexpr int SOUND_EAT = 20;
  static constexpr int SOUND_OK = 21;
  static constexpr int SOUND_COOKIEEAT = 22;
  static constexpr int SOUND_RING = 23;
  static constexpr int SOUND_BLOW = 24;
  static constexpr int SOUND_JUMP = 25;
  static constexpr int SOUND_POUR = 26;
  static constexpr int SOUND_DRINK = 27;
  static constexpr int SOUND_DOOROPEN = 28;
  static constexpr int SOUND_DOORCLOSE = 29;
  static constexpr int SOUND_APPEAR = 30;
  static constexpr int SOUND_CATEAT = 31;
  static constexpr int SOUND_YES = 32;
  static constexpr int SOUND_DOG = 33;
  static constexpr int SOUND_TOVIHI = 34;
  static constexpr int SOUND_BELL = 35;
  static constexpr int SOUND_PHOTO = 36;
  static constexpr int SOUND_WOW = 37;
  static constexpr int SOUND_SHOCK = 38;
  static constexpr int SOUND_YIPEE = 39;
  static constexpr int SOUND_CUT = 40;
  static constexpr int SOUND_CATLAUGH = 41;
  static constexpr int SOUND_CAT = 42;
  static constexpr int SOUND_DOGTENSE = 43;
  static constexpr int SOUND_CATANGRY = 44;
  static constexpr int SOUND_DOGHAPPY = 45;
  static constexpr int SOUND_CATNO = 46;
  static constexpr int SOUND_THANKS = 47;
  static constexpr int SOUND_LOLLY = 48;
  static constexpr int SOUND_RADIO = 49;
  static constexpr int SOUND_DRESSPULL = 50;
  static constexpr int SOUND_CRUMBLE = 51;
  static constexpr int SOUND_JASHI = 52;
  static constexpr int SOUND_LAYLAHI = 53;
  static constexpr int SOUND_MIAHI = 54;
  static constexpr int SOUND_MIATENSED = 55;
  static constexpr int SOUND_MIASOBBING = 56;
  static constexpr int SOUND_MIALAUGH = 57;
  static constexpr int SOUND_TEADRINK = 58;
  static constexpr int SOUND_GIRLOK = 59;
  // The six ids from here to SOUND_JASLAUGH, 60 to 65, have rows without an asset.
  static constexpr int SOUND_LAYLATENSED = 60;
  static constexpr int SOUND_LAYLASOBBING = 61;
  static constexpr int SOUND_LAYLALAUGH = 62;
  static constexpr int SOUND_JASTENSED = 63;
  static constexpr int SOUND_JASSOBBING = 64;
  static constexpr int SOUND_JASLAUGH = 65;
  static constexpr int SOUND_SMELL = 66;
  static constexpr int SOUND_SURPRISE = 67;
  static constexpr int SOUND_THUMBDOWN = 68;
  // The highest effect id; a new effect can take 70 without moving the others.
  static constexpr int SOUND_FRNDTHANKS = 69;

  SoundController_Crumpla();
  ~SoundController_Crumpla();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  // Rows are in id order, but the gap at 3 puts id 4 at position 3.
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace crumpla
