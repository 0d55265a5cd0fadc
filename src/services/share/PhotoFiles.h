#pragma once

#include <filesystem>
#include <string>

#include "engine/display/BitmapData.h"

namespace services {

// The application storage directory.
std::filesystem::path storageFolder();
// The first free "<folder>/photo-N.png" under the storage directory, N from 1.
// Only photos count: a temporary file left beside one by a crash does not.
std::filesystem::path nextPhoto(const std::string& folder);
// Writes the picture as a PNG file at `path`, making its folder; the error,
// or empty on success. The file appears only when it is whole: a failed write
// leaves nothing at `path` and no temporary file beside it.
std::string writePng(const engine::BitmapData& picture, const std::filesystem::path& path);

}  // namespace services
