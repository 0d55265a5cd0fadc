#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// The text of one debug-link command frame's body: a 2-byte big-endian
// length, then that many bytes of text (anything after them is ignored).
// Empty when the body is too short for its length.
std::optional<std::string> commandText(const std::vector<std::uint8_t>& body);

}  // namespace shell
