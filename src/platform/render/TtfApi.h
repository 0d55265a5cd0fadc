#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/dynlib/LoadedApi.h"

namespace platform {

#define TOVI_TTF_FUNCTIONS(X) \
  X(TTF_Init)                 \
  X(TTF_Quit)                 \
  X(TTF_OpenFont)             \
  X(TTF_CloseFont)            \
  X(TTF_SetFontStyle)         \
  X(TTF_SetFontHinting)       \
  X(TTF_FontHeight)           \
  X(TTF_GlyphIsProvided32)    \
  X(TTF_SizeUTF8)             \
  X(TTF_RenderUTF8_Blended)

// The font engine's functions, loaded on first use. Its errors are read
// with TTF_GetError, which is SDL's own.
struct TtfApi {
  TOVI_TTF_FUNCTIONS(TOVI_API_MEMBER)
};

// The loaded table, or null with the reason in `error`.
const TtfApi* ttfApi(std::string& error);

}  // namespace platform
