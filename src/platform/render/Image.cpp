/*
 * Holds a picture as packed 32-bit pixels, decodes encoded bytes into one and encodes it as PNG.
 * decode checks the size stated in the header before any pixels are decoded, then sends GIF bytes
 * to decodeGif and the rest through SDL surfaces, converted to one pixel layout and copied row by
 * row. A failed decode yields no image, not a partial one.
 */
#include "platform/render/Image.h"

#include "platform/render/PngEncoder.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "platform/render/GifDecoder.h"
#include "platform/render/ImageApi.h"
#include "platform/render/ImageHeader.h"

namespace platform {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

void setError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}
}  // namespace

// Negative sides become 0 and give an empty image. Members initialise in declaration order, so
// both sides must be declared before pixels_, which is sized from them.
Image::Image(int width, int height, std::uint32_t argb)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), argb) {}

std::uint32_t Image::pixel(int x, int y) const {
  // Outside the picture the answer is 0, the same as a fully transparent pixel, so callers cannot
  // tell the two apart.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::setPixel(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
}

std::optional<Image> Image::decode(const std::uint8_t* data, std::size_t size, const Limits& limits,
                                   std::string* error) {
  auto header = readImageHeader(data, size, error);
  if (!header) return std::nullopt;
  if (!limits.fit(header->width, header->height)) {
    setError(error, "image of " + std::to_string(header->width) + "x" +
                        std::to_string(header->height) + " pixels, past the bound of " +
                        std::to_string(limits.maxSide) + " a side and " +
                        std::to_string(limits.maxPixels) + " in all");
    return std::nullopt;
  }
  // Leaves before the check below, which is there only because SDL takes the length as an int.
  if (header->format == ImageHeader::Format::Gif) return decodeGif(data, size, limits, error);
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    setError(error, "image data too large");
    return std::nullopt;
  }
  std::string unavailable;
  const ImageApi* img = imageApi(unavailable);
  if (!img) {
    setError(error, "cannot decode image: " + unavailable);
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) {
    setError(error, std::string("cannot read image data: ") + SDL_GetError());
    return std::nullopt;
  }
  // The decoder of the format the header named, so that bytes cannot pass
  // the size check as one format and decode as another.
  SurfacePtr loaded(header->format == ImageHeader::Format::Png ? img->IMG_LoadPNG_RW(rw)
                                                               : img->IMG_LoadJPG_RW(rw));
  // The loaders leave the stream open, so it is closed here, ahead of the checks, for success and
  // failure alike.
  SDL_RWclose(rw);
  // The header's size was only a claim; this checks the size the decoder really produced before a
  // second copy is made.
  if (loaded && !limits.fit(loaded->w, loaded->h)) {
    setError(error, "image of " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                        " pixels, past the bound (found while decoding)");
    return std::nullopt;
  }
  if (!loaded) {
    setError(error, std::string("cannot decode image: ") + IMG_GetError());
    return std::nullopt;
  }
  // Palette images with a colour key come out with that colour transparent.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    setError(error, std::string("cannot convert image: ") + SDL_GetError());
    return std::nullopt;
  }
  Image out(argb->w, argb->h);
  // SDL allows access to the pixels of such a surface only while it is locked, so the pointer is
  // read inside the lock.
  if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
  // Copied by rows because a surface row may be padded: at width 3 a row holds 12 bytes, but with
  // a pitch of 16 row 2 starts at byte 32, and at word 6 in the packed output.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(
        &out.pixels_[static_cast<std::size_t>(y) * out.width_],
        static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
        static_cast<std::size_t>(argb->w) * 4);
  if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
  return out;
}

std::vector<std::uint8_t> Image::encodePng(std::string* error) const {
  if (empty()) {
    setError(error, "cannot encode an empty image");
    return {};
  }
  // The qualifier is needed: a plain encodePng here would find this member function instead of the
  // free one.
  return platform::encodePng(pixels_.data(), width_, height_, width_, error);
}

}  // namespace platform
