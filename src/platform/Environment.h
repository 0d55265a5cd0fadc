#pragma once

#include <optional>
#include <string>

namespace platform {

// The value of an environment variable, if set.
std::optional<std::string> environmentVariable(const std::string& name);

}  // namespace platform
