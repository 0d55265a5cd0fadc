#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace shell {

// A source of bytes read one at a time: a byte buffer, or the contents of an
// opened file, which can be closed.
class ByteInput {
 public:
  explicit ByteInput(std::vector<std::uint8_t> bytes, bool closable = false)
      : bytes_(std::move(bytes)), closable_(closable) {}

  std::size_t bytesAvailable() const { return closed_ ? 0 : bytes_.size() - position_; }
  // The next byte; only valid while bytesAvailable() is above 0.
  std::uint8_t readByte() { return bytes_[position_++]; }
  bool closable() const { return closable_; }
  bool closed() const { return closed_; }
  // Drops the contents of a closable input; a buffer stays readable.
  void close() {
    if (!closable_) return;
    closed_ = true;
    bytes_.clear();
    bytes_.shrink_to_fit();
    position_ = 0;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool closable_;
  bool closed_ = false;
};

}  // namespace shell
