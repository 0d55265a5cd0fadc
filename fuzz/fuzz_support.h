#pragma once

// What the fuzz targets share: a quiet runtime and one offscreen canvas.

#include <memory>

#include "engine/runtime/Runtime.h"
#include "platform/render/Canvas.h"

namespace fuzz {

inline engine::RuntimeOptions quietRuntime() {
  engine::RuntimeOptions options;
  options.echoConsole = false;
  return options;
}

// One canvas for the whole run: its fonts are loaded once.
inline platform::Canvas& sharedCanvas() {
  static platform::Canvas canvas(800, 480);
  return canvas;
}

}  // namespace fuzz
