#pragma once

#include <SDL_mixer.h>

#include <string>

#include "platform/dynlib/LoadedApi.h"

namespace platform {

#define TOVI_MIXER_FUNCTIONS(X) \
  X(Mix_Init)                   \
  X(Mix_Quit)                   \
  X(Mix_OpenAudio)              \
  X(Mix_CloseAudio)             \
  X(Mix_QuerySpec)              \
  X(Mix_AllocateChannels)       \
  X(Mix_LoadWAV)                \
  X(Mix_QuickLoad_RAW)          \
  X(Mix_FreeChunk)              \
  X(Mix_PlayChannel)            \
  X(Mix_HaltChannel)            \
  X(Mix_Volume)                 \
  X(Mix_SetPanning)

// The sound mixer's functions, loaded when a sound device is first opened
// (headless runs, which only keep time, never load it). Its errors are read
// with Mix_GetError, which is SDL's own.
struct MixerApi {
  TOVI_MIXER_FUNCTIONS(TOVI_API_MEMBER)
};

// The loaded table, or null with the reason in `error`.
const MixerApi* mixerApi(std::string& error);

}  // namespace platform
