/*
 * Holds the two constant tables that describe the game's music and effects, and hands them to the
 * shared sound controller, which builds its sound objects from them. Callers name a sound by its
 * id constant, as in playSound(SOUND_CLICK), so an id and its row have to change together. A row
 * gives the id, the id's name, the asset, a volume factor and whether the sound loops. A null
 * asset, with factor 0 and no loop, keeps an id in the table without a sound behind it. In the
 * music table the in-game tracks have the lower factor, 0.3, against 0.5 for the welcome, win and
 * lose tracks.
 */
#include "games/crumpla/sound/SoundController_Crumpla.h"

#include <array>

namespace crumpla {

namespace {

using C = SoundController_Crumpla;

// Every music track loops.
constexpr std::array<common::SoundEntry, 8> kMusic{{
    {C::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound_Crumpla", 0.5, true},
    {C::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1_Crumpla", 0.3, true},
    {C::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2_Crumpla", 0.3, true},
    {C::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3_Crumpla", 0.3, true},
    {C::MUSIC_INGAME4, "MUSIC_INGAME4", "IngameSound4_Crumpla", 0.3, true},
    {C::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound_Crumpla", 0.5, true},
    {C::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound_Crumpla", 0.5, true},
    {C::MUSIC_INGAME5, "MUSIC_INGAME5", nullptr, 0, false},  // no sound
}};

// No row has id 3, so from SOUND_LAUGH on a row's position is one less than its id: SOUND_LAUGH
// has id 4 at position 3, and SOUND_FRNDTHANKS has id 69 at position 68. Find a row by its id
// field, not by its position. The size counts rows, not ids: one row too many does not compile,
// while a size set too large compiles and leaves value-initialized rows at the end. SOUND_LAUGH
// and SOUND_WELLAUGH share one asset and factor; only the first loops. Factors of rows with an
// asset run from 0.6 to 3, so they are not limited to 1.
constexpr std::array<common::SoundEntry, 69> kSounds{{
    {C::SOUND_WATCH, "SOUND_WATCH", "WatchSound_Crumpla", 1, false},
    {C::SOUND_TENSED, "SOUND_TENSED", "TensedSound_Crumpla", 1, false},
    {C::SOUND_CRY, "SOUND_CRY", "CrySound_Crumpla", 1, true},
    {C::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound_Crumpla", 0.8, true},
    {C::SOUND_SOB, "SOUND_SOB", "SobSound_Crumpla", 1, true},
    {C::SOUND_CLAP, "SOUND_CLAP", "ClapSound_Crumpla", 0.8, true},
    {C::SOUND_NO, "SOUND_NO", nullptr, 0, false},  // no sound
    {C::SOUND_CLICK, "SOUND_CLICK", "ClickSound_Crumpla", 2, false},
    {C::SOUND_DROP, "SOUND_DROP", "DropSound_Crumpla", 1, false},
    {C::SOUND_TALK, "SOUND_TALK", "TalkSound_Crumpla", 1, true},
    {C::SOUND_TOVIKISS, "SOUND_TOVIKISS", "ToviKiss_Crumpla", 1, false},
    {C::SOUND_DADKISS, "SOUND_DADKISS", "DadKiss_Crumpla", 1, false},
    {C::SOUND_WELLAUGH, "SOUND_WELLAUGH", "LaughSound_Crumpla", 0.8, false},
    {C::SOUND_COMB, "SOUND_COMB", "CombSound_Crumpla", 1, true},
    {C::SOUND_YUCK, "SOUND_YUCK", "YuckSound_Crumpla", 1, false},
    {C::SOUND_BOIL, "SOUND_BOIL", "WaterBoil_Crumpla", 0.8, true},
    {C::SOUND_HURRAY, "SOUND_HURRAY", "HurraySound_Crumpla", 1, false},
    {C::SOUND_MOMLAUGH, "SOUND_MOMLAUGH", "MomLaugh_Crumpla", 1, false},
    {C::SOUND_LICK, "SOUND_LICK", "MouthLick_Crumpla", 1, false},
    {C::SOUND_EAT, "SOUND_EAT", "EatSound_Crumpla", 1, true},
    {C::SOUND_OK, "SOUND_OK", "OkSound_Crumpla", 3, false},
    {C::SOUND_COOKIEEAT, "SOUND_COOKIEEAT", "CookieEatSound_Crumpla", 1, false},
    {C::SOUND_RING, "SOUND_RING", "RingSound_Crumpla", 0.8, true},
    {C::SOUND_BLOW, "SOUND_BLOW", "BlowSound_Crumpla", 1, false},
    {C::SOUND_JUMP, "SOUND_JUMP", "JumpSound_Crumpla", 0.6, false},
    {C::SOUND_POUR, "SOUND_POUR", "PourSound_Crumpla", 1, true},
    {C::SOUND_DRINK, "SOUND_DRINK", "DrinkSound_Crumpla", 3, true},
    {C::SOUND_DOOROPEN, "SOUND_DOOROPEN", "DoorOpen_Crumpla", 1, false},
    {C::SOUND_DOORCLOSE, "SOUND_DOORCLOSE", "DoorClose_Crumpla", 1, false},
    {C::SOUND_APPEAR, "SOUND_APPEAR", "AppearSound_Crumpla", 1, false},
    {C::SOUND_CATEAT, "SOUND_CATEAT", "CatEat_Crumpla", 1, false},
    {C::SOUND_YES, "SOUND_YES", "YesSound_Crumpla", 1, false},
    {C::SOUND_DOG, "SOUND_DOG", "DogSound_Crumpla", 1, false},
    {C::SOUND_TOVIHI, "SOUND_TOVIHI", "ToviHi_Crumpla", 1, false},
    {C::SOUND_BELL, "SOUND_BELL", "BellSound_Crumpla", 1, true},
    {C::SOUND_PHOTO, "SOUND_PHOTO", "PhotoSound_Crumpla", 1, false},
    {C::SOUND_WOW, "SOUND_WOW", "WowSound_Crumpla", 1, false},
    {C::SOUND_SHOCK, "SOUND_SHOCK", "ShockSound_Crumpla", 1, false},
    {C::SOUND_YIPEE, "SOUND_YIPEE", "YipeeSound_Crumpla", 3, false},
    {C::SOUND_CUT, "SOUND_CUT", "CutterSound_Crumpla", 1, true},
    {C::SOUND_CATLAUGH, "SOUND_CATLAUGH", "CatLaugh_Crumpla", 1, false},
    {C::SOUND_CAT, "SOUND_CAT", "CatSound_Crumpla", 1, false},
    {C::SOUND_DOGTENSE, "SOUND_DOGTENSE", "DogTense_Crumpla", 1, false},
    {C::SOUND_CATANGRY, "SOUND_CATANGRY", "CatAngry_Crumpla", 1, false},
    {C::SOUND_DOGHAPPY, "SOUND_DOGHAPPY", "DogHappy_Crumpla", 1, false},
    {C::SOUND_CATNO, "SOUND_CATNO", "CatNo_Crumpla", 3, false},
    {C::SOUND_THANKS, "SOUND_THANKS", "ThanksSound_Crumpla", 3, false},
    {C::SOUND_LOLLY, "SOUND_LOLLY", "LollySound_Crumpla", 1, true},
    {C::SOUND_RADIO, "SOUND_RADIO", "RadioSound_Crumpla", 1, true},
    {C::SOUND_DRESSPULL, "SOUND_DRESSPULL", "DressPull_Crumpla", 1, false},
    {C::SOUND_CRUMBLE, "SOUND_CRUMBLE", "PaperCrumble_Crumpla", 1, false},
    {C::SOUND_JASHI, "SOUND_JASHI", "JasHi_Crumpla", 1, false},
    {C::SOUND_LAYLAHI, "SOUND_LAYLAHI", "LaylaHi_Crumpla", 1, false},
    {C::SOUND_MIAHI, "SOUND_MIAHI", "MiaHi_Crumpla", 1, false},
    {C::SOUND_MIATENSED, "SOUND_MIATENSED", "MiaTensed_Crumpla", 1, false},
    {C::SOUND_MIASOBBING, "SOUND_MIASOBBING", "MiaSobbing_Crumpla", 1, false},
    {C::SOUND_MIALAUGH, "SOUND_MIALAUGH", "MiaLaugh_Crumpla", 1, false},
    {C::SOUND_TEADRINK, "SOUND_TEADRINK", "TeaDrink_Crumpla", 1, false},
    {C::SOUND_GIRLOK, "SOUND_GIRLOK", "GirlOk_Crumpla", 1, false},
    {C::SOUND_LAYLATENSED, "SOUND_LAYLATENSED", nullptr, 0, false},    // no sound
    {C::SOUND_LAYLASOBBING, "SOUND_LAYLASOBBING", nullptr, 0, false},  // no sound
    {C::SOUND_LAYLALAUGH, "SOUND_LAYLALAUGH", nullptr, 0, false},      // no sound
    {C::SOUND_JASTENSED, "SOUND_JASTENSED", nullptr, 0, false},        // no sound
    {C::SOUND_JASSOBBING, "SOUND_JASSOBBING", nullptr, 0, false},      // no sound
    {C::SOUND_JASLAUGH, "SOUND_JASLAUGH", nullptr, 0, false},          // no sound
    {C::SOUND_SMELL, "SOUND_SMELL", "SmellSound_Crumpla", 1, false},
    {C::SOUND_SURPRISE, "SOUND_SURPRISE", "SurpriseSound_Crumpla", 1, false},
    {C::SOUND_THUMBDOWN, "SOUND_THUMBDOWN", "ThumbDown_Crumpla", 1, false},
    {C::SOUND_FRNDTHANKS, "SOUND_FRNDTHANKS", "FriendThanks_Crumpla", 1, false},
}};

}  // namespace

// The span points at a constant table with static storage, so it stays valid for the whole run and
// needs no controller to exist.
std::span<const common::SoundEntry> SoundController_Crumpla::musicTable() {
  return kMusic;
}
// Holds 69 rows although the highest id is 69, because id 3 is left out; do not use an id as an
// index into this span.
std::span<const common::SoundEntry> SoundController_Crumpla::soundTable() {
  return kSounds;
}

// Passes the same tables that musicTable() and soundTable() return, so what those report is what
// the controller was built from. The tables are compile-time constants and are therefore ready
// even if a controller is made during static initialization.
SoundController_Crumpla::SoundController_Crumpla() : SoundController(kMusic, kSounds) {}

SoundController_Crumpla::~SoundController_Crumpla() = default;

}  // namespace crumpla
