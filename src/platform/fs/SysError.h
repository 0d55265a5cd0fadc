#pragma once

#include <string>
#include <system_error>

namespace platform::detail {

// "<what> <path>: <reason for errno>".
inline std::string sysError(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::generic_category().message(err);
}

}  // namespace platform::detail
