#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/File.h"
#include "foundation/util/ByteInput.h"

namespace shell {

// Reads a byte input line by line. A line ends after a line feed (10) or a
// carriage return (13), which stays in the line, so "a\r\nb" reads as "a\r",
// "\n" and "b".
class Reader {
 public:
  // Character sets a reader decodes: "utf-8" (also "utf8") and "iso-8859-1"
  // (also "latin1", "us-ascii"), in any case. Others are refused with
  // std::invalid_argument.
  explicit Reader(std::shared_ptr<ByteInput> input, const std::string& charSet = "utf-8");
  // A reader over a byte buffer.
  explicit Reader(std::vector<std::uint8_t> bytes, const std::string& charSet = "utf-8");

  // A reader over the file's contents in "utf-8", or nothing when the file
  // does not exist or cannot be read.
  static std::unique_ptr<Reader> open(const engine::File& file);

  bool hasNextline() const;
  // The next line with its line-end byte; the empty text at the end.
  std::string readLine();
  // Closes the input when it came from a file.
  void close();

  const std::string& charSet() const { return charSet_; }

 private:
  std::string decode(const std::vector<std::uint8_t>& bytes) const;

  std::shared_ptr<ByteInput> input_;
  std::string charSet_;
  bool latin1_ = false;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace shell
