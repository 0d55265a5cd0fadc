#include "engine/runtime/Console.h"

#include <cstdio>

namespace engine {

namespace {
std::string shortened(const std::string& line) {
  std::size_t cut = Console::kMaxLine;
  // Back to the start of a UTF-8 sequence, so the cut never splits a character.
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return line.substr(0, cut) + "... (" + std::to_string(line.size()) + " bytes in all)";
}
}  // namespace

void Console::print(const std::string& whole) {
  std::string cut;
  if (whole.size() > kMaxLine) cut = shortened(whole);
  const std::string& line = cut.empty() ? whole : cut;
  text_ += line;
  text_ += '\n';
  if (sink_) {
    sink_(line);
  } else if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

}  // namespace engine
