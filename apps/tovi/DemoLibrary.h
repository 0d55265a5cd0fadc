#pragma once

#include <string_view>

namespace tovi {

// The symbol library of the built-in demo scene: a few labelled boxes and a
// clip that animates, shown when no library is given.
std::string_view demoLibraryJson();
inline constexpr const char* kDemoLibraryFile = "demo.json";
inline constexpr const char* kDemoScene = "Demo";

}  // namespace tovi
