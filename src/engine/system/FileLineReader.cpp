/*
 * Opens the platform's line reader on a File's path and wraps it, passing an open error on
 * unchanged.
 */
#include "engine/system/FileLineReader.h"

namespace engine {

platform::Result<FileLineReader> FileLineReader::open(const File& file) {
  auto reader = platform::LineReader::open(file.nativePath());
  if (!reader) return platform::Result<FileLineReader>::failure(reader.error());
  return FileLineReader(std::move(reader).value());
}

}  // namespace engine
