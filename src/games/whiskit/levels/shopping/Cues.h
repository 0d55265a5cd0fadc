#pragma once

#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "games/whiskit/sound/SoundController_Whiskit.h"

namespace whiskit::shopping {

// The shopping level's own cues (the characters' cues every level plays
// come from the level frame). "pan" plays the sheet's sound and "egg"
// the first egg sound, as the naming clip has always sounded; "mall" is a cue
// without a sound.
inline constexpr machinery::Cue kCues[] = {
    {"car", SoundController_Whiskit::SOUND_CAR},
    {"highlight", SoundController_Whiskit::SOUND_HIGHLIGHT},
    {"caropen", SoundController_Whiskit::SOUND_CAROPEN},
    {"carclose", SoundController_Whiskit::SOUND_CARCLOSE},
    {"hurray", SoundController_Whiskit::SOUND_HURRAY},
    {"nice", SoundController_Whiskit::SOUND_NICE},
    {"card", SoundController_Whiskit::SOUND_CARD},
    {"money", SoundController_Whiskit::SOUND_MONEY},
    {"carconstant", SoundController_Whiskit::SOUND_CARCONSTANT},
    {"cararrive", SoundController_Whiskit::SOUND_CARARRIVE},
    {"wrong", SoundController_Whiskit::SOUND_WRONG},
    {"focus", SoundController_Whiskit::SOUND_FOCUS},
    {"pageflip", SoundController_Whiskit::SOUND_PAGEFLIP},
    {"swish", SoundController_Whiskit::SOUND_SWISH},
    {"slide", SoundController_Whiskit::SOUND_SLIDE},
    {"tick", SoundController_Whiskit::SOUND_TICK},
    {"apple", SoundController_Whiskit::SOUND_APPLE},
    {"pan", SoundController_Whiskit::SOUND_SHEET},
    {"kiwi", SoundController_Whiskit::SOUND_KIWI},
    {"watermelon", SoundController_Whiskit::SOUND_WATERMELON},
    {"rockmelon", SoundController_Whiskit::SOUND_ROCKMELON},
    {"ham", SoundController_Whiskit::SOUND_HAM},
    {"butter", SoundController_Whiskit::SOUND_BUTTER},
    {"cheddar", SoundController_Whiskit::SOUND_CHEDDAR},
    {"corn", SoundController_Whiskit::SOUND_CORN},
    {"bread", SoundController_Whiskit::SOUND_BREAD},
    {"egg", SoundController_Whiskit::SOUND_EGG1},
    {"whisk", SoundController_Whiskit::SOUND_WHISK},
    {"carrot", SoundController_Whiskit::SOUND_CARROT},
    {"chilli", SoundController_Whiskit::SOUND_CHILLI},
    {"ok", SoundController_Whiskit::SOUND_OK},
};

}  // namespace whiskit::shopping
