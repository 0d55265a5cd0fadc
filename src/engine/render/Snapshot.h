#pragma once

#include <string>

namespace engine {

class Stage;

// Renders the whole stage at stage size on white and writes it as a PNG file.
// Returns false with *error set when the image cannot be made or written.
bool writeStagePng(Stage& stage, const std::string& path, std::string* error);

}  // namespace engine
