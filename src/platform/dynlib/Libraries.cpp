// The libraries loaded on first use, by the names their packages install
// them under, each loaded once for the process.
#include "platform/audio/MixerApi.h"
#include "platform/net/CurlApi.h"
#include "platform/render/GifApi.h"
#include "platform/render/ImageApi.h"
#include "platform/render/TtfApi.h"

namespace platform {

const MixerApi* mixerApi(std::string& error) {
  static const LoadedApi<MixerApi> loaded(
      "libSDL2_mixer-2.0.so.0", [](const DynamicLibrary& lib, MixerApi& api, std::string& error) {
        return true TOVI_MIXER_FUNCTIONS(TOVI_API_BIND);
      });
  return loaded.get(error);
}

const TtfApi* ttfApi(std::string& error) {
  static const LoadedApi<TtfApi> loaded(
      "libSDL2_ttf-2.0.so.0", [](const DynamicLibrary& lib, TtfApi& api, std::string& error) {
        return true TOVI_TTF_FUNCTIONS(TOVI_API_BIND);
      });
  return loaded.get(error);
}

const ImageApi* imageApi(std::string& error) {
  static const LoadedApi<ImageApi> loaded(
      "libSDL2_image-2.0.so.0", [](const DynamicLibrary& lib, ImageApi& api, std::string& error) {
        return true TOVI_IMAGE_FUNCTIONS(TOVI_API_BIND);
      });
  return loaded.get(error);
}

const GifApi* gifApi(std::string& error) {
  static const LoadedApi<GifApi> loaded(
      "libgif.so.7", [](const DynamicLibrary& lib, GifApi& api, std::string& error) {
        return true TOVI_GIF_FUNCTIONS(TOVI_API_BIND);
      });
  return loaded.get(error);
}

namespace net {

// curl_global_init is process-wide and not safe to race: it runs here, inside
// the one-time load, and stays for the life of the process.
const CurlApi* curlApi(std::string& error) {
  static const LoadedApi<CurlApi> loaded(
      "libcurl.so.4", [](const DynamicLibrary& lib, CurlApi& api, std::string& error) {
        bool bound = true TOVI_CURL_FUNCTIONS(TOVI_API_BIND);
        if (bound && api.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
          error = "cannot start libcurl";
          return false;
        }
        return bound;
      });
  return loaded.get(error);
}

}  // namespace net

}  // namespace platform
