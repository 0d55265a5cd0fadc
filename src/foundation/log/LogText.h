#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace shell {

// The text form of one value of a log line: texts as they are, booleans as
// "true"/"false", numbers in their shortest form ("3", "1.5").
inline std::string logText(std::string_view text) {
  return std::string(text);
}
inline std::string logText(const char* text) {
  return text ? std::string(text) : "null";
}
inline std::string logText(bool value) {
  return value ? "true" : "false";
}
inline std::string logText(char c) {
  return std::string(1, c);
}
template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) std::string
    logText(T value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return std::to_string(value);
  return std::string(buf, end);
}

// The values joined by single blanks.
std::string joinLogLine(const std::vector<std::string>& parts);

template <class... Args>
std::vector<std::string> logParts(const Args&... args) {
  return std::vector<std::string>{logText(args)...};
}

}  // namespace shell
