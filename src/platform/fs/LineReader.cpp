/*
 * Reads lines through a buffered C stream owned by the reader, which closes it at the end or on an
 * error, so later calls return nothing.
 */
#include "platform/fs/LineReader.h"

#include <cerrno>

#include "platform/fs/SysError.h"

namespace platform {

void LineReader::Closer::operator()(std::FILE* f) const {
  if (f) std::fclose(f);
}

LineReader::LineReader(std::unique_ptr<std::FILE, Closer> file, std::string path)
    : file_(std::move(file)), path_(std::move(path)) {}

Result<LineReader> LineReader::open(const std::string& path) {
  // The "e" keeps the descriptor from programs started later.
  std::unique_ptr<std::FILE, Closer> f(std::fopen(path.c_str(), "rbe"));
  if (!f) return Result<LineReader>::failure(detail::sysError("cannot open", path, errno));
  return LineReader(std::move(f), path);
}

std::optional<std::string> LineReader::next() {
  if (!file_) return std::nullopt;
  std::string line;
  // Tells an empty line from the end: "a\n\nb" yields "a", "" and "b", then nothing.
  bool any = false;
  for (;;) {
    int c = std::fgetc(file_.get());
    if (c == EOF) break;
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // Checked first, so a line cut short by an error is dropped, not returned as whole.
  if (std::ferror(file_.get())) {
    error_ = detail::sysError("cannot read", path_, errno);
    file_.reset();
    return std::nullopt;
  }
  if (!any) {
    file_.reset();
    return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace platform
