#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/NetFailure.h"

namespace platform::net {

struct LocalRead {
  NetFailure failure = NetFailure::None;
  std::string reason;
  std::string bytes;
};

// Reads `relative` (a URL path without a scheme; any query or fragment is
// ignored) from under `root`. Absolute paths and paths that resolve outside
// `root`, through ".." or links, are refused as a security failure; a file
// of more than `maxBytes` is refused before it is read.
LocalRead readUnderRoot(const std::string& root, std::string_view relative,
                        std::uint64_t maxBytes = UINT64_MAX);

// The scheme of a URL in lower case ("http"), or empty when it has none.
std::string urlScheme(std::string_view url);

}  // namespace platform::net
