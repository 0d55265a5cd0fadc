// The debug link's frame reader on any byte stream, cut into reads at places
// the input chooses: no crash, only command frames within the size limit
// handed on, and the same frames whatever the cuts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "shell/debug/ByteSource.h"
#include "shell/debug/FrameReader.h"

namespace {

// Bytes of a connection that have arrived so far.
class Arrived : public shell::ByteSource {
 public:
  void add(const std::uint8_t* data, std::size_t n) { bytes_.insert(bytes_.end(), data, data + n); }
  std::size_t bytesAvailable() const override { return bytes_.size() - at_; }
  void read(std::uint8_t* out, std::size_t n) override {
    if (n > bytesAvailable()) std::abort();  // read past what arrived
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

using Frames = std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>>;

shell::FrameReader readerInto(Frames& frames) {
  return shell::FrameReader([&frames](std::uint16_t type, const std::vector<std::uint8_t>& body) {
    if (type != shell::FrameReader::COMMAND || body.size() > shell::FrameReader::kMaxCommandBody)
      std::abort();
    frames.emplace_back(type, body);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte sets the size of the reads; the rest is the stream.
  std::size_t step = data[0] % 16 + 1;
  const std::uint8_t* stream = data + 1;
  std::size_t length = size - 1;

  Frames whole, pieces;
  auto all = readerInto(whole);
  Arrived once;
  once.add(stream, length);
  all.read(once);

  auto cut = readerInto(pieces);
  Arrived trickle;
  for (std::size_t at = 0; at < length; at += step) {
    trickle.add(stream + at, std::min(step, length - at));
    cut.read(trickle);
  }
  if (whole != pieces) std::abort();
  return 0;
}
