#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fs/FileSystem.h"
#include "platform/fs/Result.h"

namespace engine {

// A path to a file or folder, with the operations games and the shell use.
// Failures come back as results with a message; nothing throws.
class File {
 public:
  File() = default;
  explicit File(std::string nativePath) : path_(std::move(nativePath)) {}

  // The folders of the installed system services (an empty path without them).
  static File applicationDirectory();
  static File applicationStorageDirectory();

  const std::string& nativePath() const { return path_; }
  // The last part of the path.
  std::string name() const;

  // The path `relative` names under this one. Refused (with a console line)
  // when it is absolute, contains NUL, or climbs above this folder with "..";
  // "a/../b" stays inside and is allowed.
  std::optional<File> resolvePath(const std::string& relative) const;

  bool exists() const { return platform::exists(path_); }
  bool isDirectory() const { return platform::isDirectory(path_); }
  platform::Result<std::vector<File>> getDirectoryListing() const;
  platform::Status createDirectory() const { return platform::createDirectories(path_); }

  platform::Result<platform::Bytes> readBytes() const { return platform::readFile(path_); }
  platform::Result<std::string> readText() const;
  // Writes replace the file atomically unless told otherwise.
  platform::Status writeBytes(const platform::Bytes& data,
                              platform::WriteMode mode = platform::WriteMode::Atomic) const {
    return platform::writeFile(path_, data, mode);
  }
  platform::Status writeText(const std::string& text,
                             platform::WriteMode mode = platform::WriteMode::Atomic) const {
    return writeBytes(platform::toBytes(text), mode);
  }
  platform::Status appendBytes(const platform::Bytes& data) const {
    return platform::appendFile(path_, data);
  }
  platform::Status appendText(const std::string& text) const {
    return appendBytes(platform::toBytes(text));
  }

 private:
  std::string path_;
};

}  // namespace engine
