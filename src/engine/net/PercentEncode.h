#pragma once

#include <string>

namespace engine {

// Escapes a text for a URL: every byte outside the unreserved set (letters,
// digits, '-', '.', '_', '~') becomes %XX, a blank %20. For filling values
// into query templates.
std::string percentEncode(const std::string& text);

// The reverse: %XX escapes become bytes and '+' a blank.
std::string percentDecode(const std::string& text);

}  // namespace engine
