/*
 * Checks the size before each read: a body of 0, 3, 'a', 'b' promises three bytes, holds two and
 * gives nullopt.
 */
#include "shell/debug/CommandBody.h"

#include <cstddef>

namespace shell {

std::optional<std::string> commandText(const std::vector<std::uint8_t>& body) {
  if (body.size() < 2) return std::nullopt;
  std::size_t n = (std::size_t{body[0]} << 8) | body[1];
  if (body.size() < 2 + n) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(body.data()) + 2, n);
}

}  // namespace shell
