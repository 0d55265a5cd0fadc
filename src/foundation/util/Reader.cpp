/*
 * Turns a byte input into UTF-8 text one line at a time. The constructor from bytes and open()
 * both end in the constructor from a shared input, which checks the input and the character set.
 * readLine() gathers raw bytes in buffer_ and has decode() convert the finished line.
 */
#include "foundation/util/Reader.h"

#include <stdexcept>

#include "foundation/util/StringUtil.h"

namespace shell {

Reader::Reader(std::shared_ptr<ByteInput> input, const std::string& charSet)
    : input_(std::move(input)), charSet_(charSet) {
  if (!input_) throw std::invalid_argument("Reader: no input given");
  std::string cs = StringUtil::toLower(charSet);
  if (cs == "iso-8859-1" || cs == "latin1" || cs == "us-ascii") {
    latin1_ = true;
  } else if (cs != "utf-8" && cs != "utf8") {
    throw std::invalid_argument("Reader: unsupported character set \"" + charSet + "\"");
  }
}

Reader::Reader(std::vector<std::uint8_t> bytes, const std::string& charSet)
    : Reader(std::make_shared<ByteInput>(std::move(bytes)), charSet) {}

std::unique_ptr<Reader> Reader::open(const engine::File& file) {
  if (!file.exists() || file.isDirectory()) return nullptr;
  auto bytes = file.readBytes();
  if (!bytes) return nullptr;
  return std::make_unique<Reader>(std::make_shared<ByteInput>(std::move(*bytes), true), "utf-8");
}

bool Reader::hasNextline() const {
  return input_->bytesAvailable() > 0;
}

std::string Reader::readLine() {
  while (input_->bytesAvailable() > 0) {
    std::uint8_t b = input_->readByte();
    buffer_.push_back(b);
    // Cutting at single bytes suits UTF-8 too, as 10 and 13 never occur inside a multi-byte
    // sequence.
    if (b == 10 || b == 13) break;
  }
  // A last line without a line end is returned as well.
  std::string line = decode(buffer_);
  buffer_.clear();
  return line;
}

void Reader::close() {
  input_->close();
}

std::string Reader::decode(const std::vector<std::uint8_t>& bytes) const {
  if (!latin1_) return std::string(bytes.begin(), bytes.end());
  // Each byte is the code point of the same number; above 127 it takes two
  // bytes in UTF-8.
  std::string out;
  out.reserve(bytes.size());
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // The byte 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

}  // namespace shell
