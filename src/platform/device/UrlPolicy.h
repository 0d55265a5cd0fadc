#pragma once

#include <optional>
#include <string>

namespace platform {

// Why an address may not be handed to the system's opener, or nothing when
// it may: only http: and https: addresses (scheme in any letter case) with
// something after "//", and no control characters anywhere.
std::optional<std::string> urlRefusal(const std::string& url);

}  // namespace platform
