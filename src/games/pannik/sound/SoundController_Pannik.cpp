/*
 * Holds the game's music and effect rows in two constant tables and builds the shared controller
 * from them. The ids in the header tie callers to the rows, so ids and tables must change
 * together. The same tables can be read through the two static methods without a controller.
 */
#include "games/pannik/sound/SoundController_Pannik.h"

#include <array>

namespace pannik {

namespace {

using C = SoundController_Pannik;

// Every music track loops.
constexpr std::array<common::SoundEntry, 7> kMusic{{
    {C::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound", 0.5, true},
    {C::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1", 0.5, true},
    {C::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2", 0.5, true},
    {C::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3", 0.5, true},
    {C::MUSIC_INGAME4, "MUSIC_INGAME4", "IngameSound4", 0.5, true},
    {C::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound", 0.5, true},
    {C::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound", 0.5, true},
}};

// Rows stand in id order: 22 rows cover ids 0 to 21, with SOUND_RABBIT last. A new effect needs an
// id in the header, a row here and a larger array size. Too small a size does not compile. Looping
// differs from row to row, unlike in the music table.
constexpr std::array<common::SoundEntry, 22> kSounds{{
    {C::SOUND_WATCH, "SOUND_WATCH", "WatchSound", 2, false},
    {C::SOUND_TENSED, "SOUND_TENSED", "TensedSound", 2, false},
    {C::SOUND_CRY, "SOUND_CRY", "CrySound", 2, true},
    {C::SOUND_CLAP, "SOUND_CLAP", "ClapSound", 2, true},
    {C::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound", 2, false},
    {C::SOUND_SOB, "SOUND_SOB", "sobbingSound", 2, true},
    {C::SOUND_NO, "SOUND_NO", "NoSound", 2, false},
    {C::SOUND_CLICK, "SOUND_CLICK", "ClickSound", 2, false},
    {C::SOUND_DROP, "SOUND_DROP", "DropSound", 2, false},
    {C::SOUND_BOIL, "SOUND_BOIL", "BoilSound", 2, true},
    {C::SOUND_MIX, "SOUND_MIX", "mixingSound", 2, true},
    {C::SOUND_GRIND, "SOUND_GRIND", "GrindingSound", 2, false},
    {C::SOUND_LOLLY, "SOUND_LOLLY", "lollySound", 2, false},
    {C::SOUND_TEDDY, "SOUND_TEDDY", "TeddySound", 2, true},
    {C::SOUND_EAT, "SOUND_EAT", "eatingSound", 3, false},
    {C::SOUND_DRINK, "SOUND_DRINK", "MilkSound", 3, true},
    {C::SOUND_RATTLE, "SOUND_RATTLE", "RattleSound", 2, true},
    {C::SOUND_UGLY, "SOUND_UGLY", "UglySound", 4, false},
    {C::SOUND_COOKIE, "SOUND_COOKIE", "CookieSound", 3, false},
    {C::SOUND_COUGH, "SOUND_COUGH", "CoughSound", 2, true},
    {C::SOUND_GUAVA, "SOUND_GUAVA", "GuavaSound", 3, false},
    {C::SOUND_RABBIT, "SOUND_RABBIT", "RabbitSound", 2, false},
}};

}  // namespace

// The span views a constant with static lifetime, so it stays valid for the whole run.
std::span<const common::SoundEntry> SoundController_Pannik::musicTable() {
  return kMusic;
}
std::span<const common::SoundEntry> SoundController_Pannik::soundTable() {
  return kSounds;
}

SoundController_Pannik::SoundController_Pannik() : SoundController(kMusic, kSounds) {}

SoundController_Pannik::~SoundController_Pannik() = default;

}  // namespace pannik
