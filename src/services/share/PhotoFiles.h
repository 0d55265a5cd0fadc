#pragma once

#include <filesystem>
#include <string>

#include "engine/display/BitmapData.h"

namespace services {

// The application storage directory.
std::filesystem::path storageFolder();
// The first free "<folder>/photo-N.png" under the storage directory, N from 1.
std::filesystem::path nextPhoto(const std::string& folder);
// Writes the picture as a PNG file at `path`, making its folder; the error,
// or empty on success.
std::string writePng(const engine::BitmapData& picture, const std::filesystem::path& path);

}  // namespace services
