#pragma once

// Building the debug link's frames in tests: a 2-byte type, a 4-byte length
// and the body, big-endian; texts with a 2-byte byte count in front.

#include <cstdint>
#include <string>

namespace debugtest {

inline std::string frame(std::uint16_t type, const std::string& body) {
  std::string out;
  out.push_back(static_cast<char>(type >> 8));
  out.push_back(static_cast<char>(type & 0xFF));
  auto n = static_cast<std::uint32_t>(body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(n >> shift));
  return out + body;
}

inline std::string utf(const std::string& text) {
  std::string out;
  out.push_back(static_cast<char>(text.size() >> 8));
  out.push_back(static_cast<char>(text.size() & 0xFF));
  return out + text;
}

}  // namespace debugtest
