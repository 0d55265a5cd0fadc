#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fs/Result.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;

struct DirectoryEntry {
  std::string name;  // the entry's name inside the folder, without the path
  bool isDirectory = false;
};

// An atomic write's temporary file is named after its target: the target's
// name, this, then six characters.
inline constexpr const char* kTemporaryInfix = ".tmp-";
inline constexpr std::size_t kTemporaryTagLength = 6;

enum class WriteMode {
  // Writes in place; a crash may leave a partly written file.
  Direct,
  // Writes a temporary file next to the target, syncs it and renames it over
  // the target, so readers see either the old or the new contents.
  Atomic,
};

bool exists(const std::string& path);
bool isDirectory(const std::string& path);

Result<Bytes> readFile(const std::string& path);
Status writeFile(const std::string& path, const Bytes& data, WriteMode mode = WriteMode::Direct);
Status appendFile(const std::string& path, const Bytes& data);
// Creates the folder and any missing parents; succeeds when it already exists.
Status createDirectories(const std::string& path);
// The entries of a folder sorted by name, without "." and "..".
Result<std::vector<DirectoryEntry>> listDirectory(const std::string& path);
// Removes a file; succeeds when there was none.
Status removeFile(const std::string& path);
// Gives the file at `from` a second name `to` (a hard link), failing when
// `to` exists. The bytes stay under `to` when `from` is later replaced.
Status linkFile(const std::string& from, const std::string& to);

// Text helpers: the bytes of a string and back, unchanged.
inline Bytes toBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}
inline std::string toText(const Bytes& data) {
  return std::string(data.begin(), data.end());
}

}  // namespace platform
