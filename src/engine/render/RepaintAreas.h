#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "platform/render/Canvas.h"

namespace engine {

// The canvas rectangles to repaint for changed areas given in stage space:
// each area mapped by `toCanvas`, grown by a margin for edges that round
// outwards, clipped to `bounds`, and overlapping or nearby ones merged, so
// at most `maxAreas` rectangles remain.
std::vector<platform::PixelRect> repaintAreas(const std::vector<Rectangle>& areas,
                                              const Matrix& toCanvas, platform::PixelRect bounds,
                                              std::size_t maxAreas = 8);

}  // namespace engine
