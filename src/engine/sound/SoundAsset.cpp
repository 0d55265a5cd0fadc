/*
 * Finds the file behind a sound name and works out how long it plays. The lookup tries the
 * extensions in turn, and only a .wav hit has its chunks walked for a length. Failures are soft: a
 * refused name or a missing file leaves the path empty, and an unread length leaves the
 * placeholder with lengthKnown false.
 */
#include "engine/sound/SoundAsset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
// WAVE fields are little-endian, so the value is built byte by byte and does not depend on the
// host's order or alignment.
std::uint32_t le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t{u[0]} | std::uint32_t{u[1]} << 8 | std::uint32_t{u[2]} << 16 |
         std::uint32_t{u[3]} << 24;
}
std::uint16_t le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | u[1] << 8);
}

bool safeName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length of 3 puts the NUL character into the search set; without it the literal
  // would end before it.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}
}  // namespace

std::optional<double> wavLengthMs(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::array<char, 12> riff{};
  if (!in.read(riff.data(), riff.size())) return std::nullopt;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;

  bool haveFormat = false;
  std::uint16_t format = 0, blockAlign = 0;
  std::uint32_t sampleRate = 0, byteRate = 0;
  std::uintmax_t pos = 12;
  while (pos + 8 <= fileSize) {
    std::array<char, 8> head{};
    // Seeking to each chunk's start means the reads below may take only part of a chunk.
    in.seekg(static_cast<std::streamoff>(pos));
    if (!in.read(head.data(), head.size())) return std::nullopt;
    const std::uint32_t size = le32(head.data() + 4);
    const std::uintmax_t body = pos + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      std::array<char, 16> fmt{};
      if (size < fmt.size() || !in.read(fmt.data(), fmt.size())) return std::nullopt;
      format = le16(fmt.data());
      sampleRate = le32(fmt.data() + 4);
      byteRate = le32(fmt.data() + 8);
      blockAlign = le16(fmt.data() + 12);
      haveFormat = true;
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // The data size means nothing without the rates from the format chunk, so data that comes
      // first gives no length.
      if (!haveFormat) return std::nullopt;
      // A data size past the end of the file (a cut file, or a streamed
      // header) counts what is there.
      const std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - body);
      constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
      const bool framed = format == kPcm || format == kFloat || format == kExtensible;
      // Counts whole frames only: 176400 bytes at 4 bytes a frame are 44100 frames, which at 44100
      // Hz last 1000 ms.
      if (framed && sampleRate > 0 && blockAlign > 0)
        return static_cast<double>(bytes / blockAlign) * 1000.0 / sampleRate;
      // Other formats have no fixed bytes per sample frame to count, so the byte rate is used:
      // 16000 bytes at 8000 a second last 2000 ms.
      if (byteRate > 0) return static_cast<double>(bytes) * 1000.0 / byteRate;
      return std::nullopt;
    }
    pos = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

SoundAsset findSoundAsset(const std::string& directory, const std::string& name) {
  SoundAsset asset;
  asset.name = name;
  if (directory.empty() || !safeName(name)) return asset;
  for (const char* ext : {".ogg", ".wav", ".mp3"}) {
    const std::filesystem::path file = std::filesystem::path(directory) / (name + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    asset.path = file.string();
    if (std::strcmp(ext, ".wav") == 0) {
      if (auto ms = wavLengthMs(asset.path)) {
        asset.lengthMs = *ms;
        asset.lengthKnown = true;
      }
    }
    // The first file present ends the search, even a .wav whose length could not be read.
    break;
  }
  return asset;
}

}  // namespace engine
