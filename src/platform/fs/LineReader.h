#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/fs/Result.h"

namespace platform {

// Reads a text file one line at a time. Lines come without their "\n" or
// "\r\n"; a last line without a line break is still returned.
class LineReader {
 public:
  static Result<LineReader> open(const std::string& path);

  // The next line, or nothing at the end of the file or after a read error.
  std::optional<std::string> next();
  // Set when reading stopped because of an error rather than the end.
  const std::string& error() const { return error_; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const;
  };
  explicit LineReader(std::unique_ptr<std::FILE, Closer> file, std::string path);
  std::unique_ptr<std::FILE, Closer> file_;
  std::string path_;
  std::string error_;
};

}  // namespace platform
