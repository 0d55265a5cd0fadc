#pragma once

#include <memory>
#include <string>

namespace engine {
class BitmapData;
}

namespace shell {

// The joypad's pictures in one atlas: "circle" (the pad while touched),
// "cross" (the idle pad) and "dot" (the stick's knob and every button).
// The picture is painted when asked for; the descriptor names its rectangles.
std::shared_ptr<engine::BitmapData> gamecontrol_png();
const std::string& gamecontrol_xml();

}  // namespace shell
