#pragma once

#include <string>
#include <string_view>

#include "engine/code/ModuleApi.h"

namespace engine::detail {

// A module file mapped into the process: its entry point, or why there is none.
struct ModuleImage {
  ModuleRegisterFunction entry = nullptr;
  std::string error;
};

// Reads a whole module file; on failure returns false with a readable reason.
// Only a regular file of at most kMaxModuleBytes is read (a pipe or a device
// is refused before anything is read from it). When `folder` is not empty,
// the file's real path must lie inside it, and `folder` itself must be a
// folder rather than a link elsewhere.
bool readModuleFile(const std::string& path, const std::string& folder, std::string& bytes,
                    std::string& error);

// Checks the bytes (checkModuleImage), then maps a fresh copy of the module
// from them, with its own static state, and finds its entry point. `name` is
// used in messages.
ModuleImage openModuleImage(std::string_view bytes, const std::string& name);

}  // namespace engine::detail
