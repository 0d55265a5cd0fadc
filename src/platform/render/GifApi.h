#pragma once

#include <gif_lib.h>

#include <string>

#include "platform/dynlib/LoadedApi.h"

namespace platform {

#define TOVI_GIF_FUNCTIONS(X) \
  X(DGifOpen)                 \
  X(DGifCloseFile)            \
  X(DGifGetRecordType)        \
  X(DGifGetImageDesc) X(DGifGetLine) X(DGifGetExtension) X(DGifGetExtensionNext) X(GifErrorString)

// The GIF decoder's functions (giflib), loaded on first use.
struct GifApi {
  TOVI_GIF_FUNCTIONS(TOVI_API_MEMBER)
};

// The loaded table, or null with the reason in `error`.
const GifApi* gifApi(std::string& error);

}  // namespace platform
