#pragma once

#include <string>

#include "platform/fs/Result.h"

namespace platform {

// The folder holding the running executable.
Result<std::string> executableDirectory();

// Where an application keeps its data: $XDG_DATA_HOME/<appId>, or
// ~/.local/share/<appId> when XDG_DATA_HOME is unset or not absolute.
// The id must be a plain folder name.
Result<std::string> defaultStorageDirectory(const std::string& appId);

// Joins two path parts with exactly one '/' between them.
std::string joinPath(const std::string& base, const std::string& name);

}  // namespace platform
