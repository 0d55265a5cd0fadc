#include "platform/render/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace platform {

namespace {

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// Appends a chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
  putU32(out, static_cast<std::uint32_t>(size));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
  putU32(out, static_cast<std::uint32_t>(crc));
}

void fail(std::string* error, const std::string& message) {
  if (error) *error = "cannot encode PNG: " + message;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const std::uint32_t* argb, int width, int height, int stride,
                                    std::string* error) {
  std::vector<std::uint8_t> out;
  if (!argb || width <= 0 || height <= 0 || stride < width) {
    fail(error, "an empty image");
    return out;
  }
  // The largest image a PNG's IDAT can hold in one chunk, and far beyond any stage.
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 4;
  if (rowBytes * static_cast<std::size_t>(height) > 0x7FFFFFFFu / 2) {
    fail(error, "the image is too large");
    return out;
  }

  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
    fail(error, "the compressor did not start");
    return out;
  }
  std::vector<std::uint8_t> idat(deflateBound(&z, static_cast<uLong>(rowBytes * height)));
  z.next_out = idat.data();
  z.avail_out = static_cast<uInt>(idat.size());
  std::vector<std::uint8_t> row(rowBytes);
  int status = Z_OK;
  for (int y = 0; y < height && status == Z_OK; ++y) {
    // Filter "sub": each byte less the same byte of the pixel to its left.
    const std::uint32_t* src = argb + static_cast<std::size_t>(y) * stride;
    row[0] = 1;
    std::uint32_t left = 0;
    std::uint8_t* p = row.data() + 1;
    for (int x = 0; x < width; ++x) {
      // R, G, B, A in memory order, then each byte less its left neighbour's
      // (bytewise, without borrows between them).
      const std::uint32_t c = src[x];
      const std::uint32_t v = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
      constexpr std::uint32_t kHigh = 0x80808080u;
      const std::uint32_t d = ((v | kHigh) - (left & ~kHigh)) ^ ((v ^ ~left) & kHigh);
      const std::array<std::uint8_t, 4> bytes{
          static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d >> 8),
          static_cast<std::uint8_t>(d >> 16), static_cast<std::uint8_t>(d >> 24)};
      std::memcpy(p, bytes.data(), 4);
      p += 4;
      left = v;
    }
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    status = deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
  }
  const bool done = status == Z_STREAM_END;
  const std::size_t idatSize = idat.size() - z.avail_out;
  deflateEnd(&z);
  if (!done) {
    fail(error, "the compressor failed");
    return out;
  }

  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.reserve(idatSize + 64);
  out.insert(out.end(), kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  putU32(header, static_cast<std::uint32_t>(width));
  putU32(header, static_cast<std::uint32_t>(height));
  // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(out, "IHDR", header.data(), header.size());
  putChunk(out, "IDAT", idat.data(), idatSize);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace platform
