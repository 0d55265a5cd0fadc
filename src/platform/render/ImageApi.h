#pragma once

#include <SDL_image.h>

#include <string>

#include "platform/dynlib/LoadedApi.h"

namespace platform {

#define TOVI_IMAGE_FUNCTIONS(X) \
  X(IMG_LoadPNG_RW)             \
  X(IMG_LoadJPG_RW)

// The image decoders' functions, loaded on first use. Their errors are
// read with IMG_GetError, which is SDL's own.
struct ImageApi {
  TOVI_IMAGE_FUNCTIONS(TOVI_API_MEMBER)
};

// The loaded table, or null with the reason in `error`.
const ImageApi* imageApi(std::string& error);

}  // namespace platform
