#include "engine/runtime/Console.h"

#include <algorithm>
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
  written_ += line.size() + 1;
  if (text_.size() - noteSize_ > kMaxKept) dropOldest();
  if (sink_) {
    sink_(line);
  } else if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

void Console::dropOldest() {
  // Whole lines from the oldest on, until three quarters of the bound are
  // left; the last line always stays (it is never longer than a line may be).
  const std::size_t keep = kMaxKept / 4 * 3;
  const std::size_t from = text_.size() > keep ? text_.size() - keep : 0;
  std::size_t end = text_.find('\n', std::max(from, noteSize_ + 1) - 1);
  end = end == std::string::npos ? text_.size() : end + 1;
  if (end >= text_.size()) end = text_.rfind('\n', text_.size() - 2) + 1;
  if (end <= noteSize_) return;
  const std::size_t bytes = end - noteSize_;
  droppedLines_ += static_cast<std::uint64_t>(
      std::count(text_.begin() + static_cast<std::ptrdiff_t>(noteSize_),
                 text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  droppedBytes_ += bytes;
  keptFrom_ += bytes;
  const std::string note = "(console: the first " + std::to_string(droppedLines_) + " lines, " +
                           std::to_string(droppedBytes_) + " bytes, were dropped; the last " +
                           std::to_string(kMaxKept >> 20) + " MiB are kept)\n";
  text_.replace(0, end, note);
  noteSize_ = note.size();
}

void Console::clear() {
  text_.clear();
  noteSize_ = 0;
  keptFrom_ = written_;
  droppedLines_ = droppedBytes_ = 0;
}

}  // namespace engine
