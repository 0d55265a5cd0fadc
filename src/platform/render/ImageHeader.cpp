/*
 * Tells PNG, JPEG and GIF bytes apart by their leading signature and reads the declared size
 * without decoding a pixel. readImageHeader picks the format and hands the whole buffer to one
 * reader, which checks the length before it touches a size field. Failures go through fail, so an
 * empty result comes with a message if the caller passed a string. Sizes are returned as declared,
 * zero included; limiting them is left to the caller.
 */
#include "platform/render/ImageHeader.h"

#include <cstring>

namespace platform {

namespace {

// Most significant byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. Four bytes reach at most
// 4294967295, which the signed 64-bit result still holds.
std::int64_t bigEndian(const std::uint8_t* p, int bytes) {
  std::int64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

std::optional<ImageHeader> fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

// The signature, then the IHDR chunk: length, type, width, height.
std::optional<ImageHeader> readPng(const std::uint8_t* d, std::size_t n, std::string* error) {
  // 8 bytes of signature, 4 of length, 4 of type and two 4-byte sizes make the 24 needed.
  if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0)
    return fail(error, "a PNG without its header chunk");
  return ImageHeader{ImageHeader::Format::Png, bigEndian(d + 16, 4), bigEndian(d + 20, 4)};
}

// Markers up to the first start of frame, whose segment holds the height and
// the width; the entropy-coded data comes only after.
std::optional<ImageHeader> readJpeg(const std::uint8_t* d, std::size_t n, std::string* error) {
  std::size_t i = 2;
  while (i < n) {
    if (d[i] != 0xFF) return fail(error, "a JPEG with a damaged marker");
    while (i < n && d[i] == 0xFF) ++i;
    if (i >= n) break;
    std::uint8_t marker = d[i++];
    // Markers without a segment.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (marker == 0xD9 || marker == 0xDA) break;
    if (i + 2 > n) break;
    // The length counts its own two bytes but not the marker, so i + length is where the next
    // marker starts.
    std::size_t length = static_cast<std::size_t>(bigEndian(d + i, 2));
    if (length < 2) return fail(error, "a JPEG with a damaged marker");
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // From i: length (2), precision (1), height (2), width (2), hence 7 bytes, with the height
      // first.
      if (length < 7 || i + 7 > n) break;
      return ImageHeader{ImageHeader::Format::Jpeg, bigEndian(d + i + 5, 2),
                         bigEndian(d + i + 3, 2)};
    }
    i += length;
  }
  return fail(error, "a JPEG without a frame header");
}

// The signature and version, then the logical screen's width and height,
// little-endian.
std::optional<ImageHeader> readGif(const std::uint8_t* d, std::size_t n, std::string* error) {
  if (n < 10) return fail(error, "a GIF without its screen descriptor");
  return ImageHeader{ImageHeader::Format::Gif, d[6] | (d[7] << 8), d[8] | (d[9] << 8)};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::uint8_t* data, std::size_t size,
                                           std::string* error) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!data || size == 0) return fail(error, "no image data");
  if (size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0)
    return readPng(data, size, error);
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return readJpeg(data, size, error);
  if (size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0))
    return readGif(data, size, error);
  return fail(error, "not a PNG, JPEG or GIF image");
}

}  // namespace platform
