#pragma once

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
// `root`, through ".." or links, are refused as a security failure.
LocalRead readUnderRoot(const std::string& root, std::string_view relative);

// The scheme of a URL in lower case ("http"), or empty when it has none.
std::string urlScheme(std::string_view url);

}  // namespace platform::net
