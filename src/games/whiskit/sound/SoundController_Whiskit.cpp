/*
 * Holds the game's sound data as two constant tables, one row per id, which the constructor passes
 * to the shared controller base. A row gives the id, its name, the asset, a factor and a loop
 * flag. Both tables are compile-time constants with static storage, so they are ready before any
 * run-time initialisation and last until the program ends; a span over them can be kept. A new
 * sound needs an id in the class, a row here and a matching array size: too small a size fails to
 * compile, too large a one leaves an unfilled row at the end.
 */
#include "games/whiskit/sound/SoundController_Whiskit.h"

#include <array>

namespace whiskit {

namespace {

using C = SoundController_Whiskit;

// Every music track loops.
constexpr std::array<common::SoundEntry, 7> kMusic{{
    {C::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound_Whiskit", 1, true},
    {C::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1_Whiskit", 0.4, true},
    {C::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2_Whiskit", 0.5, true},
    {C::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3_Whiskit", 0.5, true},
    {C::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound_Whiskit", 0.6, true},
    {C::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound_Whiskit", 0.5, true},
    {C::MUSIC_INGAME4, "MUSIC_INGAME4", "IngameSound4_Whiskit", 0.5, true},
}};

// Rows stand in rising id order, but no row has id 3, so position and id part there: SOUND_CRY (2)
// is at position 2, SOUND_LAUGH (4) at 3 and SOUND_STAR3 (86) at 85. Find a row by its id field,
// not by its position. LaughSound_Whiskit serves two ids, looping as SOUND_LAUGH and not looping
// as SOUND_WELLAUGH; HighlightSound_Whiskit does the same for SOUND_HIGHLIGHT and
// SOUND_HIGHLIGHT1. The asset of SOUND_CRY is null, so code that reads the rows has to test for
// that first.
constexpr std::array<common::SoundEntry, 86> kSounds{{
    {C::SOUND_WATCH, "SOUND_WATCH", "WatchSound_Whiskit", 1, false},
    {C::SOUND_TENSED, "SOUND_TENSED", "TensedSound_Whiskit", 1, false},
    {C::SOUND_CRY, "SOUND_CRY", nullptr, 0, false},  // no sound
    {C::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound_Whiskit", 0.8, true},
    {C::SOUND_SOB, "SOUND_SOB", "SobSound_Whiskit", 1, true},
    {C::SOUND_CLAP, "SOUND_CLAP", "ClapSound_Whiskit", 0.8, true},
    {C::SOUND_NO, "SOUND_NO", "NoSound_Whiskit", 0.8, false},
    {C::SOUND_CLICK, "SOUND_CLICK", "ClickSound_Whiskit", 1, false},
    {C::SOUND_DROP, "SOUND_DROP", "DropSound_Whiskit", 1, false},
    {C::SOUND_TALK, "SOUND_TALK", "TalkSound_Whiskit", 1, true},
    {C::SOUND_OK, "SOUND_OK", "ToviOk_Whiskit", 2, false},
    {C::SOUND_WELLAUGH, "SOUND_WELLAUGH", "LaughSound_Whiskit", 0.8, false},
    {C::SOUND_APPEAR, "SOUND_APPEAR", "AppearSound_Whiskit", 0.5, false},
    {C::SOUND_YES, "SOUND_YES", "YesSound_Whiskit", 1, false},
    {C::SOUND_HURRAY, "SOUND_HURRAY", "HurraySound_Whiskit", 1, false},
    {C::SOUND_LEVELUP, "SOUND_LEVELUP", "LevelUpSound_Whiskit", 1, false},
    {C::SOUND_MOUSEBUTTON, "SOUND_MOUSEBUTTON", "MouseOverButton_Whiskit", 1, false},
    {C::SOUND_EAT, "SOUND_EAT", "EatSound_Whiskit", 1, true},
    {C::SOUND_DRINK, "SOUND_DRINK", "DrinkSound_Whiskit", 1, true},
    {C::SOUND_CHUTAKI, "SOUND_CHUTAKI", "ChutakiSound_Whiskit", 1, false},
    {C::SOUND_DOOROPEN, "SOUND_DOOROPEN", "DoorOpen_Whiskit", 1, false},
    {C::SOUND_DOORCLOSE, "SOUND_DOORCLOSE", "DoorClose_Whiskit", 1, false},
    {C::SOUND_HIGHLIGHT, "SOUND_HIGHLIGHT", "HighlightSound_Whiskit", 1, true},
    {C::SOUND_FRIDGEOPEN, "SOUND_FRIDGEOPEN", "FridgeOpen_Whiskit", 3, false},
    {C::SOUND_FRIDGECLOSE, "SOUND_FRIDGECLOSE", "FridgeClose_Whiskit", 1, false},
    {C::SOUND_CAR, "SOUND_CAR", "CarSound_Whiskit", 3, false},
    {C::SOUND_CAROPEN, "SOUND_CAROPEN", "CarOpen_Whiskit", 1, false},
    {C::SOUND_CARCLOSE, "SOUND_CARCLOSE", "CarClose_Whiskit", 1, false},
    {C::SOUND_NICE, "SOUND_NICE", "Nice_Whiskit", 1, false},
    {C::SOUND_CARD, "SOUND_CARD", "CardSound_Whiskit", 1, false},
    {C::SOUND_MONEY, "SOUND_MONEY", "MoneySound_Whiskit", 1, false},
    {C::SOUND_CARCONSTANT, "SOUND_CARCONSTANT", "CarConstant_Whiskit", 1, false},
    {C::SOUND_CARARRIVE, "SOUND_CARARRIVE", "CarArrive_Whiskit", 3, false},
    {C::SOUND_SWISH, "SOUND_SWISH", "SwishSound_Whiskit", 3, false},
    {C::SOUND_HIGHLIGHT1, "SOUND_HIGHLIGHT1", "HighlightSound_Whiskit", 1, false},
    {C::SOUND_EGG, "SOUND_EGG", "EggSound_Whiskit", 1, false},
    {C::SOUND_MIX, "SOUND_MIX", "MixingSound_Whiskit", 0.5, true},
    {C::SOUND_CLOCK, "SOUND_CLOCK", "ClockSound_Whiskit", 3, true},
    {C::SOUND_POUR, "SOUND_POUR", "PourSound_Whiskit", 1, false},
    {C::SOUND_FLY, "SOUND_FLY", "FlySound_Whiskit", 1, false},
    {C::SOUND_BIRDEAT, "SOUND_BIRDEAT", "BirdEat_Whiskit", 2, false},
    {C::SOUND_YUMMY, "SOUND_YUMMY", "YummySound_Whiskit", 1, false},
    {C::SOUND_HI, "SOUND_HI", "ToviHi_Whiskit", 1, false},
    {C::SOUND_THANKS, "SOUND_THANKS", "ThanksSound_Whiskit", 1, false},
    {C::SOUND_PAGEFLIP, "SOUND_PAGEFLIP", "PageFlip_Whiskit", 1, false},
    {C::SOUND_WRONG, "SOUND_WRONG", "Wrong_Whiskit", 1, false},
    {C::SOUND_FOCUS, "SOUND_FOCUS", "Focus_Whiskit", 1, false},
    {C::SOUND_SLIDE, "SOUND_SLIDE", "SlideDoor_Whiskit", 1, false},
    {C::SOUND_TICK, "SOUND_TICK", "Tick_Whiskit", 1, false},
    {C::SOUND_KEYPRESS, "SOUND_KEYPRESS", "KeyPress_Whiskit", 1, false},
    {C::SOUND_OVEN, "SOUND_OVEN", "OvenSound_Whiskit", 1, false},
    {C::SOUND_PARROT, "SOUND_PARROT", "ParrotSound_Whiskit", 1, false},
    {C::SOUND_APPLE, "SOUND_APPLE", "Apple_Whiskit", 1, false},
    {C::SOUND_SHEET, "SOUND_SHEET", "BakingSheet_Whiskit", 1, false},
    {C::SOUND_BREAD, "SOUND_BREAD", "Bread_Whiskit", 1, false},
    {C::SOUND_BUTTER, "SOUND_BUTTER", "Butter_Whiskit", 1, false},
    {C::SOUND_CORN, "SOUND_CORN", "CornKenels_Whiskit", 1, false},
    {C::SOUND_EGG1, "SOUND_EGG1", "Egg_Whiskit", 1, false},
    {C::SOUND_CHEDDAR, "SOUND_CHEDDAR", "GratedCheddar_Whiskit", 1, false},
    {C::SOUND_MOMTASTY, "SOUND_MOMTASTY", "MomTasty_Whiskit", 1, false},
    {C::SOUND_KIWI, "SOUND_KIWI", "Kiwi_Whiskit", 1, false},
    {C::SOUND_OH, "SOUND_OH", "ToviOh_Whiskit", 1, false},
    {C::SOUND_PAN, "SOUND_PAN", "MuffinPan_Whiskit", 1, false},
    {C::SOUND_ROCKMELON, "SOUND_ROCKMELON", "RockMelon_Whiskit", 1, false},
    {C::SOUND_HAM, "SOUND_HAM", "SliceHam_Whiskit", 1, false},
    {C::SOUND_WATERMELON, "SOUND_WATERMELON", "Watermelon_Whiskit", 1, false},
    {C::SOUND_BYE, "SOUND_BYE", "ByeSound_Whiskit", 1, false},
    {C::SOUND_JUMP, "SOUND_JUMP", "JumpSound_Whiskit", 1, false},
    {C::SOUND_BIRDSING, "SOUND_BIRDSING", "BirdSing_Whiskit", 1, false},
    {C::SOUND_BIRDYES, "SOUND_BIRDYES", "BirdYesSound_Whiskit", 1, false},
    {C::SOUND_WHISK, "SOUND_WHISK", "Whisk_Whiskit", 1, false},
    {C::SOUND_BUNNYNO, "SOUND_BUNNYNO", "BunnyNo_Whiskit", 2, false},
    {C::SOUND_BUNNYEAT, "SOUND_BUNNYEAT", "BunnyEat_Whiskit", 2, false},
    {C::SOUND_CARROT, "SOUND_CARROT", "Carrot_Whiskit", 2, false},
    {C::SOUND_CHILLI, "SOUND_CHILLI", "Chilli_Whiskit", 2, false},
    {C::SOUND_FRUITTHROW, "SOUND_FRUITTHROW", "FruitThrow_Whiskit", 2, false},
    {C::SOUND_CLOCKCOMPLETE, "SOUND_CLOCKCOMPLETE", "ClockComplete_Whiskit", 2, false},
    {C::SOUND_MOMHI, "SOUND_MOMHI", "MomHi_Whiskit", 1, false},
    {C::SOUND_BIRDSOB, "SOUND_BIRDSOB", "BirdSob_Whiskit", 1, false},
    {C::SOUND_HUNGRY, "SOUND_HUNGRY", "Hungry_Whiskit", 1, false},
    {C::SOUND_CALLGRANNY, "SOUND_CALLGRANNY", "CallGranny_Whiskit", 1, false},
    {C::SOUND_GRANNYOK, "SOUND_GRANNYOK", "GrannyOk_Whiskit", 1, false},
    {C::SOUND_GRANDPAOK, "SOUND_GRANDPAOK", "GrandpaOk_Whiskit", 1, false},
    {C::SOUND_STAR1, "SOUND_STAR1", "Star1_Whiskit", 1, false},
    {C::SOUND_STAR2, "SOUND_STAR2", "Star2_Whiskit", 1, false},
    {C::SOUND_STAR3, "SOUND_STAR3", "Star3_Whiskit", 1, false},
}};

}  // namespace

// For music, position and id agree: MUSIC_INGAME4 is 6 and its row is at position 6, after the win
// and lose tracks. A new track keeps this true if it takes id 7 and goes at the end.
std::span<const common::SoundEntry> SoundController_Whiskit::musicTable() {
  return kMusic;
}
// The span covers all 86 rows, the silent SOUND_CRY included. Indexing it with an id goes wrong
// after the gap: position 8 holds SOUND_DROP (9), while SOUND_CLICK (8) is at position 7.
std::span<const common::SoundEntry> SoundController_Whiskit::soundTable() {
  return kSounds;
}

// The base gets the same rows that musicTable() and soundTable() return, music first and effects
// second. The order matters because both id ranges start at 0: with the tables swapped, music id 0
// would find the row of SOUND_WATCH instead of MUSIC_WELCOME.
SoundController_Whiskit::SoundController_Whiskit() : SoundController(kMusic, kSounds) {}

// Defaulted here because the class only declares it, so a later change to the clean-up stays
// within this source file.
SoundController_Whiskit::~SoundController_Whiskit() = default;

}  // namespace whiskit
