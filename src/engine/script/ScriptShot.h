#pragma once

#include <string>

namespace engine {

class Stage;

// Writes a picture of the stage to a PNG file; false with `error` set when it cannot.
bool writeScriptShot(Stage& stage, const std::string& path, std::string& error);

}  // namespace engine
