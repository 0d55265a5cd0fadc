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

// Reads a whole file; on failure returns false with a readable reason.
bool readModuleFile(const std::string& path, std::string& bytes, std::string& error);

// Maps a fresh copy of a module from its bytes, with its own static state,
// and finds its entry point. `name` is used in messages.
ModuleImage openModuleImage(std::string_view bytes, const std::string& name);

}  // namespace engine::detail
