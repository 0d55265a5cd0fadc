#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawKinds.h"
#include "platform/render/Coverage.h"

namespace engine {

class DisplayObject;

// Adds to `out` the pixels a mask lets show: what it and its shown
// descendants fill (placeholder boxes, the filled shapes of vector drawings,
// bitmaps' rectangles, buttons' current states), through their transforms and
// within their scroll rectangles. Strokes and text fill nothing. The mask's
// own visibility and every alpha count for nothing: a mask is never drawn,
// only its shape is used. `toCanvas` maps the mask's own space (after its
// scroll offset) to canvas pixels.
void addMaskShape(platform::Coverage& out, const DisplayObject& mask, const Matrix& toCanvas,
                  DrawKinds& kinds);

}  // namespace engine
