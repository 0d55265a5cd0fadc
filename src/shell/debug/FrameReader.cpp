#include "shell/debug/FrameReader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace shell {

namespace {
// Dropped bodies are read through a small scratch buffer in pieces of this size.
constexpr std::size_t kSkipChunk = 4096;
}  // namespace

FrameReader::FrameReader(MessageHandler onMessage, SkipHandler onSkip)
    : onMessage_(std::move(onMessage)), onSkip_(std::move(onSkip)) {}

void FrameReader::read(ByteSource& source) {
  for (;;) {
    if (pending_ == OPCODE) {
      if (source.bytesAvailable() < 2) return;
      std::array<std::uint8_t, 2> b{};
      source.read(b.data(), b.size());
      dataType_ = static_cast<std::uint16_t>((b[0] << 8) | b[1]);
      pending_ = LENGTH;
    }
    if (pending_ == LENGTH) {
      if (source.bytesAvailable() < 4) return;
      std::array<std::uint8_t, 4> b{};
      source.read(b.data(), b.size());
      length_ = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
      buffer_.clear();
      keeping_ = dataType_ == COMMAND && length_ <= kMaxCommandBody;
      if (keeping_) {
        buffer_.reserve(length_);
      } else if (onSkip_) {
        onSkip_(dataType_, length_);
      }
      pending_ = BODY;
    }
    // BODY
    if (length_ == 0) {
      finishBody();
      continue;
    }
    std::size_t available = source.bytesAvailable();
    if (available == 0) return;
    std::size_t take = std::min<std::size_t>(available, length_);
    if (keeping_) {
      std::size_t at = buffer_.size();
      buffer_.resize(at + take);
      source.read(buffer_.data() + at, take);
    } else {
      std::array<std::uint8_t, kSkipChunk> scratch{};
      for (std::size_t left = take; left > 0;) {
        std::size_t n = std::min(left, scratch.size());
        source.read(scratch.data(), n);
        left -= n;
      }
    }
    length_ -= static_cast<std::uint32_t>(take);
    if (length_ > 0) return;
  }
}

void FrameReader::finishBody() {
  pending_ = OPCODE;
  if (!keeping_) return;
  keeping_ = false;
  // The reader is back in OPCODE before the handler runs, so whatever the
  // handler does, the bytes that follow start a new frame.
  if (onMessage_) onMessage_(dataType_, buffer_);
}

}  // namespace shell
