/*
 * Holds the game's sounds as two constant tables, one for music and one for effects, and hands
 * both to the shared controller's constructor. The same tables can be read through the two static
 * accessors without a controller. Each row ties an id from the header to its name, its asset, a
 * factor and whether it loops, so a new sound needs an id there and a row here.
 */
#include "games/haybell/sound/SoundController_Haybell.h"

#include <array>

namespace haybell {

namespace {

using C = SoundController_Haybell;

// Every music track loops.
constexpr std::array<common::SoundEntry, 6> kMusic{{
    {C::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound", 1, true},
    {C::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1", 0.8, true},
    {C::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2", 0.8, true},
    {C::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3", 1, true},
    {C::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound", 1, true},
    {C::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound", 1, true},
}};

// Rows stand in id order, but position and id part after SOUND_BROOM: id 34 has no row, so
// SOUND_EAT1, id 35, is at position 34 and SOUND_DOLLMILK, id 44, at position 43. Find a row by
// its id field, not by its position. The music table does the same after MUSIC_INGAME3, with
// MUSIC_YOUWIN, id 5, at position 4. Rows marked true repeat, so whoever starts one must also stop
// it, as the welcome screen does with SOUND_LAUGH. The array size is written out and has to grow
// with each added row.
constexpr std::array<common::SoundEntry, 44> kSounds{{
    {C::SOUND_WATCH, "SOUND_WATCH", "WatchSound", 2, false},
    {C::SOUND_TENSED, "SOUND_TENSED", "TensedSound", 2, false},
    {C::SOUND_SOB, "SOUND_SOB", "SobSound", 2, true},
    {C::SOUND_CRY, "SOUND_CRY", "CrySound", 2, true},
    {C::SOUND_CLAP, "SOUND_CLAP", "ClapSound", 1, true},
    {C::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound", 3, true},
    {C::SOUND_TALK, "SOUND_TALK", "TalkSound", 2, true},
    {C::SOUND_EAT, "SOUND_EAT", "EatSound", 3, false},
    {C::SOUND_MILK, "SOUND_MILK", "MilkSound", 9, true},
    {C::SOUND_THANKU, "SOUND_THANKU", "ThanksSound", 2, false},
    {C::SOUND_NO, "SOUND_NO", "NoSound", 2, false},
    {C::SOUND_CLICK, "SOUND_CLICK", "ClickSound", 1, false},
    {C::SOUND_DROP, "SOUND_DROP", "DropSound", 1, false},
    {C::SOUND_HURRAY, "SOUND_HURRAY", "HurraySound", 2, false},
    {C::SOUND_OK, "SOUND_OK", "OkSound", 4, false},
    {C::SOUND_DRINK, "SOUND_DRINK", "DrinkSound", 5, false},
    {C::SOUND_TRACTORM, "SOUND_TRACTORM", "TractorMSound", 1, true},
    {C::SOUND_LAUGHU, "SOUND_LAUGHU", "LaughUSound", 2, false},
    {C::SOUND_TALKU, "SOUND_TALKU", "TalkUSound", 3, false},
    {C::SOUND_WOOLM, "SOUND_WOOLM", "WoolMachine", 5, false},
    {C::SOUND_BABYDUCK, "SOUND_BABYDUCK", "BabyDuck", 2, false},
    {C::SOUND_COW, "SOUND_COW", "CowSound", 2, false},
    {C::SOUND_EGG, "SOUND_EGG", "EggCrack", 3, false},
    {C::SOUND_HEN, "SOUND_HEN", "HenSound", 1, false},
    {C::SOUND_MILKM, "SOUND_MILKM", "MilkMachine", 2, false},
    {C::SOUND_PIG, "SOUND_PIG", "PigSound", 1, false},
    {C::SOUND_SHEEP, "SOUND_SHEEP", "SheepSound", 1, false},
    {C::SOUND_TRACTORS, "SOUND_TRACTORS", "TractorSSound", 1, false},
    {C::SOUND_WATERPOUR, "SOUND_WATERPOUR", "WaterPour", 2, false},
    {C::SOUND_APPEAR, "SOUND_APPEAR", "AppearSound", 2, false},
    {C::SOUND_TAPW, "SOUND_TAPW", "TapSound", 2, true},
    {C::SOUND_LICK, "SOUND_LICK", "LickSound", 2, false},
    {C::SOUND_MUDR, "SOUND_MUDR", "MudRemove", 17, true},
    {C::SOUND_BROOM, "SOUND_BROOM", "BroomSound", 2, false},
    {C::SOUND_EAT1, "SOUND_EAT1", "EatSound1", 2, false},
    {C::SOUND_SHOCK, "SOUND_SHOCK", "ShockSound", 2, false},
    {C::SOUND_CRIB, "SOUND_CRIB", "CribSound", 2, true},
    {C::SOUND_SWING, "SOUND_SWING", "SwingSound", 1, false},
    {C::SOUND_DOORO, "SOUND_DOORO", "DoorSound", 2, false},
    {C::SOUND_DOORC, "SOUND_DOORC", "DoorClose", 2, false},
    {C::SOUND_SWICHON, "SOUND_SWICHON", "SwichonSound", 2, false},
    {C::SOUND_SPRAY, "SOUND_SPRAY", "SpraySound", 2, false},
    {C::SOUND_WATER, "SOUND_WATER", "WaterSound", 2, false},
    {C::SOUND_DOLLMILK, "SOUND_DOLLMILK", "DollDrink", 2, true},
}};

}  // namespace

// The span points into a constant with static lifetime, so callers may keep it for as long as the
// program runs.
std::span<const common::SoundEntry> SoundController_Haybell::musicTable() {
  return kMusic;
}
std::span<const common::SoundEntry> SoundController_Haybell::soundTable() {
  return kSounds;
}

// Passes the tables themselves, which exist before any controller can be made, even one created
// during static initialisation, because they are constexpr.
SoundController_Haybell::SoundController_Haybell() : SoundController(kMusic, kSounds) {}

SoundController_Haybell::~SoundController_Haybell() = default;

}  // namespace haybell
