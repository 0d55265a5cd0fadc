#pragma once

#include <optional>
#include <string>

namespace engine {

// Length of a sound that has no file, or whose file's length cannot be read.
inline constexpr double kPlaceholderSoundLengthMs = 1000;

// What the mixer knows of a named sound.
struct SoundAsset {
  std::string name;
  std::string path;  // the file found; empty for a silent placeholder
  double lengthMs = kPlaceholderSoundLengthMs;
  bool lengthKnown = false;  // false: lengthMs is the placeholder length
};

// Looks for DIRECTORY/NAME.ogg, .wav and .mp3, in this order, and takes the
// first present. A WAVE file's length is read from its header; other files,
// unreadable headers and missing files get the placeholder length. A name
// that is empty or holds a path separator or ".." is never looked up.
SoundAsset findSoundAsset(const std::string& directory, const std::string& name);

// The play length of a WAVE file in milliseconds, or nothing when the file
// is missing or not a readable WAVE file.
std::optional<double> wavLengthMs(const std::string& path);

}  // namespace engine
