/*
 * Holds the two constant tables that describe the game's music and effects, and builds the
 * controller from them. Each row joins an id from the header to its name, asset, factor and loop
 * flag. The constructor passes both tables to the shared base, and the static accessors expose the
 * same rows without needing a controller. Rows stand in id order, so a row's position equals its
 * id; keep that when adding or moving entries.
 */
#include "games/posyla/sound/SoundController_Posyla.h"

#include <array>

namespace posyla {

namespace {

using C = SoundController_Posyla;

// Every music track loops.
constexpr std::array<common::SoundEntry, 7> kMusic{{
    {C::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound", 1, true},
    {C::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1", 1, true},
    {C::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2", 1, true},
    {C::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3", 1, true},
    {C::MUSIC_INGAME4, "MUSIC_INGAME4", "IngameSound4", 1, true},
    {C::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound", 1, true},
    {C::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound", 1, true},
}};

// Position and id agree through all 54 rows: SOUND_CRY is id 2 and stands third, SOUND_STATUE is
// id 53 and stands last. The SOUND_MOMOK row has a null asset and factor 0, yet it must stay,
// because it keeps SOUND_GRANNYTHANKS at position 49. Asset names do not always follow the id, as
// SOUND_CHAIR uses HorseSound, so look a sound up here and not by its name. Factors may be
// fractions, such as 0.6 for SOUND_BEAT. The array size is written out, so a new row also needs a
// larger count.
constexpr std::array<common::SoundEntry, 54> kSounds{{
    {C::SOUND_WATCH, "SOUND_WATCH", "WatchSound", 2, false},
    {C::SOUND_TENSED, "SOUND_TENSED", "TensedSound", 2, false},
    {C::SOUND_CRY, "SOUND_CRY", "CrySound", 2, true},
    {C::SOUND_CLAP, "SOUND_CLAP", "ClapSound", 1, true},
    {C::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound", 2, true},
    {C::SOUND_SOB, "SOUND_SOB", "sobbingSound", 2, true},
    {C::SOUND_CLICK, "SOUND_CLICK", "ClickSound", 1, false},
    {C::SOUND_DROP, "SOUND_DROP", "DropSound", 1, false},
    {C::SOUND_BLAST, "SOUND_BLAST", "BlastSound", 2, false},
    {C::SOUND_TOVITALK, "SOUND_TOVITALK", "TalkSound", 1, true},
    {C::SOUND_MOMLAUGH, "SOUND_MOMLAUGH", "MomLaugh", 1, false},
    {C::SOUND_GRANNYLAUGH, "SOUND_GRANNYLAUGH", "GrannyLaugh", 1, false},
    {C::SOUND_DADLAUGH, "SOUND_DADLAUGH", "DadLaugh", 1, false},
    {C::SOUND_BOYCRY, "SOUND_BOYCRY", "BoyCry", 1, true},
    {C::SOUND_MOMTHANKS, "SOUND_MOMTHANKS", "MomThanks", 1, false},
    {C::SOUND_BOYLAUGH, "SOUND_BOYLAUGH", "BoyLaugh", 1, false},
    {C::SOUND_WATER, "SOUND_WATER", "WaterSound", 3, true},
    {C::SOUND_NO, "SOUND_NO", "NoSound", 2, false},
    {C::SOUND_DOOROPEN, "SOUND_DOOROPEN", "DoorOpen", 2, false},
    {C::SOUND_DOORCLOSE, "SOUND_DOORCLOSE", "DoorClose", 2, false},
    {C::SOUND_CHAIR, "SOUND_CHAIR", "HorseSound", 1, true},
    {C::SOUND_DRAWER, "SOUND_DRAWER", "drawerSound", 5, false},
    {C::SOUND_YEH, "SOUND_YEH", "YehSound", 2, false},
    {C::SOUND_COIN, "SOUND_COIN", "CoinShake", 1, true},
    {C::SOUND_COIN1, "SOUND_COIN1", "CoinDrop", 3, false},
    {C::SOUND_OK, "SOUND_OK", "OkSound", 2, false},
    {C::SOUND_HURRAY, "SOUND_HURRAY", "HurraySound", 2, false},
    {C::SOUND_JUMP, "SOUND_JUMP", "JumpSound", 2, false},
    {C::SOUND_HMM, "SOUND_HMM", "HmmSound", 1, false},
    {C::SOUND_PIGI, "SOUND_PIGI", "PigiFall", 3, false},
    {C::SOUND_YUMMY, "SOUND_YUMMY", "YummySound", 3, false},
    {C::SOUND_BEAT, "SOUND_BEAT", "BeatngSound", 0.6, true},
    {C::SOUND_EGGBREAK, "SOUND_EGGBREAK", "BreakngSound", 2, false},
    {C::SOUND_SPRAY, "SOUND_SPRAY", "SpraySound", 1, true},
    {C::SOUND_OVEN, "SOUND_OVEN", "OvenOpenSound", 1, false},
    {C::SOUND_TAP, "SOUND_TAP", "TapSound", 2, true},
    {C::SOUND_MILK, "SOUND_MILK", "MilkSound", 4, true},
    {C::SOUND_BAKE, "SOUND_BAKE", "OvenBakeSound", 1, true},
    {C::SOUND_KNOCK, "SOUND_KNOCK", "KnockSound", 2, false},
    {C::SOUND_DOOR1, "SOUND_DOOR1", "DoorOpen1", 1, false},
    {C::SOUND_SHU, "SOUND_SHU", "ShuSound", 2, false},
    {C::SOUND_SLEEP, "SOUND_SLEEP", "SleepSound", 1, true},
    {C::SOUND_SHOCK, "SOUND_SHOCK", "ShockSound", 2, false},
    {C::SOUND_SHOOT, "SOUND_SHOOT", "ShootSound", 3, false},
    {C::SOUND_MOBILE, "SOUND_MOBILE", "MobileSound", 3, true},
    {C::SOUND_TOVIWISH, "SOUND_TOVIWISH", "ToviWish", 2, false},
    {C::SOUND_DADWISH, "SOUND_DADWISH", "DadWish", 2, false},
    {C::SOUND_NILLOTALK, "SOUND_NILLOTALK", "NilloTalk", 2, false},
    {C::SOUND_MOMOK, "SOUND_MOMOK", nullptr, 0, false},  // no sound
    {C::SOUND_GRANNYTHANKS, "SOUND_GRANNYTHANKS", "GrannyThanks", 2, false},
    {C::SOUND_APPEAR, "SOUND_APPEAR", "AppearSound", 2, false},
    {C::SOUND_MSOB, "SOUND_MSOB", "NiloSob", 2, false},
    {C::SOUND_TOVI, "SOUND_TOVI", "ToviSound", 2, false},
    {C::SOUND_STATUE, "SOUND_STATUE", "StatueSound", 2, false},
}};

}  // namespace

// The span only views the constant array; as that has static storage, the view stays valid for the
// whole run and no caller has to free or copy it.
std::span<const common::SoundEntry> SoundController_Posyla::musicTable() {
  return kMusic;
}
// Same kind of view as the music one, but over the effects, whose ids are counted separately.
std::span<const common::SoundEntry> SoundController_Posyla::soundTable() {
  return kSounds;
}

// Both tables are compile-time constants, so they are ready even if a controller is built during
// static initialisation. Music comes first and effects second; both arguments are tables of the
// same entry type, so take care not to swap them.
SoundController_Posyla::SoundController_Posyla() : SoundController(kMusic, kSounds) {}

// Defaulted here and not in the header, so the destructor's code belongs to this source file.
SoundController_Posyla::~SoundController_Posyla() = default;

}  // namespace posyla
