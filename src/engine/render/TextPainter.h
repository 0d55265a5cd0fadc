#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/TextField.h"

namespace platform {
class Canvas;
}

namespace engine {

// Draws a text field's lines in its format (size, colour, bold, alignment),
// wrapped to its box when it wraps words, and clipped to its box.
void paintTextField(platform::Canvas& canvas, const TextField& field, const Matrix& m,
                    double alpha);

}  // namespace engine
