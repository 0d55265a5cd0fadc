#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Escapes every byte outside the unreserved set (letters, digits, '-', '.',
// '_', '~') as %XX with upper-case hex; a blank becomes %20.
std::string percentEncode(std::string_view text);

// Undoes %XX escapes (either hex case); '+' becomes a blank. A '%' not
// followed by two hex digits is kept as it is.
std::string percentDecode(std::string_view text);

// name=value pairs joined by '&', names and values percent-encoded.
std::string formEncode(const FormFields& fields);

// Splits a form or query string into decoded pairs, in order. A part without
// '=' is a name with an empty value; empty parts are skipped.
FormFields formDecode(std::string_view text);

}  // namespace platform::net
