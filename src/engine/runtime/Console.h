#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Developer console: lines go to standard output (or a sink) and are kept so
// scripts and tests can read what was written.
class Console {
 public:
  // A longer line is cut there (at a character boundary) and ends with its
  // whole length, so one huge text cannot flood the console or its copy.
  static constexpr std::size_t kMaxLine = 8192;

  void print(const std::string& line);
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }
  // Replaces standard output; an empty sink restores it.
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::string text_;
  std::function<void(const std::string&)> sink_;
  bool echo_ = true;
};

}  // namespace engine
