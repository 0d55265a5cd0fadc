#pragma once

#include <cstddef>
#include <cstdint>

namespace shell {

// Bytes that arrive over time and are read in order: the unread input of a
// connection. read() takes exactly n bytes and must not be asked for more
// than bytesAvailable().
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t bytesAvailable() const = 0;
  virtual void read(std::uint8_t* out, std::size_t n) = 0;
};

}  // namespace shell
