/*
 * Turns the first image of a GIF byte buffer into a picture, with giflib pulling the bytes through
 * a callback. decodeGif gives giflib a cursor over the caller's buffer, and readSource moves it on
 * as more is wanted. Records have to be read in file order: extensions are walked up to the first
 * image descriptor, keeping the transparent colour, and then the rows follow one by one. Failures
 * return early, and the GifFile owner closes the handle on the way out.
 */
#include "platform/render/GifDecoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/GifApi.h"

namespace platform {

namespace {

std::optional<Image> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

// The bytes giflib reads from: a window on the caller's buffer.
struct Source {
  const std::uint8_t* data;
  std::size_t size;
  // Stays at or below size, because readSource takes no more than what is left; size - at
  // therefore cannot wrap.
  std::size_t at = 0;
};

// Near the end it hands over what remains: with size 10, at 8 and wanted 5 it returns 2, and 0 on
// the next call. The short count is how giflib learns that the data has ended.
int readSource(GifFileType* file, GifByteType* out, int wanted) {
  auto* source = static_cast<Source*>(file->UserData);
  if (wanted <= 0) return 0;
  std::size_t n = std::min(static_cast<std::size_t>(wanted), source->size - source->at);
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

// Closes the file on every return path. The handle may be null, as after a failed open, and the
// function table must outlive this object.
class GifFile {
 public:
  GifFile(const GifApi& api, GifFileType* file) : api_(api), file_(file) {}
  ~GifFile() {
    int ignored = 0;
    if (file_) api_.DGifCloseFile(file_, &ignored);
  }
  GifFile(const GifFile&) = delete;
  GifFile& operator=(const GifFile&) = delete;
  GifFileType* operator->() const { return file_; }
  GifFileType* get() const { return file_; }

 private:
  const GifApi& api_;
  GifFileType* file_;
};

// GifErrorString gives null for a code it does not know, so the number itself is reported then.
std::string reason(const GifApi& api, int code) {
  const char* text = api.GifErrorString(code);
  return text ? text : "error " + std::to_string(code);
}

// The rows of a frame in the order the file stores them: top to bottom, or
// for an interlaced frame every 8th row from 0, every 8th from 4, every 4th
// from 2, then every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  // For height 10 the passes give rows 0 8, then 4, then 2 6, then 1 3 5 7 9: each row exactly
  // once.
  static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  return rows;
}

// The transparent colour a graphic control extension names, or -1.
int transparentIndex(const GifByteType* block) {
  // block[0] is the length; then the flags, the delay (2 bytes) and the index.
  if (block && block[0] >= 4 && (block[1] & 0x01)) return block[4];
  // Index 0 is a valid colour, so "none" needs a value outside 0 to 255.
  return -1;
}

}  // namespace

std::optional<Image> decodeGif(const std::uint8_t* data, std::size_t size,
                               const Image::Limits& limits, std::string* error) {
  std::string unavailable;
  const GifApi* api = gifApi(unavailable);
  if (!api) return fail(error, "cannot decode image: " + unavailable);
  // Declared before gif and so destroyed after it: giflib keeps this pointer for as long as the
  // file is open.
  Source source{data, size};
  int openError = 0;
  GifFile gif(*api, api->DGifOpen(&source, readSource, &openError));
  if (!gif.get()) return fail(error, "cannot decode image: " + reason(*api, openError));
  const int screenWidth = gif->SWidth, screenHeight = gif->SHeight;
  if (!limits.fit(screenWidth, screenHeight))
    return fail(error, "image of " + std::to_string(screenWidth) + "x" +
                           std::to_string(screenHeight) + " pixels, past the bound");

  int transparent = -1;
  // Every record consumes input, so the walk to the first frame ends with the data.
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    if (api->DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
      return fail(error, "cannot decode image: " + reason(*api, gif->Error));
    if (record == TERMINATE_RECORD_TYPE) return fail(error, "a GIF without an image");
    if (record == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (api->DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
        return fail(error, "cannot decode image: " + reason(*api, gif->Error));
      // A later graphic control block replaces an earlier one, and one without a transparent
      // colour sets this back to -1.
      if (code == GRAPHICS_EXT_FUNC_CODE) transparent = transparentIndex(block);
      // The remaining sub-blocks have to be read up to the null that ends them, or the next record
      // type would be read from the middle of this extension.
      while (block)
        if (api->DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
          return fail(error, "cannot decode image: " + reason(*api, gif->Error));
      continue;
    }
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    return fail(error, "a GIF with a damaged record");
  }

  if (api->DGifGetImageDesc(gif.get()) == GIF_ERROR)
    return fail(error, "cannot decode image: " + reason(*api, gif->Error));
  const GifImageDesc& frame = gif->Image;
  if (!limits.fit(frame.Width, frame.Height))
    return fail(error, "image of " + std::to_string(frame.Width) + "x" +
                           std::to_string(frame.Height) +
                           " pixels, past the bound (found while decoding)");
  // The frame's own colour table takes precedence over the one shared by the whole file.
  const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!colours || !colours->Colors || colours->ColorCount < 1)
    return fail(error, "a GIF without a colour table");

  // The palette as pixels; an index past the table draws opaque black.
  std::uint32_t palette[256];
  for (int i = 0; i < 256; ++i) {
    palette[i] = 0xFF000000u;
    if (i < colours->ColorCount) {
      const GifColorType& c = colours->Colors[i];
      // Red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
      palette[i] |= (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
    }
  }
  // Comes after the loop, which would otherwise make this entry opaque again. The index came from
  // one byte, so it fits the 256 entries.
  if (transparent >= 0) palette[transparent] = 0;

  Image out(screenWidth, screenHeight, 0);
  // One byte per pixel, so whatever index the data holds stays within the palette.
  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  // The frame's columns that fall on the screen.
  const int fromX = std::max(0, -frame.Left);
  // On a screen 10 wide, a frame 8 wide at Left 6 keeps columns 0 to 3, which land on 6 to 9. A
  // frame wholly to the right gives toX at or below 0, and nothing is drawn.
  const int toX = std::min(frame.Width, screenWidth - frame.Left);
  for (int y : rowOrder(frame.Height, frame.Interlace)) {
    // Rows off the screen are read too, since giflib delivers them in sequence and a skipped read
    // would shift all later rows. A read that fails drops the whole picture, including rows
    // already drawn.
    if (api->DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
      return fail(error, "cannot decode image: " + reason(*api, gif->Error));
    const int screenY = frame.Top + y;
    if (screenY < 0 || screenY >= screenHeight) continue;
    std::uint32_t* row = &out.pixels()[static_cast<std::size_t>(screenY) * screenWidth];
    for (int x = fromX; x < toX; ++x) row[frame.Left + x] = palette[line[x]];
  }
  return out;
}

}  // namespace platform
