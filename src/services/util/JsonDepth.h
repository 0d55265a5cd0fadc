#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace services {

// Deeper than any answer of the publisher's service is: a value nested past
// it is damage or an attack, and writing it out or copying it recursively
// could run out of stack.
inline constexpr std::size_t kMaxJsonDepth = 64;

// The nesting depth of a value (a number or text is 1, [] is 1, [[]] is 2),
// found without recursion; counting stops at limit + 1.
std::size_t jsonDepth(const nlohmann::json& value, std::size_t limit = kMaxJsonDepth);

// value.dump(), or a short note for a value nested deeper than the limit.
std::string boundedDump(const nlohmann::json& value, std::size_t limit = kMaxJsonDepth);

}  // namespace services
