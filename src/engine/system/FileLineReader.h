#pragma once

#include <optional>
#include <string>

#include "engine/system/File.h"
#include "platform/fs/LineReader.h"

namespace engine {

// Reads a text file a line at a time, without line breaks.
class FileLineReader {
 public:
  static platform::Result<FileLineReader> open(const File& file);
  // The next line, or nothing at the end (or after an error, see error()).
  std::optional<std::string> readLine() { return reader_.next(); }
  const std::string& error() const { return reader_.error(); }

 private:
  explicit FileLineReader(platform::LineReader reader) : reader_(std::move(reader)) {}
  platform::LineReader reader_;
};

}  // namespace engine
