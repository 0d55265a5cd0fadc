/*
 * Names each music track and effect of the game by a number and declares the controller that is
 * built from them. Callers pass an id to the controller, and the tables behind musicTable() and
 * soundTable() tie that id to an asset, a factor and a loop flag. An id and its table row have to
 * be added or removed together.
 */
#pragma once

#include <span>

#include "games/common/sound/GameSound.h"

namespace whiskit {

using SoundTag = common::GameSoundTag<"Whiskit">;
using CustomSound = common::CustomSound<SoundTag>;

// The sound controller of the cooking game Whiskit: one sound object per id below,
// built with the controller. Music ids index `musics`, effect ids `sounds`.
class SoundController_Whiskit : public common::SoundController<SoundTag> {
 public:
  // Music ids run from 0 to 6 without a gap. They overlap the effect ids, and both are plain ints,
  // so the compiler does not catch a mix-up: 5 is MUSIC_GAMEOVER as music but SOUND_SOB as an
  // effect.
  static constexpr int MUSIC_WELCOME = 0;
  static constexpr int MUSIC_INGAME1 = 1;
  static constexpr int MUSIC_INGAME2 = 2;
  static constexpr int MUSIC_INGAME3 = 3;
  static constexpr int MUSIC_YOUWIN = 4;
  static constexpr int MUSIC_GAMEOVER = 5;
  // Not next to the other in-game tracks: MUSIC_INGAME3 + 1 is 4, which is MUSIC_YOUWIN, so a
  // track cannot be worked out by adding to MUSIC_INGAME1.
  static constexpr int MUSIC_INGAME4 = 6;

  static constexpr int SOUND_WATCH = 0;
  static constexpr int SOUND_TENSED = 1;
  // A valid id whose row has no asset and a factor of 0.
  static constexpr int SOUND_CRY = 2;
  // Id 3 is unused, so a loop from 0 to SOUND_STAR3 meets one number that has no row.
  static constexpr int SOUND_LAUGH = 4;
  static constexpr int SOUND_SOB = 5;
  static constexpr int SOUND_CLAP = 6;
  static constexpr int SOUND_NO = 7;
  static constexpr int SOUND_CLICK = 8;
  static constexpr int SOUND_DROP = 9;
  static constexpr int SOUND_TALK = 10;
  static constexpr int SOUND_OK = 11;
  static constexpr int SOUND_WELLAUGH = 12;
  static constexpr int SOUND_APPEAR = 13;
  static constexpr int SOUND_YES = 14;
  static constexpr int SOUND_HURRAY = 15;
  static constexpr int SOUND_LEVELUP = 16;
  static constexpr int SOUND_MOUSEBUTTON = 17;
  static constexpr int SOUND_EAT = 18;
  static constexpr int SOUND_DRINK = 19;
  static constexpr int SOUND_CHUTAKI = 20;
  static constexpr int SOUND_DOOROPEN = 21;
  static constexpr int SOUND_DOORCLOSE = 22;
  static constexpr int SOUND_HIGHLIGHT = 23;
  static constexpr int SOUND_FRIDGEOPEN = 24;
  static constexpr int SOUND_FRIDGECLOSE = 25;
  static constexpr int SOUND_CAR = 26;
  static constexpr int SOUND_CAROPEN = 27;
  static constexpr int SOUND_CARCLOSE = 28;
  static constexpr int SOUND_NICE = 29;
  static constexpr int SOUND_CARD = 30;
  static constexpr int SOUND_MONEY = 31;
  static constexpr int SOUND_CARCONSTANT = 32;
  static constexpr int SOUND_CARARRIVE = 33;
  static constexpr int SOUND_SWISH = 34;
  static constexpr int SOUND_HIGHLIGHT1 = 35;
  static constexpr int SOUND_EGG = 36;
  static constexpr int SOUND_MIX = 37;
  static constexpr int SOUND_CLOCK = 38;
  static constexpr int SOUND_POUR = 39;
  static constexpr int SOUND_FLY = 40;
  static constexpr int SOUND_BIRDEAT = 41;
  static constexpr int SOUND_YUMMY = 42;
  static constexpr int SOUND_HI = 43;
  static constexpr int SOUND_THANKS = 44;
  static constexpr int SOUND_PAGEFLIP = 45;
  static constexpr int SOUND_WRONG = 46;
  static constexpr int SOUND_FOCUS = 47;
  static constexpr int SOUND_SLIDE = 48;
  static constexpr int SOUND_TICK = 49;
  static constexpr int SOUND_KEYPRESS = 50;
  static constexpr int SOUND_OVEN = 51;
  static constexpr int SOUND_PARROT = 52;
  static constexpr int SOUND_APPLE = 53;
  static constexpr int SOUND_SHEET = 54;
  static constexpr int SOUND_BREAD = 55;
  static constexpr int SOUND_BUTTER = 56;
  static constexpr int SOUND_CORN = 57;
  static constexpr int SOUND_EGG1 = 58;
  static constexpr int SOUND_CHEDDAR = 59;
  static constexpr int SOUND_MOMTASTY = 60;
  static constexpr int SOUND_KIWI = 61;
  static constexpr int SOUND_OH = 62;
  static constexpr int SOUND_PAN = 63;
  static constexpr int SOUND_ROCKMELON = 64;
  static constexpr int SOUND_HAM = 65;
  static constexpr int SOUND_WATERMELON = 66;
  static constexpr int SOUND_BYE = 67;
  static constexpr int SOUND_JUMP = 68;
  static constexpr int SOUND_BIRDSING = 69;
  static constexpr int SOUND_BIRDYES = 70;
  static constexpr int SOUND_WHISK = 71;
  static constexpr int SOUND_BUNNYNO = 72;
  static constexpr int SOUND_BUNNYEAT = 73;
  static constexpr int SOUND_CARROT = 74;
  static constexpr int SOUND_CHILLI = 75;
  static constexpr int SOUND_FRUITTHROW = 76;
  static constexpr int SOUND_CLOCKCOMPLETE = 77;
  static constexpr int SOUND_MOMHI = 78;
  static constexpr int SOUND_BIRDSOB = 79;
  static constexpr int SOUND_HUNGRY = 80;
  static constexpr int SOUND_CALLGRANNY = 81;
  static constexpr int SOUND_GRANNYOK = 82;
  static constexpr int SOUND_GRANDPAOK = 83;
  static constexpr int SOUND_STAR1 = 84;
  static constexpr int SOUND_STAR2 = 85;
  // The highest effect id. With 0 in use and 3 left out there are 86 effects, yet a list indexed
  // directly by id needs 87 places.
  static constexpr int SOUND_STAR3 = 86;

  // Takes no arguments, as the rows are fixed at compile time.
  SoundController_Whiskit();
  ~SoundController_Whiskit();

  // The rows the constructor builds from: id, name, asset, factor, loop.
  static std::span<const common::SoundEntry> musicTable();
  // Effect rows in id order; from SOUND_LAUGH on, a row's position is its id less one.
  static std::span<const common::SoundEntry> soundTable();
};

}  // namespace whiskit
