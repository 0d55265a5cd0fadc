#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Developer console: lines go to standard output (or a sink) and are kept so
// scripts and tests can read what was written. What is kept is bounded, so a
// window left open for days does not grow: past kMaxKept bytes the oldest
// lines go, and the kept text then starts with a line saying how many went.
class Console {
 public:
  // A longer line is cut there (at a character boundary) and ends with its
  // whole length, so one huge text cannot flood the console or its copy.
  static constexpr std::size_t kMaxLine = 8192;
  // The most bytes of lines kept; when more are written, the oldest lines go
  // until a quarter of it is free, so that dropping is rare.
  static constexpr std::size_t kMaxKept = std::size_t{4} << 20;

  void print(const std::string& line);
  // The lines kept, each ending with a newline, after the line saying what
  // was dropped (when anything was).
  const std::string& text() const { return text_; }
  // Forgets every line; what is written next is kept from its start.
  void clear();
  // Replaces standard output; an empty sink restores it.
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  void setEcho(bool echo) { echo_ = echo; }

  // Bytes written since the console began (each line with its newline): a
  // mark for droppedSince.
  std::uint64_t written() const { return written_; }
  // Bytes of what was written after `mark` that are no longer kept.
  std::uint64_t droppedSince(std::uint64_t mark) const {
    return keptFrom_ > mark ? keptFrom_ - mark : 0;
  }

 private:
  void dropOldest();

  std::string text_;
  std::size_t noteSize_ = 0;  // the leading line about what was dropped
  std::uint64_t written_ = 0;
  std::uint64_t keptFrom_ = 0;  // where in all that was written the kept lines start
  std::uint64_t droppedLines_ = 0, droppedBytes_ = 0;
  std::function<void(const std::string&)> sink_;
  bool echo_ = true;
};

}  // namespace engine
