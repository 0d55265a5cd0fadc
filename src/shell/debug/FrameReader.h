#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/debug/ByteSource.h"

namespace shell {

// Reads the debug link's frames from a byte stream: a 2-byte type, a 4-byte
// body length and the body, big-endian. Frames may arrive split over any
// number of reads, and several may arrive in one; the state and a partly
// read body survive between calls to read(), which never takes a byte past
// the end of the current body.
//
// Only command frames (type 1) up to kMaxCommandBody bytes are collected and
// handed on whole. Every other body is consumed as it arrives and dropped, so
// a large or hostile frame costs no memory; the skip callback hears of it
// once, when its header has been read.
class FrameReader {
 public:
  // Reader states.
  static constexpr int OPCODE = 1;  // waiting for a message type
  static constexpr int LENGTH = 2;  // waiting for a body length
  static constexpr int BODY = 3;    // collecting (or dropping) the body

  static constexpr std::uint16_t COMMAND = 1;
  static constexpr std::uint32_t kMaxCommandBody = 64 * 1024;

  using MessageHandler = std::function<void(std::uint16_t type, const std::vector<std::uint8_t>&)>;
  using SkipHandler = std::function<void(std::uint16_t type, std::uint32_t length)>;

  explicit FrameReader(MessageHandler onMessage, SkipHandler onSkip = {});

  // Consumes what the source holds, handling every frame that completes.
  void read(ByteSource& source);

  int pending() const { return pending_; }
  std::uint16_t dataType() const { return dataType_; }
  // Body bytes still expected in state BODY. Held unsigned: the field is
  // 32 bits wide on the wire and a length of 2^31 or more is simply skipped.
  std::uint32_t length() const { return length_; }

 private:
  void finishBody();

  MessageHandler onMessage_;
  SkipHandler onSkip_;
  int pending_ = OPCODE;
  std::uint16_t dataType_ = 1;
  std::uint32_t length_ = 0;
  bool keeping_ = false;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace shell
