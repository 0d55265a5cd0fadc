#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace services {

// Number readings of server answers, each cut to a 32-bit whole number.

// A number, or a text that is wholly a number (blanks around it allowed);
// anything else, a missing value included, gives 0.
std::int32_t wholeNumber(const nlohmann::json* value);
// The leading digits of a text or the whole part of a number: leading blanks
// skipped, a sign accepted, trailing characters ignored; no digits give 0.
std::int32_t leadingInteger(const nlohmann::json* value);

}  // namespace services
