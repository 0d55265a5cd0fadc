// The debug link's command frames on any byte stream: the frame reader's
// type + length + body framing, then the command text of each command body,
// as the link reads them. No crash; a command's text is what its own length
// says, and the same text comes back from its body written afresh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/debug/ByteSource.h"
#include "shell/debug/CommandBody.h"
#include "shell/debug/FrameReader.h"

namespace {

class Bytes : public shell::ByteSource {
 public:
  Bytes(const std::uint8_t* data, std::size_t n) : data_(data), n_(n) {}
  std::size_t bytesAvailable() const override { return n_ - at_; }
  void read(std::uint8_t* out, std::size_t n) override {
    if (n > bytesAvailable()) std::abort();  // read past the stream
    std::memcpy(out, data_ + at_, n);
    at_ += n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t n_;
  std::size_t at_ = 0;
};

void checkCommand(const std::vector<std::uint8_t>& body) {
  auto text = shell::commandText(body);
  if (!text) {
    if (body.size() >= 2 && body.size() >= 2 + ((std::size_t{body[0]} << 8) | body[1]))
      std::abort();  // a whole command was refused
    return;
  }
  if (text->size() != ((std::size_t{body[0]} << 8) | body[1])) std::abort();
  std::vector<std::uint8_t> again = {static_cast<std::uint8_t>(text->size() >> 8),
                                     static_cast<std::uint8_t>(text->size() & 0xff)};
  again.insert(again.end(), text->begin(), text->end());
  if (shell::commandText(again) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The input once as one command body, then as a stream of frames.
  checkCommand(std::vector<std::uint8_t>(data, data + size));
  shell::FrameReader reader(
      [](std::uint16_t, const std::vector<std::uint8_t>& body) { checkCommand(body); });
  Bytes stream(data, size);
  reader.read(stream);
  return 0;
}
